// SPDX-License-Identifier: MIT
#pragma once
// The core's shipped strong tables read back as a solver policy, for the
// tests and benchmarks that weigh what the program plays. Needs core/ on the
// include path.

#include "core/strong_tables.h"
#include "solver.h"

namespace vorlik::solver {

inline TPolicy PolicyOfCoreTables() {
  static_assert(strong::kStateSide == kSide);
  TPolicy pol;
  for (int p = 0; p < kSide; ++p)
    for (int c = 0; c < kSide; ++c) {
      pol.Challenge(p, c) = strong::kDoubt[p][c] / double{strong::kWeightTotal};
      for (int t = 1; t <= kRanks; ++t) {
        const int i = (p * kSide + c) * kSide + t;
        for (int k = strong::kCallRun[i]; k < strong::kCallRun[i + 1]; ++k)
          pol.Call(p, c, t, strong::kCallWeights[k].Rank) =
              strong::kCallWeights[k].Weight / double{strong::kWeightTotal};
      }
    }
  return pol;
}

}  // namespace vorlik::solver
