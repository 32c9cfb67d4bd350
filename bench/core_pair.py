#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Four-seat computer games a second, two builds of core_bench side by side.

Runs NEW and OLD core_bench in turn (NEW OLD NEW OLD ..., the first of each
pair alternating), each measuring whole four-seat games of computer seats
with a clock that never waits and no window, and prints the ratio of their
games a second, pair by pair, then min and median. OLD is core_bench built
from an older commit, for example in a worktree of its own:

    git worktree add --detach ../old 6a684ae
    cmake -S ../old -B ../old/build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVORLIK_GUI=OFF -DVORLIK_BENCH=ON -DVORLIK_TESTS=OFF
    cmake --build ../old/build --target core_bench
    bench/core_pair.py build/bench/core_bench ../old/build/bench/core_bench
"""

import argparse
import json
import statistics
import subprocess


def games_per_second(program, min_time):
    out = subprocess.run(
        [program, "--benchmark_filter=BM_ComputerGame/seats:4$",
         f"--benchmark_min_time={min_time}", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    runs = json.loads(out)["benchmarks"]
    if len(runs) != 1:
        raise SystemExit(f"{program}: expected one four-seat benchmark, got {len(runs)}")
    return runs[0]["items_per_second"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("new")
    parser.add_argument("old")
    parser.add_argument("--pairs", type=int, default=10)
    parser.add_argument("--min-time", type=float, default=0.5,
                        help="seconds each side measures per pair")
    args = parser.parse_args()
    ratios = []
    for i in range(args.pairs):
        if i % 2 == 0:
            new = games_per_second(args.new, args.min_time)
            old = games_per_second(args.old, args.min_time)
        else:
            old = games_per_second(args.old, args.min_time)
            new = games_per_second(args.new, args.min_time)
        ratios.append(new / old)
        print(f"pair {i + 1}: {new:,.0f} against {old:,.0f} games/s, {new / old:.2f}x")
    print(f"four-seat games a second, new / old: {min(ratios):.2f}x min, "
          f"{statistics.median(ratios):.2f}x median, {args.pairs} pairs")


if __name__ == "__main__":
    main()
