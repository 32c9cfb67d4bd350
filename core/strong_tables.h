// SPDX-License-Identifier: MIT
#pragma once
// The strong computer's mixed policy, as written by tools/solver. A seat's
// state is the call before the last p, the standing call c (0 for none) and,
// once it has thrown, its throw t; all are ranks 0..21.

#include <cstdint>

namespace vorlik::strong {

inline constexpr int kStateSide = 22;
// Every weight is a share of this.
inline constexpr int kWeightTotal = 1000;

// kDoubt[p][c]: the share of turns in which call c, made over p, is doubted.
extern const std::uint16_t kDoubt[kStateSide][kStateSide];

struct TCallWeight {
  std::uint8_t Rank;
  std::uint16_t Weight;
};
// The calls after a throw of t over c (made over p), in rank order, with
// weights summing to kWeightTotal: kCallWeights[kCallRun[i]] up to
// kCallWeights[kCallRun[i + 1]], i = (p * kStateSide + c) * kStateSide + t.
extern const std::uint16_t kCallRun[kStateSide * kStateSide * kStateSide + 1];
extern const TCallWeight kCallWeights[];

}  // namespace vorlik::strong
