#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""CPU seconds of whole four-computer games through the real window.

Plays games of four computer seats with Show Computer off, each program in
its own Xvfb, and counts the CPU time the program and its X server spend from
OK in the setup dialog to the winner's message. Given two programs (say, a
build of an older commit and this one) it plays them in pairs: both started
in the same wall-clock second, so both seed their dice alike and play the
same game, and both playing at once, so both see the same machine. The
order of the two OKs alternates from pair to pair. It prints each pair's
ratios and their min and median.

    bench/game_cpu.py [--pairs N] NEW_PROGRAM [OLD_PROGRAM]

Needs Xvfb, xdotool, xev and xprop (see build.sh).
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from startup_platforms import start_xvfb  # beside this script

def cpu_seconds(pid):
    """CPU time of every thread of a process, to the nanosecond (the clock
    ticks of /proc/PID/stat are 10 ms, a tenth of a game)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total / 1e9


def run(env, *args):
    return subprocess.run(list(args), env=env, capture_output=True, text=True,
                          timeout=20).stdout


def start_in_one_second(start, up, stop, attempts=5):
    """Starts programs within one wall-clock second, so that they seed their
    dice alike: start() starts them all, up() waits for each one's main
    window (its seed is read before) and its result is returned, stop()
    kills them all before another try."""
    for _ in range(attempts):
        # Just past a second's start, so all are up (and all seeds read)
        # before it ends.
        time.sleep(1.05 - time.time() % 1.0)
        second = int(time.time())
        start()
        found = up()
        if int(time.time()) == second:
            return found
        stop()
    raise RuntimeError("could not start both programs within one second")


def run_together(calls):
    """Runs the calls at once, each in a thread of its own, to their ends."""
    threads = [threading.Thread(target=call) for call in calls]
    for th in threads:
        th.start()
    for th in threads:
        th.join()


class Table:
    """One program in an Xvfb of its own, up to its setup dialog's OK."""

    def __init__(self, program):
        self.program = program
        self.xvfb, x_env = start_xvfb()
        display = x_env["DISPLAY"]
        self.config = tempfile.TemporaryDirectory()
        with open(os.path.join(self.config.name, "vorlik.ini"), "w") as ini:
            ini.write("[Game]\nDelay=0\n")  # Show Computer off
        self.env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=self.config.name,
                        XDG_RUNTIME_DIR=self.config.name, QT_QPA_PLATFORM="xcb")
        # Every window mapped on the screen, as the X server reports it: the
        # winner's box is waited for by this event, never by asking around.
        self.maps = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                     env=self.env, stdout=subprocess.PIPE, text=True,
                                     stderr=subprocess.DEVNULL)
        self.game = None

    def start(self):
        self.game = subprocess.Popen([self.program], env=self.env, stderr=subprocess.DEVNULL)

    def next_map(self, deadline):
        """The id of the next window mapped, or None past the deadline."""
        while time.monotonic() < deadline:
            line = self.maps.stdout.readline()
            if not line:
                return None
            if line.startswith("MapNotify event"):
                # "    event 0x..., window 0x..., override NO" on the next line.
                detail = self.maps.stdout.readline()
                for part in detail.split(","):
                    part = part.strip()
                    if part.startswith("window "):
                        return part.split()[1]
        return None

    def wait_for_title(self, title, timeout=120):
        deadline = time.monotonic() + timeout
        while True:
            wid = self.next_map(deadline)
            if wid is None:
                raise RuntimeError(f"{self.program}: no window titled {title!r}")
            name = run(self.env, "xprop", "-id", wid, "WM_NAME")
            if f'= "{title}"' in name:
                return wid

    def geometry(self, wid):
        out = {}
        for line in run(self.env, "xdotool", "getwindowgeometry", "--shell", wid).splitlines():
            key, _, value = line.partition("=")
            out[key] = int(value) if value.lstrip("-").isdigit() else value
        return out

    def set_up(self, main):
        run(self.env, "xdotool", "windowfocus", "--sync", main)
        run(self.env, "xdotool", "key", "ctrl+n")
        dialog = self.wait_for_title("New Game Setup")
        time.sleep(0.5)
        d = self.geometry(dialog)
        for seat in range(4):  # the computer column of each seat's row
            run(self.env, "xdotool", "mousemove", str(d["X"] + 240), str(d["Y"] + 48 + 32 * seat),
                "click", "1")
        time.sleep(0.3)
        self.ok = (str(d["X"] + 132), str(d["Y"] + 208))

    def play(self, result):
        """Clicks OK and waits for the winner; fills result with the figures."""
        before = cpu_seconds(self.game.pid), cpu_seconds(self.xvfb.pid)
        start = time.monotonic()
        run(self.env, "xdotool", "mousemove", *self.ok, "click", "1")
        self.wait_for_title(" ", timeout=300)
        result["wall"] = time.monotonic() - start
        result["program"] = cpu_seconds(self.game.pid) - before[0]
        result["x"] = cpu_seconds(self.xvfb.pid) - before[1]

    def close(self):
        for p in (self.game, self.maps):
            if p:
                p.kill()
                p.wait()
        self.xvfb.terminate()
        self.xvfb.wait()
        self.config.cleanup()


def play_pair(programs, first):
    """Plays one game on each program at once; results in program order."""
    tables = [Table(p) for p in programs]
    try:

        def stop():
            for t in tables:
                t.game.kill()
                t.game.wait()

        mains = start_in_one_second(lambda: [t.start() for t in tables],
                                    lambda: [t.wait_for_title("TALVO! Vorlik") for t in tables],
                                    stop)
        time.sleep(1)
        for t, main in zip(tables, mains):
            t.set_up(main)
        results = [{} for _ in tables]
        order = list(range(len(tables)))
        if first:
            order.reverse()
        run_together([lambda i=i: tables[i].play(results[i]) for i in order])
        if any(not r for r in results):
            raise RuntimeError("a game did not end")
        return results
    finally:
        for t in tables:
            t.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pairs", type=int, default=6)
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    if len(args.programs) > 2:
        parser.error("one program, or two to compare")
    ratios = {"program": [], "X server": [], "both": []}
    for i in range(args.pairs):
        results = play_pair(args.programs, first=i % 2 == 1)
        for program, r in zip(args.programs, results):
            print(f"pair {i + 1} {program}: program {r['program']:.3f} s, "
                  f"X server {r['x']:.3f} s, wall {r['wall']:.1f} s", flush=True)
        if len(results) == 2:
            new, old = results
            # The same game lasts as long on both sides: its reveals set the pace.
            if abs(new["wall"] - old["wall"]) > 1.5:
                print(f"pair {i + 1}: the two games differ ({new['wall']:.1f} s against "
                      f"{old['wall']:.1f} s)", flush=True)
            ratios["program"].append(new["program"] / old["program"])
            ratios["X server"].append(new["x"] / old["x"])
            ratios["both"].append((new["program"] + new["x"]) / (old["program"] + old["x"]))
    if len(args.programs) == 2:
        print(f"ratio {args.programs[0]} / {args.programs[1]}, {args.pairs} pairs in one run "
              "(min / median):")
        for name, values in ratios.items():
            print(f"  {name:9} {min(values):.3f} / {statistics.median(values):.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
