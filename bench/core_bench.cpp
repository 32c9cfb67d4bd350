// SPDX-License-Identifier: MIT
// Whole all-computer games per second, with a clock that never waits and no
// window, and the same games beside their floor: as many random draws and
// rank lookups as the games make, and nothing else.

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

// Counts the draws the games make, drawing what the standard generator would.
class TCountingRandom final : public TRandomSource {
 public:
  void Seed(std::uint32_t seed) override { generator_.seed(seed); }
  std::uint32_t Next() override {
    ++draws;
    return static_cast<std::uint32_t>(generator_() & 0x7fffffffu);
  }
  std::int64_t draws = 0;

 private:
  std::mt19937 generator_;
};

// The draws of a game and its lookups alone: draws of the moduli a turn uses
// (the computer's doubt, two dice, two places each), one rank lookup for two
// dice. The result is kept so that nothing is left out.
int FloorOfDraws(std::int64_t draws) {
  int sum = 0;
  std::int64_t left = draws;
  while (left >= 7) {
    sum += RandomBelow(20);
    const int a = RandomBelow(6) + 1;
    const int b = RandomBelow(6) + 1;
    sum += RankOfDice(a, b) + ValueOfRank(RankOfDice(a, b));
    sum += RandomBelow(420) + RandomBelow(180) + RandomBelow(420) + RandomBelow(180);
    left -= 7;
  }
  for (; left > 0; --left) sum += RandomBelow(8);
  return sum;
}

// Four-seat games and their floor in turn, batch by batch (ABAB...): the
// ratio of their times per round, min and median.
void BM_FourSeatGameVsFloor(benchmark::State& state) {
  TInstantClock clock;
  SetClock(&clock);
  SetWindowOps(nullptr);
  constexpr int kBatch = 2000;
  // The draws of the batch's games, counted once on the same games.
  TCountingRandom counting;
  SetRandomSource(&counting);
  SeedRandom();
  for (int i = 0; i < kBatch; ++i) PlayGame(4);
  const std::int64_t drawsPerGame = counting.draws / kBatch;
  SetRandomSource(nullptr);

  using steady = std::chrono::steady_clock;
  std::vector<double> ratios;
  std::int64_t unfinished = 0;
  for (auto _ : state) {
    SeedRandom();
    const auto t0 = steady::now();
    for (int i = 0; i < kBatch; ++i) unfinished += PlayGame(4) ? 0 : 1;
    const auto t1 = steady::now();
    for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(FloorOfDraws(drawsPerGame));
    const auto t2 = steady::now();
    const double game = std::chrono::duration<double>(t1 - t0).count();
    const double floor = std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(game / kBatch);
    if (floor > 0) ratios.push_back(game / floor);
  }
  if (unfinished != 0) state.SkipWithError("a game did not end");
  std::sort(ratios.begin(), ratios.end());
  state.counters["draws_per_game"] = static_cast<double>(drawsPerGame);
  if (!ratios.empty()) {
    state.counters["ratio_min"] = ratios.front();
    state.counters["ratio_median"] = ratios[ratios.size() / 2];
  }
  SetClock(nullptr);
  Table = TTableState{};
}
BENCHMARK(BM_FourSeatGameVsFloor)->UseManualTime()->Iterations(30)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
