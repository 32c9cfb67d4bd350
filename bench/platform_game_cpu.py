#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""CPU seconds of the same four-computer game on Wayland and on X11.

Starts the program under weston's headless backend and under Xvfb in the
same wall-clock second, so both seed their dice alike, sets up four
computer seats with Show Computer off on both through the accessibility bus
(weston's headless backend has no input devices), presses OK on both and
counts the CPU of every thread of each program from OK to the winner's
message, which it learns of from the accessibility bus's events. The order
of the two OKs alternates from pair to pair; it prints min and median of the
ratio Wayland / xcb.

    bench/platform_game_cpu.py [--pairs N] build/window/vorlik

Needs weston, Xvfb, dbus-daemon and the accessibility bus (see build.sh).
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from game_cpu import cpu_seconds, run_together, start_in_one_second  # noqa: E402
from startup_platforms import start_weston, start_xvfb  # noqa: E402  (beside this script)


def wait_for_path(path, what):
    deadline = time.monotonic() + 20
    while not os.path.exists(path):
        if time.monotonic() > deadline:
            raise RuntimeError(f"{what} did not start")
        time.sleep(0.05)


class Desktop:
    """A display server of one kind with a session bus of its own."""

    def __init__(self, kind):
        self.kind = kind
        self.runtime = tempfile.TemporaryDirectory()
        os.chmod(self.runtime.name, 0o700)
        base = dict(os.environ, XDG_RUNTIME_DIR=self.runtime.name)
        if kind == "wayland":
            self.server, display = start_weston(self.runtime.name)
        else:
            self.server, display = start_xvfb()
            display["WAYLAND_DISPLAY"] = ""
        bus = os.path.join(self.runtime.name, "bus")
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork",
                                     f"--address=unix:path={bus}"], env=base,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for_path(bus, "the session bus")
        with open(os.path.join(self.runtime.name, "vorlik.ini"), "w") as ini:
            ini.write("[Game]\nDelay=0\n")  # Show Computer off
        self.env = dict(base, **display, DBUS_SESSION_BUS_ADDRESS=f"unix:path={bus}",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=self.runtime.name)
        self.game = None

    def probe(self, *args):
        """Runs this desktop's accessibility look-up (a process of its own,
        since each desktop has its own bus)."""
        return subprocess.run([sys.executable, __file__, "--probe", *args], env=self.env,
                              capture_output=True, text=True, timeout=60)

    def close(self):
        for p in (self.game, self.bus, self.server):
            if p:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        self.runtime.cleanup()


# --- run inside a desktop's environment: look-ups on its accessibility bus ---

def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "vorlik":
            return app
    return None


def find(node, role, name, depth=0):
    if depth > 6:
        return None
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_role_name() == role and child.get_name() == name:
            return child
        found = find(child, role, name, depth + 1)
        if found is not None:
            return found
    return None


def showing_windows(app):
    for i in range(app.get_child_count()):
        top = app.get_child_at_index(i)
        if top is not None and top.get_state_set().contains(Atspi.StateType.SHOWING):
            yield top


def probe_main(args):
    """--probe up | setup | ok PID"""
    deadline = time.monotonic() + 30
    while True:
        app = application()
        if app is not None and any(w.get_name() == "TALVO! Vorlik" for w in showing_windows(app)):
            break
        if time.monotonic() > deadline:
            return 1
        time.sleep(0.1)
    if args[0] == "up":
        return 0

    def act(role, name):
        for top in showing_windows(app):
            item = find(top, role, name)
            if item is not None:
                Atspi.set_timeout(500, 500)
                try:
                    item.do_action(0)
                except GLib.Error:
                    pass  # a modal box answers only once it is gone
                return True
        return False

    if args[0] == "setup":
        act("menu item", "New")
        deadline = time.monotonic() + 30
        while not any(w.get_name() == "New Game Setup" for w in showing_windows(app)):
            if time.monotonic() > deadline:
                return 1
            time.sleep(0.1)
        ok = all(act("radio button", f"Player {seat}: Computer") for seat in range(1, 5))
        return 0 if ok else 1
    if args[0] == "ok":
        # Listens before pressing: the winner's box is an event, not a look.
        pid = int(args[1])
        done = {}

        def on_event(event):
            try:
                # The winner's box is a window of its own; a challenge's
                # outcome on the table is an alert too, inside the main window.
                source = event.source
                if (source.get_role_name() == "alert" and source.get_parent() is not None
                        and source.get_parent().get_role_name() == "application"):
                    done["cpu"] = cpu_seconds(pid)
                    Atspi.event_quit()
            except GLib.Error:
                pass

        listener = Atspi.EventListener.new(on_event)
        for kind in ("object:state-changed:showing", "window:activate", "window:create"):
            listener.register(kind)
        before = cpu_seconds(pid)
        start = time.monotonic()
        GLib.timeout_add_seconds(300, Atspi.event_quit)
        # The press waits for no answer; the game starts at once.
        GLib.idle_add(lambda: act("push button", "OK") and False)
        Atspi.event_main()
        if "cpu" not in done:
            return 1
        print(f"{done['cpu'] - before:.6f} {time.monotonic() - start:.1f}")
        return 0
    return 2


# --- the driver ---

def play_pair(program, first):
    desktops = [Desktop("wayland"), Desktop("xcb")]
    try:

        def start():
            for d in desktops:
                d.game = subprocess.Popen([program], env=d.env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL)

        def up():
            # The seed is read while the main window is made, before it is up.
            if any(d.probe("up").returncode for d in desktops):
                raise RuntimeError("a program did not come up")

        def stop():
            for d in desktops:
                d.game.kill()
                d.game.wait()

        start_in_one_second(start, up, stop)
        for d in desktops:
            if d.probe("setup").returncode != 0:
                raise RuntimeError(f"{d.kind}: the setup failed")
        results = {}

        def press(d):
            out = d.probe("ok", str(d.game.pid))
            if out.returncode == 0:
                cpu, wall = out.stdout.split()
                results[d.kind] = float(cpu)
                results[d.kind + " wall"] = float(wall)

        order = desktops if first else list(reversed(desktops))
        run_together([lambda d=d: press(d) for d in order])
        if len(results) != 4:
            raise RuntimeError("a game did not end")
        return results
    finally:
        for d in desktops:
            d.close()


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--probe":
        return probe_main(sys.argv[2:])
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pairs", type=int, default=6)
    parser.add_argument("program")
    args = parser.parse_args()
    ratios = []
    for i in range(args.pairs):
        r = play_pair(os.path.abspath(args.program), first=i % 2 == 0)
        print(f"pair {i + 1}: program CPU on Wayland {r['wayland']:.3f} s, "
              f"on xcb {r['xcb']:.3f} s (walls {r['wayland wall']:.1f} s, "
              f"{r['xcb wall']:.1f} s)", flush=True)
        ratios.append(r["wayland"] / r["xcb"])
    print(f"Wayland / xcb, program CPU from OK to the winner, {args.pairs} pairs in one run "
          f"(min / median): {min(ratios):.3f} / {statistics.median(ratios):.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
