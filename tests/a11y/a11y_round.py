#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program as a screen reader sees it over AT-SPI.

Runs the real program in its own Xvfb server on a private session bus
(start it under dbus-run-session) and reads its accessibility tree while two
people play a whole game: every control is named, the hidden dice are never
named, the faces are read only while Show Dice is held, the standing call,
the challenge outcome and the winner are told and announced. Input goes
through xdotool, as a person would give it. Every wait polls against a
deadline.

usage: a11y_round.py PROGRAM
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PATIENCE = 15.0  # seconds for any one thing to happen


class Failure(Exception):
    pass


def check(ok, what):
    if not ok:
        raise Failure(what)


def start_x():
    # -noreset: the server would reset whenever its last client leaves, and
    # drop a client that is connecting just then.
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=[write_fd], stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    deadline = time.monotonic() + 20
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read_fd, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_fd)
    check(number.endswith(b"\n"), "Xvfb did not report a display")
    return xvfb, ":" + number.decode().strip()


def bus_has(name):
    out = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
        capture_output=True, text=True)
    return "boolean true" in out.stdout


def wait_until(condition, what, timeout=PATIENCE):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.03)


# Set once the environment is ready (pyatspi reads it when imported).
pyatspi = None
GLib = None
events = []


def pump():
    if GLib:
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)


def use_bus():
    """Imports pyatspi once the accessibility bus is up (it reads the bus's
    address when imported) and starts listening for the program's events."""
    global pyatspi, GLib
    import pyatspi as atspi_module
    from gi.repository import GLib as glib_module
    pyatspi, GLib = atspi_module, glib_module
    for kind in ("object:state-changed:showing", "object:property-change:accessible-name",
                 "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    return pyatspi


def open_desktop():
    """Starts an X server of its own, with DISPLAY set to it, and the
    accessibility bus on the session bus this runs under, then imports
    pyatspi (use_bus). Returns the display and what stops both servers."""
    xvfb, display = start_x()
    os.environ["DISPLAY"] = display
    launcher_path = os.environ.get("AT_SPI_BUS_LAUNCHER", "/usr/libexec/at-spi-bus-launcher")
    launcher = subprocess.Popen([launcher_path, "--launch-immediately"],
                                stderr=subprocess.DEVNULL)

    def stop():
        launcher.terminate()
        xvfb.terminate()

    try:
        wait_until(lambda: bus_has("org.a11y.Bus"), "the accessibility bus")
        use_bus()
    except BaseException:
        stop()
        raise
    return display, stop


def on_event(event):
    try:
        source = event.source
        events.append((event.type, event.detail1, source.getRoleName(), source.name))
    except Exception:  # the source may be gone already
        pass


def walk(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def focused(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSED)


def dump(acc, depth=0, out=None):
    out = [] if out is None else out
    flags = "" if showing(acc) else " (hidden)"
    if focused(acc):
        flags += " (focused)"
    description = f" [{acc.description}]" if acc.description else ""
    out.append(f"{'  ' * depth}{acc.getRoleName()} \"{acc.name}\"{description}{flags}")
    for i in range(acc.childCount):
        dump(acc.getChildAtIndex(i), depth + 1, out)
    return out


# Roles that are frames of other controls, not controls themselves.
NOT_CONTROLS = {"separator", "filler"}


def unnamed_controls(root):
    """Showing objects without a name; menus count even while closed."""
    bad = []
    for acc in walk(root):
        role = acc.getRoleName()
        menu = role in ("menu", "menu item", "check menu item")
        if role in NOT_CONTROLS or not (showing(acc) or menu):
            continue
        if not acc.name:
            bad.append(role)
    return bad


class Program:
    def __init__(self, binary, display, home):
        self.env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=home,
                        XDG_RUNTIME_DIR=home, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                        LANG="C", LC_ALL="C", LANGUAGE="")
        self.env.pop("NO_AT_BRIDGE", None)
        self.process = subprocess.Popen([binary], env=self.env)
        self.app = wait_until(self.find_app, "the program on the accessibility bus")

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                pass
        return None

    def window(self, name, role):
        self.app.clear_cache()
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w.getRoleName() == role and w.name == name and showing(w):
                return w
        return None

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                              text=True, timeout=20).stdout

    def focus_window(self, title):
        """Gives the window the keyboard (there is no window manager to do it)
        and returns once the program has taken it: keys sent earlier would go
        to the window it had before."""
        ids = self.xdotool("search", "--onlyvisible", "--name", f"^{title}$").split()
        check(ids, f"no window {title!r}")
        self.xdotool("windowfocus", "--sync", ids[0])

        def active():
            self.app.clear_cache()
            for i in range(self.app.childCount):
                w = self.app.getChildAtIndex(i)
                if w.name.strip() == title.strip() and w.getState().contains(pyatspi.STATE_ACTIVE):
                    return True
            return False
        wait_until(active, f"the window {title!r} active")

    def key(self, key):
        self.xdotool("key", key)

    def centre(self, acc):
        box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return str(box.x + box.width // 2), str(box.y + box.height // 2)

    def click(self, acc):
        self.xdotool("mousemove", *self.centre(acc), "click", "1")

    def press(self, acc):
        self.xdotool("mousemove", *self.centre(acc), "mousedown", "1")

    def release(self):
        self.xdotool("mouseup", "1")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()


class Table:
    """The table's parts as the screen reader reads them, fresh each time."""
    PARTS = ["turn", "die1", "die2", "call", "scoreboard", "outcome", "winner"]

    def __init__(self, frame):
        self.node = next(a for a in walk(frame)
                         if a.getRoleName() == "panel" and a.name == "Table")

    def read(self):
        self.node.clear_cache()
        parts = {}
        for i, key in enumerate(self.PARTS):
            acc = self.node.getChildAtIndex(i)
            parts[key] = (acc.name, showing(acc))
        board = self.node.getChildAtIndex(self.PARTS.index("scoreboard"))
        parts["seats"] = [(board.getChildAtIndex(i).name, showing(board.getChildAtIndex(i)))
                          for i in range(board.childCount)]
        parts["description"] = self.node.description
        return parts

    def button(self, name):
        for i in range(self.node.childCount):
            acc = self.node.getChildAtIndex(i)
            if acc.getRoleName() == "push button" and acc.name == name:
                return acc
        raise Failure(f"no button {name!r}")


FACE_DOWN = re.compile(r"^Die [12]: face down$")
FACE_UP = re.compile(r"^Die [12]: [1-6]$")
OUTCOME = re.compile(r"^(Liar|Sorry)! (\w+) loses a point\. The dice were ([1-6]) and ([1-6])\.$")


def hidden_dice_unnamed(parts):
    """While the dice lie face down nothing may name a face."""
    for key in ("die1", "die2"):
        check(FACE_DOWN.match(parts[key][0]), f"a hidden die reads {parts[key][0]!r}")
    check(not re.search(r"Die [12]: [1-6]", parts["description"]),
          f"the table's description names a hidden face: {parts['description']!r}")


def play(binary):
    home = tempfile.mkdtemp(prefix="vorlik-a11y-")
    os.chmod(home, 0o700)
    # Show Computer off; the names of the two seats come from the file.
    with open(os.path.join(home, "vorlik.ini"), "w") as f:
        f.write("[Game]\nPlayer1=Oskel\nPlayer2=Vinta\nDelay=0\n")
    display, stop_desktop = open_desktop()
    program = None
    try:
        program = Program(binary, display, home)
        frame = wait_until(lambda: program.window("TALVO! Vorlik", "frame"), "the main window")
        check(not unnamed_controls(frame),
              f"unnamed controls in the main window: {unnamed_controls(frame)}")
        # Help, About by its mnemonics; its OK closes it again.
        # Without a window manager the first key after start-up is now and then
        # lost on a loaded machine; the menu is asked for again, not waited on.
        for attempt in range(3):
            program.focus_window("TALVO! Vorlik")
            program.key("alt+h")
            try:
                wait_until(lambda: any(a.getRoleName() == "popup menu" and a.name == "Help" and
                                       showing(a) for a in walk(frame)), "the Help menu",
                           timeout=PATIENCE / 3)
                break
            except Failure:
                if attempt == 2:
                    raise
                print("the Help menu did not open; asking again", file=sys.stderr)
                program.key("Escape")
        program.key("a")
        about = wait_until(lambda: program.window("Information", "dialog"), "the About box")
        check(not unnamed_controls(about), f"unnamed About controls: {unnamed_controls(about)}")
        program.focus_window("Information")
        program.key("Return")
        wait_until(lambda: not program.window("Information", "dialog"), "the About box to close")
        table = Table(frame)
        start = table.read()
        check(start["turn"] == ("No game", True), f"before a game: {start['turn']}")
        check(not start["die1"][1] and not start["call"][1], "dice or call box before a game")

        # Game, New: two people, the second seat switched from the computer.
        program.focus_window("TALVO! Vorlik")
        program.key("ctrl+n")
        dialog = wait_until(lambda: program.window("New Game Setup", "dialog"),
                            "the setup dialog")
        check(not unnamed_controls(dialog), f"unnamed setup controls: {unnamed_controls(dialog)}")
        radio = next(a for a in walk(dialog) if a.name == "Player 2: Human")
        program.click(radio)
        wait_until(lambda: (radio.clear_cache(),
                            radio.getState().contains(pyatspi.STATE_CHECKED))[1],
                   "seat 2 set to a person")
        program.focus_window("New Game Setup")
        program.key("Return")
        wait_until(lambda: not program.window("New Game Setup", "dialog"),
                   "the setup dialog to close")
        program.focus_window("TALVO! Vorlik")

        parts = wait_until(lambda: (lambda p: p if p["turn"][0] == "Oskel to act" else None)(
            table.read()), "Oskel to act")
        check(parts["seats"][:2] == [("Oskel, points: 5, to act", True),
                                     ("Vinta, points: 5", True)], f"seats: {parts['seats']}")
        check(parts["call"] == ("No call stands", True), f"call box: {parts['call']}")
        throw = table.button("Throw Dice")
        wait_until(lambda: (throw.clear_cache(), focused(throw))[1],
                   "the keyboard on Throw Dice")

        # Space throws: two dice lie face down, unnamed.
        program.key("space")
        parts = wait_until(lambda: (lambda p: p if p["die1"][1] and p["die2"][1] else None)(
            table.read()), "the dice thrown")
        hidden_dice_unnamed(parts)

        # Show Dice held with the mouse: both faces; released: face down again.
        program.press(table.button("Show Dice"))
        parts = wait_until(lambda: (lambda p: p if FACE_UP.match(p["die1"][0]) and
                                    FACE_UP.match(p["die2"][0]) else None)(table.read()),
                           "both faces while Show Dice is held")
        print("While Show Dice is held:")
        print("\n".join(dump(table.node)[:12]))
        program.release()
        parts = wait_until(lambda: (lambda p: p if FACE_DOWN.match(p["die1"][0]) else None)(
            table.read()), "the dice hidden again")
        hidden_dice_unnamed(parts)

        # Whoever starts a round calls Vorlik at once; the other doubts it. The
        # caller nearly always lied, so the game ends within a few rounds.
        rounds = 0
        winner_seen = None
        outcomes = []
        while rounds < 30:
            rounds += 1
            parts = table.read()
            to_act = parts["turn"][0][:-len(" to act")]
            if rounds > 1:
                program.key("space")
                wait_until(lambda: (lambda p: p if p["die1"][1] else None)(table.read()),
                           "the dice thrown")
                hidden_dice_unnamed(table.read())
            events.clear()
            program.click(table.button("Vorlik (21)"))
            parts = wait_until(lambda: (lambda p: p if p["call"][0] ==
                                        "Standing call: Vorlik (21)" and
                                        p["turn"][0] != to_act + " to act" else None)(
                                            table.read()),
                               f"the call of Vorlik and the turn passed on from {to_act}")
            other = parts["turn"][0][:-len(" to act")]
            hidden_dice_unnamed(parts)
            liar = table.button("Liar !")
            wait_until(lambda: (liar.clear_cache(), focused(liar))[1],
                       "the keyboard on Liar !")
            program.key("Return")

            # The reveal names both faces; then the outcome is announced. It
            # shows only while the message blinks, which a slow read can miss,
            # so its announcement counts as well.
            def outcome_or_winner():
                p = table.read()
                if p["winner"][1]:
                    return p
                announced = any(e[:3] == ("object:state-changed:showing", 1, "alert") and
                                OUTCOME.match(e[3] or "") for e in events)
                if (p["outcome"][1] or announced) and p["call"][0] == "No call stands":
                    return p
                return None
            parts = wait_until(outcome_or_winner, "the challenge's outcome", timeout=20)
            # The reveal blocks the program, so the faces it showed come
            # with the outcome.
            outcome = next((e for e in events if e[:3] == ("object:state-changed:showing", 1,
                                                           "alert")
                            and OUTCOME.match(e[3] or "")), None)
            check(outcome, f"no outcome alert announced; events: {events[-12:]}")
            said = OUTCOME.match(outcome[3])
            vorlik = sorted((said.group(3), said.group(4))) == ["1", "2"]
            check((said.group(1) == "Sorry") == vorlik, f"{outcome[3]} on a call of Vorlik")
            check(said.group(2) == (to_act if said.group(1) == "Liar" else other),
                  f"{outcome[3]}: {to_act} called, {other} doubted")
            outcomes.append(said.group(1) + "!")
            if parts["winner"][1]:
                winner_seen = parts["winner"][0]
                print("While the winner's box is up:")
                print("\n".join(dump(table.node)[:14]))
                break
            # The repaint that follows brings the point taken and the loser's
            # turn; each read is a round trip, so wait for them together.
            loser = said.group(2)

            def points(p):
                return sum(int(seat[0].split(": ")[1].split(",")[0]) for seat in p["seats"][:2])
            wait_until(lambda: (lambda p: p["turn"][0] == loser + " to act" and
                                points(p) == 10 - len(outcomes))(table.read()),
                       f"{loser} to act with {10 - len(outcomes)} points left between them "
                       f"after {outcome[3]}")
        check(winner_seen, "no winner after 30 rounds")
        check(re.match(r"^(Oskel|Vinta) wins the game\.$", winner_seen), winner_seen)
        announced = [e for e in events if e[:3] == ("object:state-changed:showing", 1, "alert")
                     and e[3] == winner_seen]
        check(announced, "the winner was not announced")
        program.focus_window(" ")
        program.key("Return")
        parts = wait_until(lambda: (lambda p: p if p["turn"][0] == "No game" else None)(
            table.read()), "the table cleared after the game")
        check(not parts["winner"][1] and not parts["die1"][1], "parts left after the game")
        print(f"{len(outcomes)} challenges: " + " ".join(outcomes) + " " + winner_seen)
    finally:
        if program:
            program.stop()
        stop_desktop()
        shutil.rmtree(home, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        play(sys.argv[1])
    except Failure as e:
        print("FAILED: " + str(e), file=sys.stderr)
        return 1
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
