// SPDX-License-Identifier: MIT
#pragma once
// The strong computer's mixed policies, as written by tools/solver: one for
// two seats in play, and at three and four one for each class of scores and
// seat of its round. A seat facing a call sees the last three calls a, p, c
// (0 for those the round has not had); a seat calling sees the standing call
// c, the call p before it (0 for none) and its throw t. All are ranks 0..21.

#include <cstdint>

namespace vorlik::strong {

inline constexpr int kStateSide = 22;
// Every weight is a share of this.
inline constexpr int kWeightTotal = 1000;
// The points a seat starts a game with: a score is read as up to this many.
inline constexpr int kPoints = 5;

// The number of policies; policy 0 is played with two seats in play.
extern const int kTables;
// The policy played with three seats in play, by the points of the seat to
// move, the seat after it and the one after that (1..kPoints each, as
// digits of kPoints from 1: ((own - 1) * kPoints + next - 1) * kPoints +
// after - 1); and with four, by four such points.
extern const std::uint16_t kThreeSeatTable[kPoints * kPoints * kPoints];
extern const std::uint16_t kFourSeatTable[kPoints * kPoints * kPoints * kPoints];

// The states a seat can face, (a, p, c), and call from, (p, c), numbered
// 0, 1, ... in rank order, -1 for the others: kFacing[(a * kStateSide + p) *
// kStateSide + c] and kCalling[p * kStateSide + c].
inline constexpr int kFacingStates = 1561;
inline constexpr int kCallingStates = 211;
inline constexpr int kRanks = 21;  // ranks 1..21
extern const std::int16_t kFacing[kStateSide * kStateSide * kStateSide];
extern const std::int16_t kCalling[kStateSide * kStateSide];

// kDoubt[k][s]: the share of turns in which policy k doubts when facing state s.
extern const std::uint16_t kDoubt[][kFacingStates];
// A weight is rank * kRankUnit + share: kWeights[kFirstWeight[k] + i] for
// the runs i of policy k. Facing state s, the raises without a throw, in
// rank order, are the run from kBlindRun[k][s] up to kBlindRun[k][s + 1];
// with the doubt they sum to at most kWeightTotal and the rest of the turns
// throw. After a throw of t from calling state s, the calls, in rank order,
// summing to kWeightTotal, are the run from kCallRun[k][s * kRanks + t - 1]
// up to the next.
inline constexpr int kRankUnit = 1024;
extern const std::uint32_t kFirstWeight[];
extern const std::uint16_t kBlindRun[][kFacingStates + 1];
extern const std::uint16_t kCallRun[][kCallingStates * kRanks + 1];
extern const std::uint16_t kWeights[];
// By policy: the solver's digest of its weights, which the tests check.
extern const std::uint32_t kDigest[];

}  // namespace vorlik::strong
