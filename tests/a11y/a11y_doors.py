#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every way into the program obeys the game's order.

Runs the real program in its own Xvfb server on a private session bus
(start it under dbus-run-session), as a11y_round.py does, and acts on it the
way a screen reader or any other accessibility client can: presses, toggles,
focus and text through AT-SPI, beside real keys from the X server.

    a11y_doors.py PROGRAM menus   menu commands pressed during the computer's
                                  turns act only after them
    a11y_doors.py PROGRAM call    a call pressed during the computer's turns
                                  and disabled by their end does nothing
    a11y_doors.py PROGRAM keys    a key held for seconds, with X's own
                                  repeats, presses once, at rest and while
                                  the computer plays
    a11y_doors.py PROGRAM game    a blind player's whole game against the
                                  computer, by keys and screen-reader actions,
                                  reading the dice from what is announced,
                                  the person's name set over the bus;
                                  under the winner's box no button acts

Every read of the tree is timed: none may wait much longer than a second,
even while the computer pauses or a box is up.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_round as r  # noqa: E402
from a11y_round import Failure, check, showing, wait_until, walk  # noqa: E402

SLOWEST_READ = 1.2  # seconds a single read of the table may take
slowest = [0.0, ""]
descriptions = []  # (time, name of the source, its description)

CPU_NAMES = set()
FACES = re.compile(r"^Your dice: ([1-6]) and ([1-6])$")
# The winner message as the core words it, read from the core's one copy.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "core",
                       "challenge.h"), encoding="utf-8") as header:
    WINNER = re.search(r'VORLIK_TRANSLATE_NOOP\("TForm1", "([^"]*%1[^"]*)"\)',
                       header.read()).group(1)
CALLS = ["31", "32", "41", "42", "43", "51", "52", "53", "54", "61",
         "62", "63", "64", "65", "11", "22", "33", "44", "55", "66", "Vorlik (21)"]


def timed(what, fn, *args):
    t0 = time.monotonic()
    value = fn(*args)
    spent = time.monotonic() - t0
    if spent > slowest[0]:
        slowest[0], slowest[1] = spent, what
    check(spent < SLOWEST_READ, f"{what} took {spent:.2f} s")
    return value


def on_description(event):
    try:
        descriptions.append((time.monotonic(), event.source.name, event.source.description))
    except Exception:
        pass


def state(acc, which):
    acc.clear_cache()
    return timed("a state", lambda: acc.getState().contains(which))


def enabled(acc):
    return state(acc, r.pyatspi.STATE_ENABLED)


unanswered = []  # actions the program did not answer in time


def press(acc, index=0):
    """An accessibility action; the program answers at once, acting later."""
    action = acc.queryAction()
    name = acc.name
    t0 = time.monotonic()
    try:
        action.doAction(index)
    except r.GLib.Error:
        unanswered.append(name)
    spent = time.monotonic() - t0
    if spent > slowest[0]:
        slowest[0], slowest[1] = spent, f"the action on {name!r}"


def action_index(acc, name):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return i
    raise Failure(f"{acc.name!r} offers no {name!r}: "
                  f"{[action.getName(i) for i in range(action.nActions)]}")


def grab_focus(g, acc):
    """The keyboard to acc; there is no window manager to give the window
    the keyboard, so that comes first."""
    g.program.focus_window("TALVO! Vorlik")
    timed(f"the focus on {acc.name!r}", acc.queryComponent().grabFocus)
    try:
        wait_until(lambda: state(acc, r.pyatspi.STATE_FOCUSED), f"the focus on {acc.name!r}")
    except Failure:
        g.tell_state()
        raise


class Game:
    """The program with an ini file, its main window, table and menu items."""

    def __init__(self, binary, display, ini):
        self.home = tempfile.mkdtemp(prefix="vorlik-doors-")
        os.chmod(self.home, 0o700)
        with open(os.path.join(self.home, "vorlik.ini"), "w") as f:
            f.write(ini)
        self.program = r.Program(binary, display, self.home)
        self.frame = wait_until(lambda: self.program.window("TALVO! Vorlik", "frame"),
                                "the main window")
        self.table = r.Table(self.frame)
        self.items = {}
        for acc in walk(self.frame):
            if acc.getRoleName() in ("menu item", "check box") and acc.name:
                self.items.setdefault(acc.name, acc)

    def stop(self):
        self.program.stop()
        shutil.rmtree(self.home, ignore_errors=True)

    def read(self):
        return timed("a read of the table", self.table.read)

    def turn(self):
        return self.read()["turn"][0]

    def button(self, name):
        return self.table.button(name)

    def tell_state(self):
        """What the table, its buttons and the windows were, for a failure."""
        print(self.read(), file=sys.stderr)
        print([(b.name, enabled(b)) for b in walk(self.table.node)
               if b.getRoleName() == "push button"], file=sys.stderr)
        print([(w.getRoleName(), w.name) for w in (self.program.app.getChildAtIndex(i)
               for i in range(self.program.app.childCount))], file=sys.stderr)

    def box(self):
        """The message box that is up, as (accessible, its text), or None."""
        w = timed("the windows", self.program.window, " ", "alert")
        if not w:
            return None
        texts = [a.name for a in walk(w) if a.getRoleName() == "label" and a.name.strip()]
        return w, " ".join(texts)

    def box_button(self, box, name):
        for a in walk(box):
            if a.getRoleName() == "push button" and a.name == name:
                return a
        raise Failure(f"no {name!r} in the box")

    def new_game(self, kinds, names=None):
        """Game, New through the bus; kinds per seat: Human, Computer or None;
        names per seat number, typed into the name boxes over the bus."""
        press(self.items["New"])
        dialog = wait_until(lambda: self.program.window("New Game Setup", "dialog"),
                            "the setup dialog")
        for seat, name in (names or {}).items():
            box = next(a for a in walk(dialog) if a.name == f"Name of player {seat}")
            # Answered at once; the text changes from the event loop.
            timed(f"the text of {box.name!r}", box.queryEditableText().setTextContents, name)
            wait_until(lambda: timed("a text", box.queryText().getText, 0, -1) == name,
                       f"{name!r} in the box of seat {seat}")
        for seat, kind in enumerate(kinds, start=1):
            radio = next(a for a in walk(dialog) if a.name == f"Player {seat}: {kind}")
            press(radio, action_index(radio, "Toggle"))
            wait_until(lambda: state(radio, r.pyatspi.STATE_CHECKED), f"seat {seat} {kind}")
        press(next(a for a in walk(dialog) if a.getRoleName() == "push button" and
                   a.name == "OK"))
        wait_until(lambda: not self.program.window("New Game Setup", "dialog"),
                   "the setup dialog to close")


def computer_to_act(g):
    """True while a computer seat plays. Until its first call is drawn the
    table still reads as before the game."""
    turn = g.turn()
    return turn == "No game" or any(turn == name + " to act" for name in CPU_NAMES)


# ---------------------------------------------------------------------------

def menus(binary, display):
    """Two computers, then a person, with Show Computer on."""
    for commands in (["About", "Show Computer", "New"], ["End"]):
        g = Game(binary, display, "[Game]\nDelay=2\n")
        try:
            CPU_NAMES.update({"Oskel", "Vinta"})
            show = g.items["Show Computer"]
            check(show.getRoleName() == "check box" and state(show, r.pyatspi.STATE_CHECKED),
                  f"Show Computer reads as {show.getRoleName()} and not checked")
            g.new_game(["Computer", "Computer", "Human", "None"])
            wait_until(lambda: computer_to_act(g), "the computer's turns")
            for name in commands:
                press(g.items[name])
            # Nothing acts while the computer plays; each look at the
            # windows comes before the look at the turn that judges it.
            while True:
                about = timed("the windows", g.program.window, "Information", "dialog")
                box = g.box()
                checked = state(show, r.pyatspi.STATE_CHECKED)
                if not computer_to_act(g):
                    break
                check(not about, f"About opened during the computer's turns ({commands})")
                check(not box, f"a box came up during the computer's turns: {box and box[1]}")
                check(checked, "Show Computer was unchecked during the computer's turns")
                time.sleep(0.05)
            check(g.turn() == "Parvo to act", f"after the computer's turns: {g.turn()}")
            question = "Do you want to cancel the current game ?"
            box = wait_until(g.box, "the question")
            check(box[1] == question, f"the box says {box[1]!r}")
            if "About" in commands:
                check(g.program.window("Information", "dialog"), "About did not open")
                check(not state(show, r.pyatspi.STATE_CHECKED), "Show Computer still checked")
            press(g.box_button(box[0], "No"))
            wait_until(lambda: not g.box(), "the question to go")
            check(g.program.process.poll() is None, "the program ended on No")
            check(g.turn() == "Parvo to act", "the game did not go on after No")
            print(f"{', '.join(commands)}: acted after the computer's turns")
        finally:
            g.stop()


def call(binary, display):
    """A person, then the computer, with Show Computer on: 32, still enabled
    in the computer's first pause, is pressed then."""
    g = Game(binary, display, "[Game]\nDelay=2\n")
    try:
        CPU_NAMES.update({"Vinta"})
        g.new_game(["Human", "Computer", "None", "None"])
        wait_until(lambda: g.turn() == "Oskel to act", "Oskel to act")
        press(g.button("Throw Dice"))
        wait_until(lambda: enabled(g.button("31")), "the calls enabled")
        press(g.button("31"))
        second = g.button("32")
        wait_until(lambda: g.turn() == "Vinta to act", "the computer's turn")
        check(enabled(second), "32 is not enabled in the computer's first pause")
        press(second)
        check(g.turn() == "Vinta to act", "the computer's turn ended before the press")
        # Every call the table shows from now on, until the person has been
        # to act for three seconds: the computer's one call, and no other.
        calls = ["Standing call: 31"]
        settled = None
        give_up = time.monotonic() + 40
        while settled is None or time.monotonic() < settled + 3:
            check(time.monotonic() < give_up, f"the person's turn never came: {calls}")
            parts = g.read()
            if parts["call"][0] != calls[-1]:
                calls.append(parts["call"][0])
            if parts["turn"][0] == "Oskel to act":
                settled = settled or time.monotonic()
            else:
                settled = None
            check(len(calls) <= 2, f"calls after the press: {calls}; the press acted")
            time.sleep(0.05)
        check(len(calls) == 2, f"the computer did not call: {calls}")
        print(f"32 pressed during the computer's turn did nothing; {calls}")
    finally:
        g.stop()


def hold(g, key, seconds):
    g.program.xdotool("keydown", key)
    time.sleep(seconds)
    g.program.xdotool("keyup", key)


def keys(binary, display):
    subprocess.run(["xset", "r", "on"], env=dict(os.environ, DISPLAY=display), check=True)
    rate = subprocess.run(["xset", "q"], env=dict(os.environ, DISPLAY=display),
                          capture_output=True, text=True).stdout
    check(re.search(r"auto repeat:\s+on", rate), f"no auto repeat in the X server:\n{rate}")
    g = Game(binary, display, "[Game]\nDelay=2\n")
    try:
        CPU_NAMES.update({"Parvo"})
        g.new_game(["Human", "Human", "Computer", "None"])
        wait_until(lambda: g.turn() == "Oskel to act", "Oskel to act")
        # At rest: Oskel holds Return on 31; Vinta's turn must stay untouched.
        press(g.button("Throw Dice"))
        wait_until(lambda: enabled(g.button("31")), "the calls enabled")
        grab_focus(g, g.button("31"))
        hold(g, "Return", 4)
        wait_until(lambda: g.read()["call"][0] == "Standing call: 31", "the call of 31")
        time.sleep(0.5)
        parts = g.read()
        check(parts["turn"][0] == "Vinta to act", f"after one press: {parts['turn'][0]}")
        check(enabled(g.button("Liar !")) and not enabled(g.button("Show Dice")),
              "the held key acted for Vinta (Liar ! off or Show Dice on: a throw)")
        # While the computer plays: Vinta holds Return on 32 through Parvo's
        # turn; Oskel's turn must stay untouched.
        press(g.button("Throw Dice"))
        wait_until(lambda: enabled(g.button("Show Dice")), "Vinta's throw")
        grab_focus(g, g.button("32"))
        g.program.xdotool("keydown", "Return")
        wait_until(lambda: g.turn() == "Parvo to act", "Parvo's turn")
        wait_until(lambda: g.turn() == "Oskel to act", "Oskel's turn", timeout=30)
        time.sleep(2)
        g.program.xdotool("keyup", "Return")
        time.sleep(0.5)
        parts = g.read()
        check(parts["turn"][0] == "Oskel to act", f"after Parvo: {parts['turn'][0]}")
        check(parts["call"][0] not in ("No call stands", "Standing call: 32"),
              f"Parvo did not call: {parts['call'][0]}")
        check(enabled(g.button("Liar !")) and not enabled(g.button("Show Dice")),
              "the held key acted for Oskel after the computer's turn")
        print(f"held Return pressed once at rest and once while the computer played; "
              f"{parts['call'][0]}")
    finally:
        g.stop()


# ---------------------------------------------------------------------------

def rank_of(a, b):
    if {a, b} == {1, 2}:
        return 21
    if a == b:
        return 14 + a
    return CALLS.index(f"{max(a, b)}{min(a, b)}") + 1


def no_faces(g, when):
    """Nothing names a face: the dice, the look, Show Dice's description."""
    # A challenge shows both dice to everybody for its reveal; a read may
    # straddle its start or end, so a read that names one face is repeated.
    for attempt in range(10):
        parts = g.read()
        faces = [bool(r.FACE_UP.match(parts[k][0])) for k in ("die1", "die2")]
        if faces[0] == faces[1]:
            break
        time.sleep(0.1)
    if parts["die1"][1] and not all(faces):
        r.hidden_dice_unnamed(parts)
    look = g.table.node.getChildAtIndex(7)
    look.clear_cache()
    check(not showing(look) and not FACES.match(look.name or ""),
          f"{when}: the look reads {look.name!r}")
    show = g.button("Show Dice")
    show.clear_cache()
    check(not show.description, f"{when}: Show Dice describes {show.description!r}")


def look(g):
    """Show Dice pressed through the bus: the faces come as an announcement."""
    r.events.clear()
    descriptions.clear()
    press(g.button("Show Dice"))

    def announced():
        r.pump()
        said = [e for e in r.events if e[:3] == ("object:state-changed:showing", 1,
                                                  "notification") and FACES.match(e[3] or "")]
        return said[-1][3] if said else None
    said = wait_until(announced, "the faces announced")
    show = g.button("Show Dice")
    show.clear_cache()
    check(not show.description, f"Show Dice describes {show.description!r}: a cache keeps it")
    r.hidden_dice_unnamed(g.read())  # the room still sees face-down dice
    check(not enabled(g.button("Throw Dice")), "Throw Dice still enabled after the look")
    m = FACES.match(said)
    return int(m.group(1)), int(m.group(2))


POINTS = re.compile(r", points: (\d+)")


def points(parts):
    """The points of all seats together, from the scoreboard."""
    return sum(int(m.group(1)) for m in (POINTS.search(seat[0] or "") for seat in parts["seats"])
               if m)


def game(binary, display):
    g = Game(binary, display, "[Game]\nPlayer1=Ada\nPlayer2=Vinta\nDelay=0\n")
    try:
        CPU_NAMES.update({"Vinta"})
        # The person's name set over the bus: the game goes on under it.
        g.new_game(["Human", "Computer", "None", "None"], names={1: "Oskel"})
        throw = g.button("Throw Dice")
        rounds = 0
        while True:
            rounds += 1
            check(rounds < 80, "no winner after 80 turns")
            try:
                box = wait_until(lambda: g.box() or (g.turn() == "Oskel to act" and (
                    enabled(throw) or enabled(g.button("Liar !")))),
                    "Oskel's turn or the winner", timeout=30)
            except Failure:
                g.tell_state()
                raise
            if isinstance(box, tuple):
                break
            # Settled: a reveal or the computer's answer may still be under way.
            time.sleep(0.5)
            if g.box() or g.turn() != "Oskel to act":
                continue
            no_faces(g, "before the throw")
            standing = g.read()["call"][0]
            rank = 0 if standing == "No call stands" else \
                CALLS.index(standing[len("Standing call: "):]) + 1
            if rank >= 13:
                # Doubt it. The challenge has acted once it took a point: the
                # loser may open the next round with the very call doubted
                # before a read sees the call box empty.
                left = points(g.read())
                press(g.button("Liar !"))
                wait_until(lambda: g.box() or points(g.read()) == left - 1, "the challenge")
                continue
            grab_focus(g, throw)
            g.program.key("space")
            wait_until(lambda: enabled(g.button("Show Dice")), "the throw")
            a, b = look(g)
            mine = rank_of(a, b)
            print(f"{standing}: Oskel sees {a} and {b}", flush=True)
            # The truth when it beats the call, else the lowest bluff.
            call_rank = mine if mine > rank else rank + 1
            press(g.button(CALLS[call_rank - 1]))
            # The call ends the look (the computer may answer at once).
            wait_until(lambda: g.box() or not enabled(g.button("Show Dice")), "the call")
            if g.box():
                break
            no_faces(g, "after the call")
            while not g.box() and computer_to_act(g):
                no_faces(g, "during the computer's turn")
        # The winner's box is up: no button of the main window acts.
        box, text = g.box()
        check(text in (WINNER.replace("%1", name) for name in ("Oskel", "Vinta")), text)
        before = g.read()
        pressed = []
        for acc in walk(g.table.node):
            if acc.getRoleName() == "push button" and enabled(acc):
                press(acc)
                pressed.append(acc.name)
        for name in ("About", "New"):
            press(g.items[name])
        time.sleep(1.5)
        check(g.box() and g.box()[1] == text, "a second box or another text")
        boxes = [w for w in (g.program.app.getChildAtIndex(i)
                             for i in range(g.program.app.childCount))
                 if w.getRoleName() == "alert" and showing(w)]
        check(len(boxes) == 1, f"{len(boxes)} boxes up")
        check(not g.program.window("Information", "dialog"), "About opened under the box")
        check(g.read()["call"] == before["call"], "a call was made under the winner's box")
        press(g.box_button(box, "OK"))
        wait_until(lambda: g.turn() == "No game", "the table cleared after the game")
        time.sleep(1)
        check(not g.box() and g.turn() == "No game", "the presses acted after the box")
        print(f"{rounds} turns; {text}; pressed under the box: {pressed}")
    finally:
        g.stop()


SCENARIOS = {"menus": menus, "call": call, "keys": keys, "game": game}


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in SCENARIOS:
        print(__doc__, file=sys.stderr)
        return 2
    stop_desktop = None
    try:
        display, stop_desktop = r.open_desktop()
        r.pyatspi.Registry.registerEventListener(
            on_description, "object:property-change:accessible-description")
        SCENARIOS[sys.argv[2]](sys.argv[1], display)
        check(not unanswered, f"actions without an answer: {unanswered}")
        check(slowest[0] < SLOWEST_READ, f"{slowest[1]} took {slowest[0]:.2f} s")
    except Failure as e:
        print("FAILED: " + str(e), file=sys.stderr)
        return 1
    finally:
        if stop_desktop:
            stop_desktop()
    print(f"slowest read: {slowest[0]:.2f} s ({slowest[1]})")
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
