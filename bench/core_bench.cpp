// SPDX-License-Identifier: MIT
// Whole all-computer games per second, with a clock that never waits and no
// window. bench/core_pair.py sets two builds of it side by side.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "core/calls.h"
#include "core/clock.h"
#include "core/round.h"
#include "core/table.h"
#include "core/window_ops.h"
#include "instant_clock.h"

namespace {

using namespace vorlik;
using bench::TInstantClock;

// One game of computer seats from the table's start; false if it did not end.
bool PlayGame(int seats) {
  Table = TTableState{};
  for (int i = 0; i < seats; ++i) Table.Kind[i] = skCpu;
  Table.Running = true;
  StartGame();
  return !Table.Running;
}

void BM_ComputerGame(benchmark::State& state) {
  const int seats = static_cast<int>(state.range(0));
  TInstantClock clock;
  SetClock(&clock);
  SetWindowOps(nullptr);
  SetRandomSource(nullptr);
  SeedRandom();
  std::int64_t unfinished = 0;
  for (auto _ : state) unfinished += PlayGame(seats) ? 0 : 1;
  if (unfinished != 0) state.SkipWithError("a game did not end");
  state.SetItemsProcessed(state.iterations());
  SetClock(nullptr);
  Table = TTableState{};
}
BENCHMARK(BM_ComputerGame)->Arg(2)->Arg(4)->ArgName("seats");

}  // namespace

BENCHMARK_MAIN();
