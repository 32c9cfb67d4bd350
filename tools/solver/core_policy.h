// SPDX-License-Identifier: MIT
#pragma once
// The core's shipped strong tables read back as a solver policy, for the
// tests and benchmarks that weigh what the program plays. Needs core/ on the
// include path.

#include "core/strong.h"
#include "core/strong_tables.h"
#include "solver.h"

namespace vorlik::solver {

// The policy the core plays from a view (the points of the seats in play,
// from the seat to move on): the index of its table.
inline int CoreTableOf(const TView& view) {
  return StrongTable(view.data(), static_cast<int>(view.size()));
}

// The core's policy k in the solver's whole shares.
inline TQuantised QuantisedOfCoreTable(int k) {
  static_assert(strong::kStateSide == kSide && strong::kRanks == kRanks);
  TQuantised q;
  q.total = strong::kWeightTotal;
  const std::uint16_t* weights = strong::kWeights + strong::kFirstWeight[k];
  auto add = [&](std::vector<int>& into, int i, int from, int to) {
    for (int w = from; w < to; ++w)
      into[i * kSide + weights[w] / strong::kRankUnit] = weights[w] % strong::kRankUnit;
  };
  for (int i = 0; i < kSide * kSide * kSide; ++i) {
    const int s = strong::kFacing[i];
    if (s < 0) continue;
    q.doubt[i] = strong::kDoubt[k][s];
    add(q.blind, i, strong::kBlindRun[k][s], strong::kBlindRun[k][s + 1]);
  }
  for (int pc = 0; pc < kSide * kSide; ++pc) {
    const int s = strong::kCalling[pc];
    if (s < 0) continue;
    for (int t = 1; t <= kRanks; ++t) {
      const int run = s * kRanks + t - 1;
      add(q.call, pc * kSide + t, strong::kCallRun[k][run], strong::kCallRun[k][run + 1]);
    }
  }
  return q;
}

// The core's policy k as a solver policy.
inline TPolicy PolicyOfCoreTable(int k) {
  return FromQuantised(QuantisedOfCoreTable(k));
}

// The same for every table, and the lookup by view over them.
struct TCorePolicies {
  std::vector<TPolicy> tables;
  TCorePolicies() {
    for (int k = 0; k < strong::kTables; ++k) tables.push_back(PolicyOfCoreTable(k));
  }
  TPolicyOf PolicyOf() const {
    return [this](const TView& v) { return &tables[CoreTableOf(v)]; };
  }
  // The policy played at the start of a game of seats seats.
  const TPolicy& Opening(int seats) const {
    return tables[CoreTableOf(TView(seats, strong::kPoints))];
  }
};

}  // namespace vorlik::solver
