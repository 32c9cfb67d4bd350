// SPDX-License-Identifier: MIT
// The solver in tools/ and the tables it wrote into the core: the tables are
// its output for the shipped recipe, and its best response is really best.

#include "solver.h"

#include <gtest/gtest.h>

#include "core/strong_tables.h"
#include "strong_recipe.h"

namespace vorlik::solver {
namespace {

TPolicy CoreTables() {
  TPolicy pol;
  for (int p = 0; p < kSide; ++p)
    for (int c = 0; c < kSide; ++c) {
      pol.Challenge(p, c) = strong::kDoubt[p][c] / double{strong::kWeightTotal};
      for (int t = 1; t <= kRanks; ++t) {
        const int i = (p * strong::kStateSide + c) * strong::kStateSide + t;
        for (int k = strong::kCallRun[i]; k < strong::kCallRun[i + 1]; ++k)
          pol.Call(p, c, t, strong::kCallWeights[k].Rank) =
              strong::kCallWeights[k].Weight / double{strong::kWeightTotal};
      }
    }
  return pol;
}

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
  const TPolicy tables = CoreTables();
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

}  // namespace
}  // namespace vorlik::solver
