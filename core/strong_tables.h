// SPDX-License-Identifier: MIT
#pragma once
// The strong computer's mixed policies, one for each count of seats in play,
// as written by tools/solver. A seat facing a call sees the last three calls
// a, p, c (0 for those the round has not had); a seat calling sees the
// standing call c, the call p before it (0 for none) and its throw t. All
// are ranks 0..21.

#include <cstdint>

namespace vorlik::strong {

inline constexpr int kStateSide = 22;
// Tables for 2, 3 and 4 seats in play, in that order.
inline constexpr int kFewestSeats = 2;
inline constexpr int kTableSizes = 3;
// Every weight is a share of this.
inline constexpr int kWeightTotal = 1000;

// kDoubt[k][a][p][c]: the share of turns in which call c, made over p, made
// over a, is doubted with k + kFewestSeats seats in play.
extern const std::uint16_t kDoubt[kTableSizes][kStateSide][kStateSide][kStateSide];

struct TCallWeight {
  std::uint8_t Rank;
  std::uint16_t Weight;
};
// The raises without a throw facing (a, p, c), in rank order: kCallWeights
// [kBlindRun[k][i]] up to kCallWeights[kBlindRun[k][i + 1]], i = (a *
// kStateSide + p) * kStateSide + c. With the doubt they sum to at most
// kWeightTotal; the rest of the turns throw.
extern const std::uint32_t kBlindRun[kTableSizes][kStateSide * kStateSide * kStateSide + 1];
// The calls after a throw of t over c (made over p), in rank order, with
// weights summing to kWeightTotal: kCallWeights[kCallRun[k][i]] up to
// kCallWeights[kCallRun[k][i + 1]], i = (p * kStateSide + c) * kStateSide + t.
extern const std::uint32_t kCallRun[kTableSizes][kStateSide * kStateSide * kStateSide + 1];
extern const TCallWeight kCallWeights[];

}  // namespace vorlik::strong
