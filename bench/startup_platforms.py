#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up and memory of the game on Wayland beside X11, in one run.

Starts bench's startup_probe (the main window and dialogs, made as the
program makes them, to the first completed paint) under weston's headless
backend and under Xvfb in turn, ABAB..., and prints min and median of the
ratio of their wall times and of the difference of their peak resident
sizes.

    bench/startup_platforms.py [--runs N] build/bench/startup_probe

Needs weston and Xvfb (see build.sh).
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_fd,),
                            stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        return xvfb, {"DISPLAY": ":" + f.readline().strip(), "QT_QPA_PLATFORM": "xcb"}


def start_weston(runtime):
    weston = subprocess.Popen(["weston", "--backend=headless-backend.so", "--socket=wayland-bench",
                               "--no-config", "--width=1024", "--height=768", "--use-pixman"],
                              env=dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="",
                                       DISPLAY=""),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 20
    while not os.path.exists(os.path.join(runtime, "wayland-bench")):
        if time.monotonic() > deadline:
            raise RuntimeError("weston did not start")
        time.sleep(0.05)
    return weston, {"WAYLAND_DISPLAY": "wayland-bench", "QT_QPA_PLATFORM": "wayland",
                    "DISPLAY": ""}


def probe(program, runtime, extra):
    """Wall seconds to the first completed paint and peak resident KiB of one
    start. The probe tells the moment on the same monotonic clock, so what it
    does on closing does not count."""
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, **extra)
    start = time.monotonic_ns()
    out = subprocess.run([program], env=env, capture_output=True, text=True,
                         timeout=60, check=True).stdout
    kib, painted = out.split()[:2]
    return (int(painted) - start) / 1e9, float(kib)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("probe")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        xvfb, x_env = start_xvfb()
        weston, w_env = start_weston(runtime)
        try:
            ratios, extra_mib = [], []
            for _ in range(args.runs):
                w_time, w_kib = probe(args.probe, runtime, w_env)
                x_time, x_kib = probe(args.probe, runtime, x_env)
                ratios.append(w_time / x_time)
                extra_mib.append((w_kib - x_kib) / 1024)
        finally:
            for p in (xvfb, weston):
                p.terminate()
                p.wait()
    print(f"Wayland (weston headless) / xcb (Xvfb), {args.runs} pairs in one run (min / median):")
    print(f"  start-up to first paint  {min(ratios):.2f}x / {statistics.median(ratios):.2f}x")
    print(f"  peak memory, Wayland - xcb  {min(extra_mib):+.2f} / "
          f"{statistics.median(extra_mib):+.2f} MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
