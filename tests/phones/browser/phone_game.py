#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A whole game played on two phones against the computer.

The real program in Xvfb, set up over the accessibility bus: Ann and Bo are
people, Cy the computer. Play on Phones is turned on from the menu and each
link is read from the window of links; Ann's phone speaks English, Bo's
German, and a third browser opens the watch link. Every press is made on the
phones. Every frame each page receives is recorded and replayed against the
rule of who sees what (secrecy.py); the table's accessible read-out never
names a phone seat's faces but for the dice a challenge shows, not even when
its Show Dice is asked for them over the bus, and the table's own buttons do
nothing for a seat its phone plays.

usage: phone_game.py PROGRAM   (under dbus-run-session)
"""

import random
import sys
import time

import harness as h
import secrecy
from a11y_round import check, wait_until
import a11y_doors as doors

SEATS = {"Ann": 0, "Bo": 1}
ROUNDS = 40  # far more challenges than a game of three seats can take


def at_rest(watch, phones):
    """The game waits for a phone: the seat to act has its buttons, or the
    game is over. None while the computer plays or dice are being shown."""
    s = watch.state()
    if s is None or s["shown"] is not None:
        return None
    if s["last"]["winner"] is not None:
        return s  # the game is over; its winner's box is up
    if not s["running"]:
        return None
    phone = phones.get(s["current"])
    if phone is None:
        return None
    own = phone.state()
    if own and own["current"] == s["current"] and own["shown"] is None and not own["modal"] and (
            own["buttons"]["throw"] or own["buttons"]["liar"] or own["buttons"]["calls"]):
        return s
    return None


def choose(state, rng):
    """A plain player's next press: throw, look, then call the truth or the
    lowest call left; doubt a high call, now and then raise blind."""
    b = state["buttons"]
    dice = state["dice"]
    if dice is not None:
        truth = secrecy.value_of(dice)
        return ("call", truth if truth in b["calls"] else b["calls"][0])
    if b["show"]:
        return ("show", None)
    if b["liar"] and (not b["calls"] or state["call"]["rank"] >= 9 or rng.random() < 0.3):
        return ("liar", None)
    if b["calls"] and state["call"] is not None and rng.random() < 0.2:
        return ("call", b["calls"][0])  # a blind raise over dice it never saw
    return ("throw", None)


def table_faces(host, since, challenge_before, watch):
    """Faces the table named since that event are only a challenge's."""
    named = h.faces_named(since)
    if not named:
        return
    challenge = watch.state()["last"]["challenge"]
    check(challenge is not None and challenge != challenge_before,
          f"the table named faces {named} with no challenge")
    for die, face in named:
        check(challenge["dice"][die - 1] == face,
              f"the table named die {die} as {face}; the challenge showed {challenge['dice']}")


def table_hidden(host, who):
    parts = host.read()
    for key in ("die1", "die2"):
        check(not h.FACE_UP.match(parts[key][0]),
              f"the table reads {parts[key][0]!r} while {who} looks on the phone")
    check("Your dice" not in parts["description"] and not h.FACE_UP.search(parts["description"]),
          f"the table's description while {who} looks: {parts['description']!r}")


def callers_named(watch):
    """Each call the watch page hears of is told with its caller's name: the
    live seat before the one to act, however many calls one handler made
    (a computer's call comes within the press before it)."""
    previous = None
    told = 0
    for message in watch.received():
        if message["type"] != "state":
            continue
        call = message["call"]
        if call is not None and message["running"] and (
                previous is None or previous["call"] is None or
                call["rank"] > previous["call"]["rank"]):
            seats = message["seats"]
            caller = (message["current"] - 1) % 4
            while not seats[caller]["live"]:
                caller = (caller - 1) % 4
            check(message["news"].startswith(seats[caller]["name"] + " called "),
                  f"the call of {call['value']} by {seats[caller]['name']} is told as "
                  f"{message['news']!r}")
            told += 1
        previous = message
    check(told >= 5, f"the watch page heard of {told} calls")


def table_peek(host, phone, dice):
    """Someone at the screen asks the table's Show Dice for the seat a
    phone plays, over the accessibility bus: nothing names its faces, and
    the phone's look is as it was."""
    since = len(h.r.events)
    show = host.game.button("Show Dice")
    doors.press(show)
    time.sleep(0.5)
    table_hidden(host, phone.name)
    show.clear_cache()
    check(not show.description, f"Show Dice describes {show.description!r} while "
          f"{phone.name} looks on the phone")
    check(not h.faces_named(since), f"the table named {h.faces_named(since)}")
    check(phone.state()["dice"] == dice, f"{phone.name}'s look changed: {phone.state()}")


def play(binary, display, phones_list):
    seed = int(time.time())
    print(f"the phones' choices from seed {seed}")
    rng = random.Random(seed)
    host = h.Host(binary, display)
    try:
        host.game.new_game(["Human", "Human", "Computer", "None"],
                           names={1: "Ann", 2: "Bo", 3: "Cy"})
        wait_until(lambda: host.turn() == "Ann to act", "Ann to act")
        host.set_phones(True)
        links = host.links(list(SEATS))
        check(len({h.token(u) for u in links.values()}) == 3, f"links not distinct: {links}")

        ann, bo, watch = h.Phone("Ann", "en"), h.Phone("Bo", "de"), h.Phone("watch", "en")
        phones_list += [ann, bo, watch]
        ann.open(links["Ann"])
        bo.open(links["Bo"])
        watch.open(links[None])
        for phone in (ann, bo, watch):
            phone.wait_state(lambda s: True, "the first state")
            width, scroll = phone.driver.execute_script(
                "return [innerWidth, document.documentElement.scrollWidth]")
            check(width == h.PHONE["width"] and scroll <= width,
                  f"{phone.name}: the page is {scroll} wide in a {width} viewport")
        check(bo.last("hello")["lang"] == "de" and ann.last("hello")["lang"] == "en",
              "the pages' languages do not follow the phones'")
        check(bo.texts()["throw"] != ann.texts()["throw"], "Bo's page is not in German")
        # Its screen reader reads it in German too.
        check(bo.driver.execute_script("return document.documentElement.lang") == "de",
              "Bo's page does not say it is in German")
        by_seat = {0: ann, 1: bo}
        wait_until(lambda: all(s["joined"] for s in watch.state()["seats"][:2]),
                   "both phones joined")

        # The table's own buttons do nothing for a seat its phone plays.
        before = ann.state()
        doors.press(host.game.button("Throw Dice"))
        time.sleep(1.0)
        check(ann.state()["seq"] == before["seq"] and not host.read()["die1"][1],
              "the table's Throw Dice acted for a seat its phone plays")

        looks = {0: 0, 1: 0}
        for _ in range(ROUNDS * 10):
            s = wait_until(lambda: at_rest(watch, by_seat), "a phone to act", timeout=30)
            if s["last"]["winner"] is not None:
                break
            seat = s["current"]
            phone = by_seat[seat]
            button, value = choose(phone.state(), rng)
            since = len(h.r.events)
            challenge_before = s["last"]["challenge"]
            answer = phone.press(button, value)
            check(answer["type"] == "state", f"{phone.name}'s {button} {value}: {answer}")
            if button == "show":
                check(answer["dice"] is not None, f"{phone.name} looked and saw no faces")
                looks[seat] += 1
                table_hidden(host, phone.name)
                if looks[seat] == 1:
                    table_peek(host, phone, answer["dice"])
                said = h.dice_text(phone, answer["dice"])
                check(said in phone.page_text(), f"{phone.name}'s page does not say {said!r}")
                for other in (ann, bo, watch):
                    if other is not phone:
                        check(h.dice_text(other, answer["dice"]) not in other.page_text(),
                              f"{other.name}'s page shows {phone.name}'s faces")
            wait_until(lambda: at_rest(watch, by_seat), "a phone to act", timeout=30)
            table_faces(host, since, challenge_before, watch)
        final = watch.state()
        check(final["last"]["winner"] is not None, "no winner")
        check(final["modal"] and not any(final["buttons"].values()),
              f"the last state, under the winner's box: {final}")

        # The program's winner box; the pages have the winner already.
        box = wait_until(host.game.box, "the winner's box")
        winner = final["seats"][final["last"]["winner"]]["name"]
        check(winner in box[1], f"the box says {box[1]!r}, the pages {winner}")
        doors.press(host.game.box_button(box[0], "OK"))

        callers_named(watch)
        pages = [secrecy.Page("Ann", 0).replay(ann.frames()),
                 secrecy.Page("Bo", 1).replay(bo.frames()),
                 secrecy.Page("watch", None).replay(watch.frames())]
        for page in pages:
            check(page.states > 10 and page.winner == final["last"]["winner"],
                  f"{page.name} heard {page.states} states and the winner {page.winner}")
            check(page.challenges >= 4, f"{page.name} heard of {page.challenges} challenges")
        check(pages[0].looks and pages[1].looks, f"looks: {looks}")
        print(f"{winner} won; looks {looks}; challenges {pages[2].challenges}; faces the "
              f"callers saw confirmed by challenges: {pages[0].confirmed + pages[1].confirmed}; "
              f"states with the room's faces: {pages[2].shown}")
    finally:
        host.stop()


if __name__ == "__main__":
    sys.exit(h.run(play))
