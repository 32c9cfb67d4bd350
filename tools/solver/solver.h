// SPDX-License-Identifier: MIT
#pragma once
// One round at a table of two, three or four seats, solved by counterfactual
// regret minimisation, and the exact best response of one seat to the others
// playing a fixed policy. A seat decides on what it sees: the last three calls
// when it may doubt, the last two and its throw when it calls. Ranks are
// 1..21 and 0 is "no call"; the state (0, 0) is the round's start. The seat
// that loses the round's point is the one a challenge proves wrong; every
// other seat loses nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vorlik::solver {

inline constexpr int kRanks = 21;
inline constexpr int kSide = kRanks + 1;  // 0..21
inline constexpr int kMinSeats = 2;
inline constexpr int kMaxSeats = 4;

// The chance of throwing rank t: 2 in 36 for two different faces, 1 in 36 for a double.
double ThrowChance(int t);

// A mixed policy for one seat. Doubt(a, p, c): chance of doubting call c made
// over p, which was made over a; Blind(a, p, c, r): chance of then raising to
// r without throwing, the dice staying as they are; the rest of the time it
// throws. Call(p, c, t, r): chance of calling r over the standing call c
// (made over p) after a throw of t.
struct TPolicy {
  std::vector<double> doubt = std::vector<double>(kSide * kSide * kSide, 0.0);
  std::vector<double> blind = std::vector<double>(kSide * kSide * kSide * kSide, 0.0);
  std::vector<double> call = std::vector<double>(kSide * kSide * kSide * kSide, 0.0);
  double& Doubt(int a, int p, int c) { return doubt[(a * kSide + p) * kSide + c]; }
  double Doubt(int a, int p, int c) const { return doubt[(a * kSide + p) * kSide + c]; }
  double& Blind(int a, int p, int c, int r) {
    return blind[((a * kSide + p) * kSide + c) * kSide + r];
  }
  double Blind(int a, int p, int c, int r) const {
    return blind[((a * kSide + p) * kSide + c) * kSide + r];
  }
  // The chance of throwing when facing (a, p, c).
  double Throws(int a, int p, int c) const;
  double& Call(int p, int c, int t, int r) {
    return call[((p * kSide + c) * kSide + t) * kSide + r];
  }
  double Call(int p, int c, int t, int r) const {
    return call[((p * kSide + c) * kSide + t) * kSide + r];
  }
};

// Every state a seat can be asked to call from: the start (0, 0) and each
// pair p < c < 21 (p = 0: c opened the round).
bool IsCallerState(int p, int c);
// Every state a seat can face: the calls a, p, c so far, latest last, with
// 0 for calls the round has not had: 0 = a = p < c, or 0 = a < p < c, or a < p < c.
bool IsResponderState(int a, int p, int c);

// The standard computer player as a policy (it looks at the standing call only).
TPolicy StandardPolicy();

struct TSolveOptions {
  int seats = 2;
  int iterations = 4000;
  // Shares below this are dropped from the average policy and the rest scaled up.
  double threshold = 0.01;
  // Weight of rounds in which every other seat plays the standard computer's
  // policy; in the rest every seat plays the learner's own. 0 solves by
  // self-play alone.
  double standardShare = 0;
  // Whether the policy may raise without throwing.
  bool blind = false;
  // Share of the other seats' choices, in self-play, made at random, so that
  // the learner meets every state and answers each as well as it can.
  double tremble = 0;
};
// CFR+ for one seat, the others playing its current policy (or the standard
// one); deterministic.
TPolicy Solve(const TSolveOptions& options);

// A response of seat 0 to the other seats' policy learnt by CFR+ on the same
// states the policy sees, with or without raises without a throw: a check on
// policies that raise blind themselves, which BestResponse does not take.
TPolicy LearnedResponse(const TPolicy& others, int seats, int iterations, bool blind);

// Chance that seat 0 loses the round's point, by the seat that opens it, when
// seat i plays *policies[i]; the table has policies.size() seats.
std::vector<double> RoundLoss(const std::vector<const TPolicy*>& policies);

// Chance that the seat starting the round with policy first wins it against
// second, at a table of two.
double RoundWin(const TPolicy& first, const TPolicy& second);

// The best response of seat 0, which remembers the whole round, when every
// other seat plays a fixed policy that never raises without throwing; seat 0
// may, when blind (the dice then stay the seat's before).
struct TBestResponse {
  int seats = 2;
  // Chance of losing the round's point, by the seat that opens it (0: itself).
  std::vector<double> loseWhenOpening;
  double AverageLoss() const;
  // Facing call cur made over b, b over a: -1 doubt, 0 throw, r > 0 raise to
  // r without throwing.
  std::vector<int> act = std::vector<int>(kSide * kSide * kSide, 0);
  // After throwing t over cur (made over b): the rank to call.
  std::vector<int> call = std::vector<int>(kSide * kSide * kSide, 0);
  int Act(int a, int b, int cur) const { return act[(a * kSide + b) * kSide + cur]; }
  int Call(int b, int cur, int t) const { return call[(b * kSide + cur) * kSide + t]; }
};
TBestResponse BestResponse(const TPolicy& others, int seats, bool blind = true);

// The same against a policy that may raise blind: seat 0 then also tracks
// whose throw lies under the calls. The dice are the last throw's, and a
// blind raise tells nothing of them, so all that seat 0 needs to remember of
// the past is that throw: its own rank t, or the state (p, c) from which
// another seat threw and the call r it made.
struct TExactResponse {
  int seats = 2;
  std::vector<double> loseWhenOpening;
  double AverageLoss() const;
  // The dice under the calls: Thrown(p, c, r) by another seat, Own(t) by seat 0.
  static int Thrown(int p, int c, int r);
  static int Own(int t);
  // Facing (a, p, c) over the dice of throw e: -1 doubt, 0 throw, r > 0 raise
  // to r without throwing. After throwing t over c (made over p): the rank.
  int Act(int a, int p, int c, int e) const;
  int Call(int p, int c, int t) const { return call[(p * kSide + c) * kSide + t]; }
  std::vector<std::int8_t> act;
  std::vector<int> call = std::vector<int>(kSide * kSide * kSide, 0);
};
TExactResponse ExactResponse(const TPolicy& others, int seats);
// The same with a cost to seat 0 for each seat losing the point (by seat,
// from seat 0); loseWhenOpening is then the least expected cost.
TExactResponse ExactResponse(const TPolicy& others, int seats, const std::vector<double>& cost);
// The same with seat j playing *others[j] (others[0] is not read), the table
// having others.size() seats; act is then kept only if every other seat
// plays one policy.
TExactResponse ExactResponse(const std::vector<const TPolicy*>& others,
                             const std::vector<double>& cost);

// Seat 0's best chance of winning a whole game of seats seats from points
// each, against *bySeats[k] played with k seats in play, by the seat that
// opens the game: at every score the exact response to the round, each
// seat's losing the point valued by the game from the score it leaves. No
// strategy wins more.
std::vector<double> GameResponse(const std::vector<const TPolicy*>& bySeats, int seats,
                                 int points = 5);
// The same from a score (each seat's points, seat 0 first; 0: out of play).
std::vector<double> GameResponseFrom(const std::vector<const TPolicy*>& bySeats,
                                     const std::vector<int>& from);

// Policies by score for a table of three: at every score with all three in
// play, each seat's policy solved by SolveWithStakes, its stake in each
// seat's losing the point being the game it loses from the score that
// follows; games of two are played by the two-seat policy.
struct TScorePolicies {
  int points = 5;
  std::map<std::vector<int>, std::vector<TPolicy>> bySeat;  // by score: each seat's policy
};
TScorePolicies SolveByScore(const TPolicy& twoSeat, int points, int iterations, double tremble,
                            int threads);
// Seat 0's best chance of winning the whole game against them, by the seat that opens it.
std::vector<double> GameResponse(const TScorePolicies& policies, const TPolicy& twoSeat);

// CFR+ for a round of stakes.size() seats with a learner at each seat, all
// raising blind when they like, in self-play with a share tremble of the
// other seats' choices made at random. stakes[k][j]: seat k's cost of seat
// (k + j) % n losing the point. Returns each seat's average policy.
std::vector<TPolicy> SolveWithStakes(const std::vector<std::vector<double>>& stakes, int iterations,
                                     double threshold, double tremble);
// Seat k's expected cost when the seats play bySeat, by the seat that opens.
std::vector<double> StakeValues(const std::vector<TPolicy>& bySeat,
                                const std::vector<std::vector<double>>& stakes, int k);

// The best response without blind raises, written as a policy.
TPolicy BestResponsePolicy(const TPolicy& others, int seats);

// The policy in whole shares of total: doubt and blind raise weights by
// (a, p, c), together at most total, and call weights by (p, c, t, r), each
// state's summing to total.
struct TQuantised {
  int total = 1000;
  std::vector<int> doubt = std::vector<int>(kSide * kSide * kSide, 0);
  std::vector<int> blind = std::vector<int>(kSide * kSide * kSide * kSide, 0);
  std::vector<int> call = std::vector<int>(kSide * kSide * kSide * kSide, 0);
};
TQuantised Quantise(const TPolicy& policy, int total);
TPolicy FromQuantised(const TQuantised& q);

// The C++ source of the core's tables, one policy each, with more (further
// definitions) at the end.
std::string TablesSource(const std::vector<TQuantised>& tables, const std::string& header_comment,
                         const std::string& more);

}  // namespace vorlik::solver

namespace vorlik::solver {

// Score classes. A view is the points of the seats in play, from the seat
// concerned on, in the order of play (each 1..points). The scores with n
// seats in play are grouped in classes, each with one round solved with a
// learner at every seat, at the score of its representative; a seat at a
// score of the class plays the policy of the seat of that round it stands
// for, so that the seats at one score play one round's policies together.
using TView = std::vector<int>;
// The policy the seat whose view it is plays; views of two seats and more.
using TPolicyOf = std::function<const TPolicy*(const TView&)>;

// ((v[0] - 1) * points + v[1] - 1) * points + ... for a view of 1..points each.
int ViewIndex(const TView& view, int points);

struct TScoreClasses {
  int seats = 3;
  int points = 5;
  // By view index: the class, and the seat of its round the view's seat plays.
  std::vector<int> classOf;
  std::vector<int> roleOf;
  // By class: the representative score and the stakes of its round (see SolveWithStakes).
  std::vector<TView> representative;
  std::vector<std::vector<std::vector<double>>> stakes;
  // By class and seat of its round (Table): the policies.
  std::vector<TPolicy> policies;
  int Table(const TView& view) const;
};

struct TClassOptions {
  int seats = 3;
  int points = 5;
  // A score joins the first class, in the turn of its seats that fits best,
  // whose representative's stake shapes lie within radius (Euclidean).
  double radius = 0.1;
  int iterations = 1000;
  double threshold = 0.002;
  double tremble = 0.02;
  int threads = 1;
  // The policy as played, from the one solved (the core's precision, say);
  // the identity if unset.
  std::function<TPolicy(const TPolicy&)> played;
};
// Makes the classes of a table of o.seats, scores of fewer points first: at
// each score each seat's stakes are the game it loses, in self-play, from
// the score that follows each seat's losing the point, the seats playing
// their classes' policies there (fewer seats: fewer). A score whose stakes
// fit no class starts one, solved before the scores above it. given(t),
// when it holds a policy, is taken for table t instead of solving its class
// (all of the class's must be given).
TScoreClasses SolveClasses(const TClassOptions& o, const TPolicyOf& fewer,
                           const std::function<std::optional<TPolicy>(int)>& given = {});

// Seat 0's best chance of winning the whole game from a score (seat 0
// first, 0: out of play), by the seat that opens, against seats that play
// policyOf their view at every score: the exact response to each round,
// each seat's losing the point valued by the game it leaves. The scores of
// one total are answered on up to threads threads.
std::vector<double> GameResponseFrom(const TPolicyOf& policyOf, const std::vector<int>& from,
                                     int threads = 1);

}  // namespace vorlik::solver
