// SPDX-License-Identifier: MIT
#pragma once
// The core's shipped strong tables read back as a solver policy, for the
// tests and benchmarks that weigh what the program plays. Needs core/ on the
// include path.

#include "core/strong_tables.h"
#include "solver.h"

namespace vorlik::solver {

// The policy the core plays with seats in play, 2..4.
inline TPolicy PolicyOfCoreTables(int seats) {
  static_assert(strong::kStateSide == kSide);
  static_assert(strong::kFewestSeats == kMinSeats);
  static_assert(strong::kTableSizes == kMaxSeats - kMinSeats + 1);
  const int k = seats - strong::kFewestSeats;
  constexpr double kTotal = strong::kWeightTotal;
  TPolicy pol;
  for (int a = 0; a < kSide; ++a)
    for (int p = 0; p < kSide; ++p)
      for (int c = 0; c < kSide; ++c) {
        pol.Doubt(a, p, c) = strong::kDoubt[k][a][p][c] / kTotal;
        const int i = (a * kSide + p) * kSide + c;
        for (auto w = strong::kBlindRun[k][i]; w < strong::kBlindRun[k][i + 1]; ++w)
          pol.Blind(a, p, c, strong::kCallWeights[w].Rank) =
              strong::kCallWeights[w].Weight / kTotal;
      }
  for (int p = 0; p < kSide; ++p)
    for (int c = 0; c < kSide; ++c)
      for (int t = 1; t <= kRanks; ++t) {
        const int i = (p * kSide + c) * kSide + t;
        for (auto w = strong::kCallRun[k][i]; w < strong::kCallRun[k][i + 1]; ++w)
          pol.Call(p, c, t, strong::kCallWeights[w].Rank) = strong::kCallWeights[w].Weight / kTotal;
      }
  return pol;
}

}  // namespace vorlik::solver
