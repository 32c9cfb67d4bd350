// SPDX-License-Identifier: MIT
#pragma once
// One round of two seats, solved by counterfactual regret minimisation, and the
// exact best response to a fixed policy. A seat decides on what it sees: the
// call before the last, the standing call and, once it has thrown, its throw.
// Ranks are 1..21 and 0 is "no call"; the state (0, 0) is the round's start.

#include <cstdint>
#include <string>
#include <vector>

namespace vorlik::solver {

inline constexpr int kRanks = 21;
inline constexpr int kSide = kRanks + 1;  // 0..21

// The chance of throwing rank t: 2 in 36 for two different faces, 1 in 36 for a double.
double ThrowChance(int t);

// A mixed policy for one seat. Challenge(p, c): chance of doubting call c made
// over call p. Call(p, c, t, r): chance of calling r over the standing call c
// (made over p) after a throw of t. A seat never raises without throwing.
struct TPolicy {
  std::vector<double> challenge = std::vector<double>(kSide * kSide, 0.0);
  std::vector<double> call = std::vector<double>(kSide * kSide * kSide * kSide, 0.0);
  double& Challenge(int p, int c) { return challenge[p * kSide + c]; }
  double Challenge(int p, int c) const { return challenge[p * kSide + c]; }
  double& Call(int p, int c, int t, int r) {
    return call[((p * kSide + c) * kSide + t) * kSide + r];
  }
  double Call(int p, int c, int t, int r) const {
    return call[((p * kSide + c) * kSide + t) * kSide + r];
  }
};

// Every state a seat can be asked to call from: the start (0, 0) and each
// pair p < c < 21.
bool IsCallerState(int p, int c);
// Every state a seat can face: p < c, 1 <= c <= 21.
bool IsResponderState(int p, int c);

// The standard computer player as a policy (it looks at the standing call only).
TPolicy StandardPolicy();

struct TSolveOptions {
  int iterations = 4000;
  // Shares below this are dropped from the average policy and the rest scaled up.
  double threshold = 0.01;
  // Share of rounds in which the opponent is taken to play the standard
  // computer's policy; 0 solves for an equilibrium.
  double standardShare = 0;
};
// CFR+ for one seat against that opponent; deterministic.
TPolicy Solve(const TSolveOptions& options);

// The best response of a seat that remembers the whole round to a fixed policy,
// with raises without a throw allowed (the dice then stay the other seat's).
struct TBestResponse {
  double whenStarting = 0;    // chance of winning the round it starts
  double whenResponding = 0;  // chance of winning a round the policy starts
  double Average() const { return (whenStarting + whenResponding) / 2; }
  // Facing call cur made from the policy's state (a, b): -1 doubt, 0 throw,
  // r > 0 raise to r without throwing.
  std::vector<int> act = std::vector<int>(kSide * kSide * kSide, 0);
  // After throwing t over standing call c: the rank to call.
  std::vector<int> call = std::vector<int>(kSide * kSide, 0);
  int Act(int a, int b, int cur) const { return act[(a * kSide + b) * kSide + cur]; }
  int Call(int c, int t) const { return call[c * kSide + t]; }
};
TBestResponse BestResponse(const TPolicy& policy);

// The best response restricted to what the policy itself sees and does:
// never raising without a throw. Its values and its policy.
TPolicy BestResponsePolicy(const TPolicy& policy, double* whenStarting, double* whenResponding);

// Chance that the seat starting the round with policy first wins it against second.
double RoundWin(const TPolicy& first, const TPolicy& second);

// The policy in whole shares of total: challenge weights by (p, c) and call
// weights by (p, c, t, r), each state's call weights summing to total.
struct TQuantised {
  int total = 1000;
  std::vector<int> challenge = std::vector<int>(kSide * kSide, 0);
  std::vector<int> call = std::vector<int>(kSide * kSide * kSide * kSide, 0);
};
TQuantised Quantise(const TPolicy& policy, int total);
TPolicy FromQuantised(const TQuantised& q);

// The C++ source of the core's tables for q.
std::string TablesSource(const TQuantised& q, const std::string& header_comment);

}  // namespace vorlik::solver
