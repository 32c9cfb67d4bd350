#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A whole game heard through the desktop's screen reader, Orca.

One person plays against two computers with the keys alone, in an Xvfb
server of its own with openbox as the window manager, while Orca runs on the
same private session and accessibility buses with its speech written to a
log (orca_speech_log.py). The log must tell the person's own faces after
each look, every call as it is made, each challenge and its outcome, and the
winner; and no face of a computer's hidden dice before they are shown. The
game's state is read over the same bus (pyatspi) only to choose the next key;
the story told must hold together (each call after the one before, each
outcome as the dice and the call make it, the points). Shares the
accessibility round's set-up (start it under dbus-run-session).

usage: orca_game.py PROGRAM ORCA_LAUNCHER
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import a11y_round as a11y

PLAYER = "Oskel"
COMPUTERS = ("Vinta", "Ann")
SAID = re.compile(r"^SPEECH OUTPUT: '(.*)'")
OUTCOME = re.compile(r"(Liar|Sorry)! (\w+) loses a point\. The dice were ([1-6]) and ([1-6])\.")
LOOK = re.compile(r"Your dice: ([1-6]) and ([1-6])")
FACE = re.compile(r"Die [12]: [1-6]|Your dice: [1-6]|dice were [1-6]")


# The calls from the lowest up, as the game ranks them.
RANKS = ["31", "32", "41", "42", "43", "51", "52", "53", "54", "61", "62", "63", "64", "65",
         "11", "22", "33", "44", "55", "66", "Vorlik (21)"]
SEATS = (PLAYER, *COMPUTERS)
EVENT = re.compile(r"(\w+) calls (Vorlik \(21\)|\d\d)\.|(\w+) doubts the call\.|"
                   + OUTCOME.pattern + r"|(\w+) wins the game\.")


def thrown(a, b):
    """The call a throw makes."""
    high, low = max(a, b), min(a, b)
    return "Vorlik (21)" if (high, low) == (2, 1) else f"{high}{low}"


def check_story(said):
    """The game as told holds together, which it cannot when anything was left
    out: each round's calls rise, each made by the live seat after the one
    before; the challenger is the next live seat; the outcome follows from the
    dice shown and the last call, and costs the right seat a point."""
    points = {seat: 5 for seat in SEATS}
    last_call = last_caller = doubter = starter = None
    calls = challenges = 0

    def next_live(seat):
        i = SEATS.index(seat)
        for step in range(1, len(SEATS) + 1):
            candidate = SEATS[(i + step) % len(SEATS)]
            if points[candidate] > 0:
                return candidate
        return None

    for line in said:
        for m in EVENT.finditer(line):
            caller, call, challenger, verdict, loser, a, b, winner = m.groups()
            if call:
                calls += 1
                if last_call is not None:
                    a11y.check(RANKS.index(call) > RANKS.index(last_call),
                               f"{caller}'s {call} after {last_call}: a call was not told")
                    a11y.check(caller == next_live(last_caller),
                               f"{caller} called after {last_caller}: a call was not told")
                elif starter:
                    a11y.check(caller == starter, f"{caller} opened the round, not {starter}")
                last_call, last_caller = call, caller
            elif challenger:
                a11y.check(last_call and challenger == next_live(last_caller),
                           f"{challenger} doubted {last_caller}'s {last_call}")
                doubter = challenger
            elif verdict:
                challenges += 1
                a11y.check(doubter, f"{line!r} without a challenge told before it")
                lied = RANKS.index(thrown(int(a), int(b))) < RANKS.index(last_call)
                a11y.check((verdict == "Liar") == lied and
                           loser == (last_caller if lied else doubter),
                           f"{line!r} after {doubter} doubted {last_caller}'s {last_call}")
                points[loser] -= 1
                told = re.search(r"Points: (.*?)\.", line[m.end():])
                a11y.check(told and told.group(1) == ", ".join(f"{s} {p}" for s, p in points.items()),
                           f"points told after {line!r}; the game has {points}")
                starter = loser if points[loser] > 0 else next_live(loser)
                last_call = last_caller = doubter = None
            elif winner:
                a11y.check([s for s, p in points.items() if p > 0] == [winner],
                           f"{winner} won with points {points}")
    a11y.check(calls and challenges, f"{calls} calls and {challenges} challenges told")


class SpeechLog:
    """What Orca said, a line an utterance, read as it grows."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        try:
            with open(self.path, encoding="utf-8") as f:
                return [m.group(1) for m in map(SAID.match, f.read().splitlines()) if m]
        except FileNotFoundError:
            return []

    def wait_for(self, pattern, after, what, timeout=a11y.PATIENCE):
        """The index of the first utterance from after on that matches."""
        def found():
            for i, line in enumerate(self.lines()[after:], after):
                if re.search(pattern, line):
                    return i + 1
            return None
        return a11y.wait_until(found, what, timeout) - 1


class Game(a11y.Program):
    """The program started the way a person's desktop starts it: its
    accessibility comes on because a screen reader runs, not by a switch."""

    def __init__(self, binary, display, home):
        self.env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=home,
                        XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM="xcb",
                        LANG="C", LC_ALL="C", LANGUAGE="")
        for name in ("NO_AT_BRIDGE", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            self.env.pop(name, None)
        self.process = subprocess.Popen([binary], env=self.env)
        self.app = a11y.wait_until(self.find_app, "the program on the accessibility bus")

    def box(self):
        """A message box that is up, if any."""
        self.app.clear_cache()
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w.getRoleName() in ("alert", "dialog") and a11y.showing(w):
                return w
        return None

    def focused_name(self):
        for acc in a11y.walk(self.app):
            if a11y.showing(acc) and a11y.focused(acc):
                return acc.name
        return None


def start_window_manager(display, home):
    wm = subprocess.Popen(["openbox", "--sm-disable"],
                          env=dict(os.environ, DISPLAY=display, HOME=home),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def running():
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                             env=dict(os.environ, DISPLAY=display), capture_output=True, text=True)
        return "window id" in out.stdout
    a11y.wait_until(running, "openbox")
    return wm


def start_orca(launcher, display, home, log):
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=home,
               XDG_DATA_HOME=home, XDG_RUNTIME_DIR=home, LANG="C", LC_ALL="C", LANGUAGE="")
    prefs = os.path.join(home, "orca")
    os.makedirs(prefs, exist_ok=True)
    orca = subprocess.Popen([sys.executable, launcher, log.path, prefs], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    log.wait_for(r"^Screen reader on\.$", 0, "Orca to start", timeout=30)
    return orca


def stop(process):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()


def play(binary, launcher):
    home = tempfile.mkdtemp(prefix="vorlik-orca-")
    os.chmod(home, 0o700)
    with open(os.path.join(home, "vorlik.ini"), "w") as f:
        f.write(f"[Game]\nPlayer1={PLAYER}\nPlayer2={COMPUTERS[0]}\nPlayer3={COMPUTERS[1]}\n"
                "Delay=0\n")
    log = SpeechLog(os.path.join(home, "speech.log"))
    display, stop_desktop = a11y.open_desktop()
    wm = orca = game = None
    try:
        wm = start_window_manager(display, home)
        orca = start_orca(launcher, display, home, log)
        game = Game(binary, display, home)
        frame = a11y.wait_until(lambda: game.window("TALVO! Vorlik", "frame"), "the main window")
        table = a11y.Table(frame)
        log.wait_for(r"TALVO! Vorlik", 0, "Orca to present the window")

        # The setup by keys: past the names to row 3, None round to Computer.
        mark = len(log.lines())
        game.key("ctrl+n")
        log.wait_for(r"New Game Setup", mark, "the setup dialog spoken")
        log.wait_for(r"Name of player 1", mark, "the first name box spoken by its seat")
        for _ in range(6):
            game.key("Tab")
        # While the screen reader is slow to take a key, the program holds
        # the keys that follow for the control that had the keyboard when
        # they came: the arrow waits until the keyboard is on the row.
        a11y.wait_until(lambda: game.focused_name() == "Player 3: None",
                        "the keyboard on the third seat")
        game.key("Left")
        log.wait_for(r"Player 3: Computer", mark, "the third seat spoken as a computer")
        game.key("Return")
        a11y.wait_until(lambda: table.read()["turn"][0] != "No game", "the game to start")

        looks = []  # (index of the utterance, faces told)
        rounds = 0
        while rounds < 60:
            rounds += 1
            # The person's turn, or the winner's box. A challenge's reveal
            # (both faces on the table) is not a turn yet: keys pressed then
            # would act once it ends, on whatever it leaves.
            def turn_or_winner():
                if game.box():
                    return "winner"
                parts = table.read()
                if parts["turn"][0] != PLAYER + " to act" or a11y.FACE_UP.match(parts["die1"][0]):
                    return None
                return "turn" if game.focused_name() in ("Throw Dice", "Liar !") else None
            state = a11y.wait_until(turn_or_winner, "the person's turn or the winner", timeout=40)
            if state == "winner":
                break
            liar = table.button("Liar !")
            liar.clear_cache()
            mark = len(log.lines())
            if liar.getState().contains(a11y.pyatspi.STATE_SENSITIVE):
                if game.focused_name() != "Liar !":
                    game.key("Tab")
                a11y.wait_until(lambda: game.focused_name() == "Liar !", "the keyboard on Liar !")
                game.key("Return")
                # Orca may still be telling the outcome before: the one that
                # counts comes after the person's doubt.
                doubt = log.wait_for(rf"{PLAYER} doubts the call\.", mark, "the person's doubt")
                log.wait_for(r"loses a point", doubt, "the outcome of the person's challenge",
                             timeout=20)
                continue
            # Throw, look, and make the lowest call there is.
            game.key("space")
            a11y.wait_until(lambda: table.read()["die1"][1], "the dice thrown")
            game.key("Tab")
            a11y.wait_until(lambda: game.focused_name() == "Show Dice", "the keyboard on Show Dice")
            mark = len(log.lines())
            game.key("space")
            at = log.wait_for(LOOK.pattern, mark, "the person's faces after the look")
            looks.append((at, LOOK.search(log.lines()[at]).groups()))
            game.key("Tab")
            a11y.wait_until(lambda: (game.focused_name() or "").isdigit() or
                            game.focused_name() == "Vorlik (21)", "the keyboard on a call")
            called = game.focused_name()
            game.key("Return")
            log.wait_for(rf"{PLAYER} calls {re.escape(called)}\.", at, "the person's call spoken")
        else:
            raise a11y.Failure("no winner after 60 turns")

        winner_at = log.wait_for(r"wins the game\.", 0, "the winner spoken")
        said = log.lines()
        mark = len(said)
        game.key("Return")
        a11y.wait_until(lambda: table.read()["turn"][0] == "No game", "the table after the game")

        print("What Orca said:")
        print("\n".join(said))
        check_story(said)
        a11y.check(re.search(rf"\b({'|'.join(SEATS)}) wins the game\.$", said[winner_at]),
                   said[winner_at])
        # Faces are spoken only in the person's own looks and in outcomes.
        look_lines = {at for at, _ in looks}
        for i, line in enumerate(said):
            if FACE.search(line):
                a11y.check(i in look_lines or OUTCOME.search(line),
                           f"a face spoken outside a look or an outcome: {line!r}")
        a11y.check(looks, "the person never looked")
        print(f"{len(looks)} looks; " + said[winner_at])
    except a11y.Failure:
        print("What Orca said before the failure:")
        print("\n".join(log.lines()))
        raise
    finally:
        stop(game.process if game else None)
        stop(orca)
        stop(wm)
        stop_desktop()
        shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        play(sys.argv[1], sys.argv[2])
    except a11y.Failure as e:
        print("FAILED: " + str(e), file=sys.stderr)
        return 1
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
