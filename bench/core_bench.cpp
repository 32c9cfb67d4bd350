// SPDX-License-Identifier: MIT
// Whole all-computer games per second, with a clock that never waits and no window.

#include <benchmark/benchmark.h>

#include "core/calls.h"
#include "core/clock.h"
#include "core/round.h"
#include "core/table.h"
#include "core/window_ops.h"

namespace {

using namespace vorlik;

// Each nap is a second gone, so the reveals cost nothing.
class TInstantClock final : public TClock {
 public:
  std::int64_t NowSeconds() override { return now_; }
  void Nap() override { ++now_; }

 private:
  std::int64_t now_ = 1;
};

void BM_ComputerGame(benchmark::State& state) {
  const int seats = static_cast<int>(state.range(0));
  TInstantClock clock;
  SetClock(&clock);
  SetWindowOps(nullptr);
  SetRandomSource(nullptr);
  SeedRandom();
  std::int64_t unfinished = 0;
  for (auto _ : state) {
    Table = TTableState{};
    for (int i = 0; i < seats; ++i) Table.Kind[i] = skCpu;
    Table.Running = true;
    StartGame();
    unfinished += Table.Running ? 1 : 0;
  }
  if (unfinished != 0) state.SkipWithError("a game did not end");
  state.SetItemsProcessed(state.iterations());
  SetClock(nullptr);
  Table = TTableState{};
}

BENCHMARK(BM_ComputerGame)->Arg(2)->Arg(4)->ArgName("seats");

}  // namespace

BENCHMARK_MAIN();
