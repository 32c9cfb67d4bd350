#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""build.sh's own behaviour, with stand-ins for the package manager, CMake and
ctest so that nothing is installed or built: every stage of a test run runs
even when one fails, the run then fails naming those that failed; without
sudo, a user who lacks a package is told which and how to install it.

Usage: build_sh.py SOURCE_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

failures = []


def check(ok, what, output):
    if not ok:
        failures.append(f"{what}\n--- output ---\n{output}")


def stand_ins(bin_dir, log, missing="", failing_dir=""):
    """A PATH of stand-ins that write each call to log, and the few real
    tools build.sh needs; no sudo among them."""
    scripts = {
        # Installed unless named in missing.
        "dpkg-query": f'for p in "$@"; do last=$p; done\n'
                      f'case " {missing} " in *" $last "*) exit 1;; esac\n'
                      f'echo "install ok installed"',
        "id": 'echo 1000',
        "apt-get": f'echo "apt-get $*" >> {log}; exit 1',
        "cmake": f'echo "cmake $*" >> {log}',
        # Fails for the build folder named in failing_dir.
        "ctest": f'echo "ctest $*" >> {log}\n'
                 f'[ "$2" = "{failing_dir}" ] && exit 8\nexit 0',
    }
    for name, body in scripts.items():
        path = bin_dir / name
        path.write_text("#!/bin/sh\n" + body + "\n")
        path.chmod(0o755)
    for tool in ("dirname", "grep", "nproc", "stat", "cat", "sleep"):
        real = shutil.which(tool, path="/usr/bin:/bin")
        (bin_dir / tool).symlink_to(real)


def run(source, work, **kwargs):
    """Runs a copy of build.sh test in work with the stand-ins; returns the
    exit status, its output and the log of the stand-ins' calls."""
    bin_dir = work / "bin"
    bin_dir.mkdir()
    log = work / "calls"
    log.touch()
    stand_ins(bin_dir, log, **kwargs)
    shutil.copy(source / "build.sh", work / "build.sh")
    done = subprocess.run(["/bin/bash", str(work / "build.sh"), "test"],
                          env={"PATH": str(bin_dir), "HOME": str(work)},
                          capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout + done.stderr, log.read_text()


def main():
    source = Path(sys.argv[1]).resolve()

    with tempfile.TemporaryDirectory() as tmp:
        rc, out, calls = run(source, Path(tmp), failing_dir="build")
        check(rc != 0, "a failed stage fails the run", out)
        for later in ("build-core", "build-sanitize"):
            check(f"ctest --test-dir {later}" in calls,
                  f"the stage of {later} runs after the first stage failed", out + calls)
        failed = out.split("these stages failed:")[-1]
        check("these stages failed:" in out and "main build and suites" in failed,
              "the failed stage is named at the end", out)
        check("core without Qt" not in failed and "sanitizer build" not in failed,
              "only the failed stage is named", out)

    with tempfile.TemporaryDirectory() as tmp:
        rc, out, calls = run(source, Path(tmp), missing="xdotool")
        check(rc != 0, "a package that cannot be installed fails the run", out)
        check("missing: xdotool" in out and "apt-get install xdotool" in out
              and "root" in out, "without sudo the missing package and the command are named",
              out)
        check("apt-get" not in calls and "cmake" not in calls,
              "without sudo nothing is tried and nothing built", out + calls)

    if failures:
        print("\n\n".join(failures), file=sys.stderr)
        sys.exit(1)
    print("build.sh: stages and installs as they should be")


if __name__ == "__main__":
    main()
