// SPDX-License-Identifier: MIT
// The solver in tools/ and the tables it wrote into the core: the tables are
// its output for the shipped recipes, its best response is really best, the
// policies leave a lone player no more than a fair share of rounds, the core
// plays them as the solver reckons, and the solver's standard computer is
// the core's.

#include "solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "common/fake_seams.h"
#include "core/calls.h"
#include "core/computer.h"
#include "core/round.h"
#include "core/strong.h"
#include "core/strong_tables.h"
#include "core/table.h"
#include "core/window_ops.h"
#include "core_policy.h"
#include "strong_recipe.h"

namespace vorlik::solver {
namespace {

// Re-runs every one-round recipe, makes the score classes from them and
// re-solves the classes of the opening scores of three and four seats
// (about a minute); the other classes' tables are taken as the core holds
// them and checked by the digest the solver wrote. Regenerate the tables
// with "cmake --build build --target strong_tables" when the solver or a
// recipe changes.
TEST(StrongTables, AreTheSolversOutputForTheShippedRecipe) {
  const TView opening3(3, kGamePoints), opening4(4, kGamePoints);
  // A class's tables are its seats' in a row; the four-seat ones follow the three-seat ones.
  const int three = *std::min_element(std::begin(strong::kThreeSeatTable),
                                      std::end(strong::kThreeSeatTable)),
            four = *std::min_element(std::begin(strong::kFourSeatTable),
                                     std::end(strong::kFourSeatTable));
  const int first3 = three + (CoreTableOf(opening3) - three) / 3 * 3,
            first4 = four + (CoreTableOf(opening4) - four) / 4 * 4;
  auto sampled = [&](int k) {
    return k == 0 || (k >= first3 && k < first3 + 3) || (k >= first4 && k < first4 + 4);
  };
  const TShippedTables shipped =
      SolveShipped(std::vector<TClassRecipe>(std::begin(kClassRecipes), std::end(kClassRecipes)), 4,
                   [&](int k) -> std::optional<TQuantised> {
                     if (sampled(k) || k >= strong::kTables) return std::nullopt;
                     return QuantisedOfCoreTable(k);
                   });
  ASSERT_EQ(static_cast<int>(shipped.tables.size()), strong::kTables);
  for (int k = 0; k < strong::kTables; ++k) {
    const TQuantised core = QuantisedOfCoreTable(k);
    EXPECT_EQ(Digest(core), strong::kDigest[k]) << "table " << k;
    if (!sampled(k)) continue;
    const TQuantised& q = shipped.tables[k];
    int differing = 0;
    for (std::size_t i = 0; i < q.doubt.size(); ++i) differing += q.doubt[i] != core.doubt[i];
    for (std::size_t i = 0; i < q.blind.size(); ++i) differing += q.blind[i] != core.blind[i];
    for (std::size_t i = 0; i < q.call.size(); ++i) differing += q.call[i] != core.call[i];
    EXPECT_EQ(differing, 0) << "table " << k;
  }
  // Every score picks the table the solver's classes give it.
  for (int seats : {3, 4}) {
    TView v(seats, 1);
    for (;;) {
      EXPECT_EQ(CoreTableOf(v), shipped.TableOf(v));
      int i = seats - 1;
      while (i >= 0 && v[i] == kGamePoints) v[i--] = 1;
      if (i < 0) break;
      ++v[i];
    }
  }
}

TPolicy Uniform() {
  TPolicy pol;
  for (int a = 0; a < kSide; ++a)
    for (int p = 0; p < kSide; ++p)
      for (int c = 0; c < kSide; ++c)
        if (IsResponderState(a, p, c)) pol.Doubt(a, p, c) = c == kRanks ? 1 : 0.5;
  for (int p = 0; p < kSide; ++p)
    for (int c = 0; c < kSide; ++c) {
      if (!IsCallerState(p, c)) continue;
      for (int t = 1; t <= kRanks; ++t)
        for (int r = c + 1; r <= kRanks; ++r) pol.Call(p, c, t, r) = 1.0 / (kRanks - c);
    }
  return pol;
}

double AverageLoss(const TPolicy& seat0, const TPolicy& others, int seats) {
  std::vector<const TPolicy*> table(seats, &others);
  table[0] = &seat0;
  double sum = 0;
  for (double x : RoundLoss(table)) sum += x / seats;
  return sum;
}

// Against policies that never raise blind, at every table size, no other
// policy at seat 0 loses fewer rounds than the best response does, by the
// seat that opens; and without blind raises its value is what its own policy
// scores in play.
TEST(BestResponse, BeatsEveryOtherPolicyAndAgreesWithPlay) {
  const TPolicy uniform = Uniform(), standard = StandardPolicy(), two = PolicyOfCoreTable(0);
  for (int seats = kMinSeats; seats <= kMaxSeats; ++seats)
    for (const TPolicy* against : {&standard, &uniform, &two}) {
      if (against == &two && seats > 2) continue;
      const TBestResponse best = BestResponse(*against, seats);
      const TBestResponse exact = BestResponse(*against, seats, false);
      const TPolicy exploit = BestResponsePolicy(*against, seats);
      std::vector<const TPolicy*> table(seats, against);
      table[0] = &exploit;
      const std::vector<double> played = RoundLoss(table);
      for (int j = 0; j < seats; ++j) {
        EXPECT_LE(best.loseWhenOpening[j], exact.loseWhenOpening[j] + 1e-12);
        EXPECT_NEAR(played[j], exact.loseWhenOpening[j], 1e-9) << seats << " seats, opener " << j;
        for (const TPolicy* other : {&standard, &uniform, &two}) {
          table[0] = other;
          EXPECT_GE(RoundLoss(table)[j], exact.loseWhenOpening[j] - 1e-9);
        }
        table[0] = &exploit;
      }
    }
  // The standard player is easy to exploit; the tables are not.
  EXPECT_LT(BestResponse(standard, 2).AverageLoss() + 0.1, BestResponse(two, 2).AverageLoss());
}

// What a lone player can win against the shipped policies, against a fair
// share of 1 / seats, by the exact response, which also tracks whose throw
// lies under the calls where the policy raises blind: at two seats of the
// rounds, and at three and four of whole games from two points each, where
// it also chooses which other seat loses each point (the benchmark gives
// the games from five points). The standard computer fails the same check.
TEST(StrongTables, LeaveALonePlayerAboutAFairShare) {
  EXPECT_GT(ExactResponse(PolicyOfCoreTable(0), 2).AverageLoss(), 0.5 - 0.01);
  const TCorePolicies core;
  const TPolicy standard = StandardPolicy();
  const TPolicyOf standardEverywhere = [&](const TView&) { return &standard; };
  const double allowed[] = {0.03, 0.1};
  for (int seats : {3, 4}) {
    double won = 0, wonFromStandard = 0;
    for (double x : GameResponseFrom(core.PolicyOf(), std::vector<int>(seats, 2), 4))
      won += x / seats;
    for (double x : GameResponseFrom(standardEverywhere, std::vector<int>(seats, 2), 4))
      wonFromStandard += x / seats;
    EXPECT_LT(won, 1.0 / seats + allowed[seats - 3]) << seats << " seats";
    EXPECT_GT(wonFromStandard, 1.0 / seats + allowed[seats - 3]) << seats << " seats";
    std::printf("%d seats from two points each: %.4f, against the standard computer %.4f\n", seats,
                won, wonFromStandard);
  }
}

// Where the policy never raises blind, tracking the throws changes nothing;
// where it does, a response learnt on the policy's own states comes close to
// the exact one and never beats it.
TEST(ExactResponse, AgreesWithTheBestResponseAndBoundsTheLearntOne) {
  const TPolicy standard = StandardPolicy(), two = PolicyOfCoreTable(0);
  for (int seats = kMinSeats; seats <= kMaxSeats; ++seats) {
    const TPolicy* against = seats == 2 ? &two : &standard;
    const TExactResponse exact = ExactResponse(*against, seats);
    const TBestResponse best = BestResponse(*against, seats);
    for (int j = 0; j < seats; ++j)
      EXPECT_NEAR(exact.loseWhenOpening[j], best.loseWhenOpening[j], 1e-5) << seats << " " << j;
  }
  const TPolicy three = PolicyOfCoreTable(CoreTableOf({5, 5, 5}));
  const double exact = ExactResponse(three, 3).AverageLoss();
  const double learnt = AverageLoss(LearnedResponse(three, 3, 400, true), three, 3);
  EXPECT_GE(learnt, exact - 1e-5);
  EXPECT_LT(learnt, exact + 0.005);
}

// Chance of winning a two-seat game from a points each when opening it
// (opens) or not, given the chances of winning a round one opens and one the
// other seat opens.
double TwoSeatGame(double opening, double answering, int points, bool opens) {
  std::vector<std::vector<std::vector<double>>> w(
      points + 1, std::vector<std::vector<double>>(points + 1, std::vector<double>(2, 0.0)));
  for (int a = 0; a <= points; ++a)
    for (int b = 0; b <= points; ++b)
      for (int o = 0; o < 2; ++o) {
        if (a == 0 || b == 0) {
          w[a][b][o] = a > 0 ? 1 : 0;
          continue;
        }
        const double p = o ? opening : answering;
        w[a][b][o] = p * w[a][b - 1][0] + (1 - p) * w[a - 1][b][1];
      }
  return w[points][points][opens ? 1 : 0];
}

// At two seats a round is won by one seat and lost by the other, so the
// best play over a game is the best play in each round, whatever the score.
TEST(GameResponse, IsTheRoundsBestResponseOverAGameAtTwoSeats) {
  const TPolicy standard = StandardPolicy(), two = PolicyOfCoreTable(0);
  for (const TPolicy* against : {&standard, &two}) {
    const std::vector<const TPolicy*> bySeats(kMaxSeats + 1, against);
    const TBestResponse round = BestResponse(*against, 2);
    const double opening = 1 - round.loseWhenOpening[0], answering = 1 - round.loseWhenOpening[1];
    for (int points : {1, 3, 5}) {
      const std::vector<double> game = GameResponse(bySeats, 2, points);
      EXPECT_NEAR(game[0], TwoSeatGame(opening, answering, points, true), 1e-5);
      EXPECT_NEAR(game[1], TwoSeatGame(opening, answering, points, false), 1e-5);
    }
  }
}

// Seats playing one policy from separate copies are answered as seats
// playing it from one: the throws each copy makes are told apart, not lost.
TEST(ExactResponse, ToEachSeatsOwnPolicyIsTheResponseToOneWhenTheyAgree) {
  const TPolicy three = PolicyOfCoreTable(CoreTableOf({5, 5, 5})), copy = three;
  const std::vector<double> cost = {1, 0.3, 0.6};
  const TExactResponse one = ExactResponse(three, 3, cost);
  const TExactResponse each = ExactResponse({nullptr, &three, &copy}, cost);
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(each.loseWhenOpening[j], one.loseWhenOpening[j], 1e-5);
  // And a seat playing another policy changes the answer.
  const TPolicy standard = StandardPolicy();
  const TExactResponse mixed = ExactResponse({nullptr, &three, &standard}, cost);
  EXPECT_GT(std::abs(mixed.AverageLoss() - one.AverageLoss()), 1e-3);
}

// With each seat minding only its own point, a learner at every seat learns
// what self-play with one learner does.
TEST(SolveWithStakes, OfOnesOwnPointOnlyIsSelfPlay) {
  const TPolicy self = Solve({3, 30, 0.002, 0, true, 0.02});
  const std::vector<std::vector<double>> own(3, std::vector<double>{1, 0, 0});
  for (const TPolicy& seat : SolveWithStakes(own, 30, 0.002, 0.02)) {
    double most = 0;
    for (std::size_t i = 0; i < self.doubt.size(); ++i)
      most = std::max(most, std::abs(seat.doubt[i] - self.doubt[i]));
    for (std::size_t i = 0; i < self.call.size(); ++i)
      most = std::max(most, std::abs(seat.call[i] - self.call[i]));
    for (std::size_t i = 0; i < self.blind.size(); ++i)
      most = std::max(most, std::abs(seat.blind[i] - self.blind[i]));
    EXPECT_LT(most, 1e-9);
  }
}

// Policies by score that are one policy at every score are answered over a
// game as that policy is.
TEST(GameResponse, ToPoliciesByScoreIsTheResponseToOneWhenTheyAgree) {
  const TPolicy two = PolicyOfCoreTable(0), three = PolicyOfCoreTable(CoreTableOf({5, 5, 5}));
  const int points = 2;
  TScorePolicies same;
  same.points = points;
  for (int a = 1; a <= points; ++a)
    for (int b = 1; b <= points; ++b)
      for (int c = 1; c <= points; ++c) same.bySeat[{a, b, c}] = {three, three, three};
  const std::vector<double> byScore = GameResponse(same, two);
  const std::vector<double> plain = GameResponse({nullptr, nullptr, &two, &three}, 3, points);
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(byScore[j], plain[j], 1e-5) << j;
}

int PreviousLive(int seat) {
  for (int step = 1; step <= kSeats; ++step) {
    const int s = (seat + kSeats - step) % kSeats;
    if (IsLive(s)) return s;
  }
  return seat;
}

// Learns who opened each round and who lost it from what the core draws:
// the scoreboard is drawn after each call, the message after each challenge,
// before the point is taken. Only rounds with every seat in play count.
// Rounds are counted by the table seat 0 plays in them.
class TRoundWindow final : public TWindowOps {
 public:
  explicit TRoundWindow(int seats) : seats_(seats) {}
  void SetButtonEnabled(int, bool) override {}
  void DrawTable() override {}
  void DrawScoreboard() override {
    if (CallBeforeLast() == 0) opener = PreviousLive(Table.Current);
  }
  void FillGreen(int, int, int, int) override {}
  void InvalidateWindow() override {}
  void StartChallengeMessage(bool, int loser) override {
    if (LiveSeatCount() != seats_) return;
    TView view;
    for (int s = 0; s < kSeats; ++s)
      if (IsLive(s)) view.push_back(Table.Points[s]);
    const int k = CoreTableOf(view);
    rounds[k].resize(kSeats);
    lost[k].resize(kSeats);
    ++rounds[k][opener];
    lost[k][opener] += loser == 0 ? 1 : 0;
  }
  void ShowWarning(const std::string&) override {}
  void ShowWinner(const std::string&) override {}

  int opener = 0;
  std::map<int, std::vector<long>> rounds;  // by table, by the seat that opened
  std::map<int, std::vector<long>> lost;    // rounds seat 0 lost

 private:
  int seats_;
};

// In the core's own games the strong computer at seat 0, among standard
// ones, loses the rounds each seat opens as often as the solver says the
// table it plays does, for every table it played often enough to tell: two
// seats, and three, where it also raises blind and changes tables with the
// score.
TEST(StrongTables, PlayInTheCoreAsTheSolverReckons) {
  for (int seats : {2, 3}) {
    TRoundWindow window(seats);
    vorlik::test::TNeverWaitingClock clock(77);
    SetClock(&clock);
    SetWindowOps(&window);
    SetRandomSource(nullptr);
    SeedRandom();
    SetStrongSeats(1u);  // seat 0 strong, the others standard
    for (int game = 0; game < (seats == 2 ? 8000 : 200000); ++game) {
      Table = TTableState{};
      for (int s = 0; s < seats; ++s) Table.Kind[s] = skCpu;
      Table.Running = true;
      StartGame();
      ASSERT_FALSE(Table.Running);
    }
    SetStrongSeats(0);
    SetWindowOps(nullptr);
    SetClock(nullptr);
    Table = TTableState{};

    const TPolicy standard = StandardPolicy();
    int checked = 0;
    for (const auto& entry : window.rounds) {
      const int k = entry.first;
      const std::vector<long>& rounds = entry.second;
      if (*std::min_element(rounds.begin(), rounds.begin() + seats) < 2000) continue;
      ++checked;
      const TPolicy tables = PolicyOfCoreTable(k);
      std::vector<const TPolicy*> table(seats, &standard);
      table[0] = &tables;
      const std::vector<double> expected = RoundLoss(table);
      for (int j = 0; j < seats; ++j) {
        const double n = static_cast<double>(rounds[j]);
        const double lost = static_cast<double>(window.lost[k][j]) / n;
        const double sigma = std::sqrt(expected[j] * (1 - expected[j]) / n);
        EXPECT_NEAR(lost, expected[j], 4 * sigma)
            << seats << " seats, table " << k << ", opened by seat " << j;
      }
    }
    EXPECT_GE(checked, seats == 2 ? 1 : 5) << seats << " seats";
  }
}

// Counts the core's standard decisions over every run of draws: each draw
// takes the values 0..base - 1 in turn, so every RandomBelow(n) with n
// dividing base sees each of its results equally often.
class TEveryDraw final : public TRandomSource {
 public:
  explicit TEveryDraw(std::uint32_t base) : base_(base) {}
  void Seed(std::uint32_t) override {}
  std::uint32_t Next() override {
    if (used_ == digits_.size()) digits_.push_back(0);
    return digits_[used_++];
  }
  // Calls decide once per run of draws, with each run's share of 1, until
  // every run has been tried.
  template <typename F>
  std::map<int, double> Shares(F decide) {
    std::map<int, double> out;
    digits_.clear();
    for (;;) {
      used_ = 0;
      const int result = decide();
      digits_.resize(used_);
      out[result] += std::pow(1.0 / base_, static_cast<double>(used_));
      // The next run: the last draw counts up, carrying into the ones before.
      while (!digits_.empty() && ++digits_.back() == base_) digits_.pop_back();
      if (digits_.empty()) return out;
    }
  }

 private:
  std::uint32_t base_;
  std::vector<std::uint32_t> digits_;
  std::size_t used_ = 0;
};

// The solver's standard computer is the core's: its doubt shares by rank,
// over draws 0..19, and its calls after every throw over every standing call,
// over draws 0..23 (each of its RandomBelow(2, 3, 4, 8) divides 24).
TEST(StandardPolicy, IsTheCoresStandardComputer) {
  const TPolicy standard = StandardPolicy();
  TEveryDraw twenty(20);
  SetRandomSource(&twenty);
  for (int c = 1; c <= kRanks; ++c) {
    const std::map<int, double> doubts = twenty.Shares([&] { return StandardWantsChallenge(c); });
    const double share = doubts.count(1) ? doubts.at(1) : 0.0;
    for (int p = 0; p < c; ++p) EXPECT_NEAR(standard.Doubt(0, p, c), share, 1e-12) << c;
  }
  TEveryDraw twentyFour(24);
  SetRandomSource(&twentyFour);
  for (int c = 0; c < kRanks; ++c)
    for (int t = 1; t <= kRanks; ++t) {
      const std::map<int, double> calls =
          twentyFour.Shares([&] { return StandardCallAfter(t, c); });
      for (int r = 1; r <= kRanks; ++r) {
        const double share = calls.count(r) ? calls.at(r) : 0.0;
        for (int p : {0, c > 1 ? c - 1 : 0})
          EXPECT_NEAR(standard.Call(p, c, t, r), share, 1e-12)
              << "throw " << t << " over " << c << " called as " << r;
      }
    }
  SetRandomSource(nullptr);
}

}  // namespace
}  // namespace vorlik::solver
