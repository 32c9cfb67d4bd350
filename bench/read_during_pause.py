#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A screen reader's read of the table during the computer's pause, against
the same read at rest.

Runs the real program in its own Xvfb server and accessibility bus (start it
under dbus-run-session), with Show Computer on. A read is what a screen
reader does to present the table: every part's name and state, the seats,
and the table's description, each a round trip over the bus. It times reads
at rest (a person to act), then reads while the computer pauses before its
moves, and prints min and median of both and the ratio of the medians. The
wait that the pause runs must answer as at rest: the ratio should stay
under 2.

    dbus-run-session -- bench/read_during_pause.py [--reads N] PROGRAM

Needs what the accessibility tests need (see build.sh).
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "a11y"))
import a11y_round as a11y  # noqa: E402


def timed_read(table):
    t0 = time.perf_counter()
    table.read()
    return time.perf_counter() - t0


def sensitive(button):
    button.clear_cache()
    return button.getState().contains(a11y.pyatspi.STATE_SENSITIVE)


def line(what, samples):
    print(f"  {what:<28} min {min(samples) * 1000:8.2f} ms   median "
          f"{statistics.median(samples) * 1000:8.2f} ms   ({len(samples)} reads)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--reads", type=int, default=30, help="reads of each kind")
    parser.add_argument("program")
    args = parser.parse_args()
    os.environ.setdefault("AT_SPI_BUS_LAUNCHER", "/usr/libexec/at-spi-bus-launcher")

    home = tempfile.mkdtemp(prefix="vorlik-read-bench-")
    os.chmod(home, 0o700)
    with open(os.path.join(home, "vorlik.ini"), "w") as f:
        f.write("[Game]\nPlayer1=Oskel\nPlayer2=Vinta\nDelay=2\n")
    display, stop_desktop = a11y.open_desktop()
    program = None
    try:
        program = a11y.Program(args.program, display, home)
        frame = a11y.wait_until(lambda: program.window("TALVO! Vorlik", "frame"),
                                "the main window")
        table = a11y.Table(frame)
        program.focus_window("TALVO! Vorlik")
        program.key("ctrl+n")
        a11y.wait_until(lambda: program.window("New Game Setup", "dialog"), "the setup dialog")
        program.focus_window("New Game Setup")
        program.key("Return")  # a person, then the computer
        a11y.wait_until(lambda: table.read()["turn"][0] == "Oskel to act", "Oskel to act")
        program.focus_window("TALVO! Vorlik")

        at_rest = [timed_read(table) for _ in range(args.reads)]
        during = []
        while len(during) < args.reads:
            # A pause on every turn of the person's: doubting a call shows the
            # dice for two seconds; making one starts the computer's turn,
            # which pauses before each move.
            a11y.wait_until(lambda: table.read()["turn"][0] == "Oskel to act", "Oskel to act",
                            timeout=60)
            if sensitive(table.button("Liar !")):
                program.click(table.button("Liar !"))
            else:
                program.click(table.button("Throw Dice"))
                a11y.wait_until(lambda: table.read()["die1"][1], "the dice thrown")
                lowest = next(b for b in (table.node.getChildAtIndex(i)
                                          for i in range(table.node.childCount))
                              if b.getRoleName() == "push button" and b.name[:1].isdigit()
                              and sensitive(b))
                program.click(lowest)
            # The click is taken at once, and the pause lasts a second at
            # least: reads from 0.2 s to 0.9 s after it are in it.
            time.sleep(0.2)
            started = time.monotonic()
            while time.monotonic() - started < 0.7 and len(during) < args.reads:
                during.append(timed_read(table))
            # Until the pause is over.
            time.sleep(2.5)
        print("A full read of the table over the accessibility bus:")
        line("at rest", at_rest)
        line("during the computer's pause", during)
        print(f"  {'pause / rest (medians)':<28} "
              f"{statistics.median(during) / statistics.median(at_rest):.2f}x")
    finally:
        if program:
            program.stop()
        stop_desktop()
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
