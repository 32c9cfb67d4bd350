// SPDX-License-Identifier: MIT
// The solver in tools/ and the tables it wrote into the core: the tables are
// its output for the shipped recipe, and its best response is really best.

#include "solver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/fake_seams.h"
#include "core/round.h"
#include "core/strong.h"
#include "core/strong_tables.h"
#include "core/table.h"
#include "core/window_ops.h"
#include "core_policy.h"
#include "strong_recipe.h"

namespace vorlik::solver {
namespace {

// Re-runs the whole recipe (a few seconds): regenerate the tables with
// "cmake --build build --target strong_tables" when the solver or recipe changes.
TEST(StrongTables, AreTheSolversOutputForTheShippedRecipe) {
  const TQuantised q = Quantise(Shipped(kShippedRecipe), strong::kWeightTotal);
  int differing = 0;
  for (int p = 0; p < kSide; ++p)
    for (int c = 0; c < kSide; ++c) {
      if (IsResponderState(p, c) && q.challenge[p * kSide + c] != strong::kDoubt[p][c]) {
        ADD_FAILURE() << "doubt of " << c << " over " << p;
        ++differing;
      }
      for (int t = 1; c < kRanks && t <= kRanks; ++t) {
        const int i = (p * kSide + c) * kSide + t;
        int k = strong::kCallRun[i];
        for (int r = 1; r <= kRanks; ++r) {
          const int want = IsCallerState(p, c) ? q.call[i * kSide + r] : 0;
          int have = 0;
          if (k < strong::kCallRun[i + 1] && strong::kCallWeights[k].Rank == r)
            have = strong::kCallWeights[k++].Weight;
          if (want != have) ++differing;
        }
        EXPECT_EQ(k, strong::kCallRun[i + 1]);
      }
    }
  EXPECT_EQ(differing, 0);
}

// Against a fixed policy no other policy wins a round more often than the
// best response does, starting or responding; and without raising blind the
// best response's value is what its own policy scores in play.
TEST(BestResponse, BeatsEveryOtherPolicyAndAgreesWithPlay) {
  TPolicy uniformPolicy;
  for (int p = 0; p < kSide; ++p)
    for (int c = 0; c < kSide; ++c) {
      if (IsResponderState(p, c)) uniformPolicy.Challenge(p, c) = c == kRanks ? 1 : 0.5;
      if (!IsCallerState(p, c)) continue;
      for (int t = 1; t <= kRanks; ++t)
        for (int r = c + 1; r <= kRanks; ++r) uniformPolicy.Call(p, c, t, r) = 1.0 / (kRanks - c);
    }
  const TPolicy& uniform = uniformPolicy;
  const TPolicy standard = StandardPolicy();
  const TPolicy tables = PolicyOfCoreTables();
  for (const TPolicy* against : {&standard, &tables}) {
    const TBestResponse best = BestResponse(*against);
    double starting = 0, responding = 0;
    const TPolicy exploitPolicy = BestResponsePolicy(*against, &starting, &responding);
    const TPolicy& exploit = exploitPolicy;
    EXPECT_GE(best.whenStarting, starting - 1e-12);
    EXPECT_GE(best.whenResponding, responding - 1e-12);
    for (const TPolicy* other : {&standard, &tables, &uniform, &exploit}) {
      EXPECT_GE(starting, RoundWin(*other, *against) - 1e-9);
      EXPECT_GE(responding, 1 - RoundWin(*against, *other) - 1e-9);
    }
    if (against == &standard) {
      // The standard player looks at the standing call only, so the best
      // response fits the same states and its policy plays to its value.
      EXPECT_NEAR(RoundWin(exploit, standard), starting, 1e-9);
      EXPECT_NEAR(1 - RoundWin(standard, exploit), responding, 1e-9);
    }
  }
  // The solved tables give the best response far less than the standard player does.
  EXPECT_LT(BestResponse(tables).Average() + 0.1, BestResponse(standard).Average());
}

// Learns who opened each round and who lost it from what the core draws:
// the scoreboard is drawn after each call, the message after each challenge.
class TRoundWindow final : public TWindowOps {
 public:
  void SetButtonEnabled(int, bool) override {}
  void DrawTable() override {}
  void DrawScoreboard() override {
    if (CallBeforeLast() == 0) opener = 1 - Table.Current;  // two seats
  }
  void FillGreen(int, int, int, int) override {}
  void InvalidateWindow() override {}
  void StartChallengeMessage(bool, int loser) override {
    ++rounds[opener];
    wins[opener] += loser != opener ? 1 : 0;
  }
  void ShowWarning(const std::string&) override {}
  void ShowWinner(const std::string&) override {}

  int opener = 0;
  long rounds[2] = {0, 0};  // by the seat that opened
  long wins[2] = {0, 0};    // rounds its opener won
};

// In the core's own games the strong computer wins the rounds it opens, and
// those it answers, as often as the solver says its tables do.
TEST(StrongTables, PlayInTheCoreAsTheSolverReckons) {
  TRoundWindow window;
  vorlik::test::TNeverWaitingClock clock(77);
  SetClock(&clock);
  SetWindowOps(&window);
  SetRandomSource(nullptr);
  SeedRandom();
  SetStrongSeats(1u);  // seat 0 strong, seat 1 standard
  for (int game = 0; game < 6000; ++game) {
    Table = TTableState{};
    Table.Kind[0] = Table.Kind[1] = skCpu;
    Table.Running = true;
    StartGame();
    ASSERT_FALSE(Table.Running);
  }
  SetStrongSeats(0);
  SetWindowOps(nullptr);
  SetClock(nullptr);
  Table = TTableState{};

  const TPolicy tables = PolicyOfCoreTables();
  const TPolicy standard = StandardPolicy();
  const double expected[2] = {RoundWin(tables, standard), RoundWin(standard, tables)};
  for (int seat = 0; seat < 2; ++seat) {
    const double n = static_cast<double>(window.rounds[seat]);
    ASSERT_GT(n, 10000);
    const double won = static_cast<double>(window.wins[seat]) / n;
    const double sigma = std::sqrt(expected[seat] * (1 - expected[seat]) / n);
    EXPECT_NEAR(won, expected[seat], 4 * sigma) << "rounds opened by seat " << seat;
  }
}

}  // namespace
}  // namespace vorlik::solver
