#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""CPU seconds of whole four-computer games through the real window.

Plays games of four computer seats with Show Computer off, each in its own
Xvfb, and counts the CPU time the program and the X server spend from OK in
the setup dialog to the winner's message. Given two programs (say, a build of
an older commit and this one) it plays them in turn, the same number of games
each, and prints the ratio of their totals in this one run.

    bench/game_cpu.py [--games N] NEW_PROGRAM [OLD_PROGRAM]

Needs Xvfb and xdotool (see build.sh).
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

TICK = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK  # utime + stime


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True,
                          timeout=20).stdout


def wait_for(what, test, timeout=120, every=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = test()
        if value:
            return value
        time.sleep(every)
    raise RuntimeError(f"timed out waiting for {what}")


def windows(env, title):
    return xdotool(env, "search", "--onlyvisible", "--name", title).split()


def geometry(env, wid):
    out = {}
    for line in xdotool(env, "getwindowgeometry", "--shell", wid).splitlines():
        key, _, value = line.partition("=")
        out[key] = int(value) if value.lstrip("-").isdigit() else value
    return out


def play(program):
    """One game; returns (program CPU s, X server CPU s, wall s)."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(write_fd,),
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = ":" + f.readline().strip()
    with tempfile.TemporaryDirectory() as config:
        with open(os.path.join(config, "vorlik.ini"), "w") as ini:
            ini.write("[Game]\nDelay=0\n")  # Show Computer off
        env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config,
                   XDG_RUNTIME_DIR=config, QT_QPA_PLATFORM="xcb")
        game = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
        try:
            main = wait_for("the main window", lambda: windows(env, "^TALVO! Vorlik$"))[0]
            time.sleep(1)
            xdotool(env, "windowfocus", "--sync", main)
            xdotool(env, "key", "alt+g")
            time.sleep(0.5)
            xdotool(env, "key", "n")
            dialog = wait_for("the setup dialog", lambda: windows(env, "^New Game Setup$"))[0]
            time.sleep(0.5)
            d = geometry(env, dialog)
            for seat in range(4):  # the computer column of each seat's row
                xdotool(env, "mousemove", str(d["X"] + 240), str(d["Y"] + 48 + 32 * seat),
                        "click", "1")
            time.sleep(0.3)
            program_before, x_before = cpu_seconds(game.pid), cpu_seconds(xvfb.pid)
            start = time.monotonic()
            xdotool(env, "mousemove", str(d["X"] + 132), str(d["Y"] + 208), "click", "1")
            # Seldom: each look costs the X server a little too.
            wait_for("the winner's message", lambda: windows(env, "^ $"), timeout=300, every=0.5)
            wall = time.monotonic() - start
            return (cpu_seconds(game.pid) - program_before, cpu_seconds(xvfb.pid) - x_before,
                    wall)
        finally:
            game.kill()
            game.wait()
            xvfb.terminate()
            xvfb.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--games", type=int, default=3)
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    totals = {p: [0.0, 0.0, 0.0] for p in args.programs}
    for i in range(args.games):
        for program in args.programs:
            cpu, x, wall = play(program)
            print(f"game {i + 1} {program}: program {cpu:.2f} s, X server {x:.2f} s, "
                  f"wall {wall:.1f} s", flush=True)
            for k, v in enumerate((cpu, x, wall)):
                totals[program][k] += v
    for program, (cpu, x, wall) in totals.items():
        print(f"{program}: {args.games} games, program {cpu:.2f} s, X server {x:.2f} s, "
              f"wall {wall:.1f} s")
    if len(args.programs) == 2:
        new, old = (totals[p] for p in args.programs)
        both = lambda t: t[0] + t[1]
        print(f"ratio {args.programs[0]} / {args.programs[1]} (one run): "
              f"program {new[0] / old[0]:.3f}, X server {new[1] / old[1]:.3f}, "
              f"both {both(new) / both(old):.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
