// SPDX-License-Identifier: MIT
// The strong computer: its choices for given states and draws, that it never
// looks at dice it may not see, that its games follow from the random source
// alone, and that the switch takes effect at the next computer turn.

#include "core/strong.h"

#include <string>
#include <vector>

#include "core/challenge.h"
#include "core/computer.h"
#include "core/round.h"
#include "core/strong_tables.h"
#include "fakes.h"

namespace vorlik::test {
namespace {

constexpr TSeatKind H = skHuman, C = skCpu;
constexpr int kDoubt = -1;

class StrongTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SetStrongComputer(true);
  }
  void TearDown() override {
    SetStrongComputer(false);
    CoreTest::TearDown();
  }

  // People at every seat but the last, the computer, which is to move with
  // seats in play; with oneOut a further seat before them has no points left.
  // The round's calls so far were before, previous and standing (0 for none;
  // standing 0: the round's start, after calls of an earlier round), made by
  // the people, the last over hidden dice.
  void Facing(int seats, bool oneOut, int before, int previous, int standing, int hidden0 = 3,
              int hidden1 = 1) {
    const int all = seats + (oneOut ? 1 : 0);
    for (int i = 0; i < all; ++i) {
      Table.Kind[i] = i == all - 1 ? C : H;
      Table.Points[i] = oneOut && i == 0 ? 0 : 5;
    }
    Table.Running = true;
    Table.Current = all - 1;
    NoteReplacedCall(0);
    NoteReplacedCall(17);  // an earlier round's
    if (standing == 0) return;
    NoteReplacedCall(0);
    if (before > 0) NoteReplacedCall(before);
    if (previous > 0) NoteReplacedCall(previous);
    Table.CallRank = standing;
    Table.CallValue = ValueOfRank(standing);
    Table.Die[0] = hidden0;
    Table.Die[1] = hidden1;
    Table.Show[0] = Table.Show[1] = dsHidden;
  }
  // What the computer did on its turn: the rank it called, or kDoubt.
  int Outcome() const {
    if (window.CountPrefix("Challenge") > 0) return kDoubt;
    return Table.CallRank;
  }
};

// The draws are those taken by RandomBelow(1000): how to answer the standing
// call (none at the round's start) and, if it throws, which call to make.
// Expected actions are read off the shipped tables at the edges of each
// share, so a shifted edge, a draw taken from the wrong range, the wrong
// state or the wrong table size fails a row. The hidden dice are 3 and 1, so
// every doubt catches a lie.
enum TMove { kThrown, kBlind };
struct TStrongCase {
  const char* What;
  int Seats;
  bool OneOut;
  int Before, Previous, Standing;
  TMove Move;
  int Thrown0, Thrown1;  // the computer's throw if it throws
  std::vector<std::uint32_t> Draws;
  int Action;  // rank called or kDoubt
};

void PrintTo(const TStrongCase& c, std::ostream* os) {
  *os << c.What;
}

const TStrongCase kStrongCases[] = {
    {"two_seats_open_31_as_52_below_154", 2, false, 0, 0, 0, kThrown, 3, 1, {153}, 7},
    {"two_seats_open_31_as_53_from_154", 2, false, 0, 0, 0, kThrown, 3, 1, {154}, 8},
    {"four_seats_open_31_as_61_below_329", 4, false, 0, 0, 0, kThrown, 3, 1, {328}, 10},
    {"four_seats_open_31_as_62_from_329", 4, false, 0, 0, 0, kThrown, 3, 1, {329}, 11},
    {"two_seats_doubt_an_opening_54_below_223", 2, false, 0, 0, 9, kThrown, 6, 6, {222}, kDoubt},
    {"two_seats_believe_an_opening_54_from_223", 2, false, 0, 0, 9, kThrown, 6, 6, {223, 999}, 20},
    {"two_seats_doubt_54_over_an_opening_43", 2, false, 0, 5, 9, kThrown, 6, 6, {300}, kDoubt},
    {"two_seats_believe_54_over_43_over_41", 2, false, 3, 5, 9, kThrown, 6, 6, {300, 999}, 20},
    {"four_seats_raise_an_opening_54_to_63_blind_below_12",
     4,
     false,
     0,
     0,
     9,
     kBlind,
     0,
     0,
     {11},
     12},
    {"four_seats_throw_over_an_opening_54_from_19",
     4,
     false,
     0,
     0,
     9,
     kThrown,
     6,
     6,
     {19, 999},
     20},
    {"four_seats_with_one_out_play_as_three", 3, true, 0, 0, 7, kBlind, 0, 0, {5}, 9},
    {"three_seats_raise_an_opening_52_to_61_blind_from_6",
     3,
     false,
     0,
     0,
     7,
     kBlind,
     0,
     0,
     {6},
     10},
    {"three_seats_doubt_an_opening_55_below_170", 3, false, 0, 0, 19, kThrown, 6, 6, {169}, kDoubt},
    {"three_seats_throw_over_an_opening_55_from_170",
     3,
     false,
     0,
     0,
     19,
     kThrown,
     6,
     6,
     {170, 0},
     20},
    {"four_seats_doubt_an_opening_55_below_188", 4, false, 0, 0, 19, kThrown, 6, 6, {187}, kDoubt},
    {"four_seats_throw_over_55_from_188", 4, false, 0, 0, 19, kThrown, 6, 6, {188, 0}, 20},
    {"three_seats_doubt_62_over_32_31_below_418", 3, false, 1, 2, 11, kThrown, 6, 6, {417}, kDoubt},
    {"three_seats_raise_62_to_63_blind_from_418", 3, false, 1, 2, 11, kBlind, 0, 0, {418}, 12},
    {"three_seats_raise_62_to_64_blind_from_517", 3, false, 1, 2, 11, kBlind, 0, 0, {517}, 13},
    {"three_seats_throw_66_over_62_from_724", 3, false, 1, 2, 11, kThrown, 6, 6, {724, 999}, 20},
    {"three_seats_doubt_61_over_an_opening_52_below_235",
     3,
     false,
     0,
     7,
     10,
     kThrown,
     6,
     6,
     {234},
     kDoubt},
    {"three_seats_doubt_61_over_52_over_31_below_241",
     3,
     false,
     1,
     7,
     10,
     kThrown,
     6,
     6,
     {240},
     kDoubt},
    {"three_seats_throw_66_over_61_52_31_from_543",
     3,
     false,
     1,
     7,
     10,
     kThrown,
     6,
     6,
     {543, 0},
     20},
    {"always_doubts_vorlik", 3, false, 0, 0, 21, kThrown, 6, 6, {999}, kDoubt},
};

class StrongTurnCase : public StrongTest, public testing::WithParamInterface<TStrongCase> {};

TEST_P(StrongTurnCase, ChoosesFromTheTablesWithItsDraws) {
  const TStrongCase& c = GetParam();
  Facing(c.Seats, c.OneOut, c.Before, c.Previous, c.Standing);
  const bool answers = c.Standing > 0;
  std::vector<std::uint32_t> draws(c.Draws.begin(), c.Draws.begin() + (answers ? 1 : 0));
  if (c.Action != kDoubt && c.Move == kThrown) {
    draws = Concat({draws, ThrowOf(c.Thrown0, c.Thrown1)});
    draws.push_back(c.Draws.back());
  }
  random.Push(draws);
  ComputerTurn();
  EXPECT_EQ(Outcome(), c.Action);
  EXPECT_EQ(random.Left(), 0u);
  const int computer = c.Seats + (c.OneOut ? 1 : 0) - 1;
  if (c.Action == kDoubt) {
    EXPECT_EQ(window.Count("Challenge liar " + std::to_string(computer - 1)), 1);
  } else {
    EXPECT_EQ(Table.Current, c.OneOut ? 1 : 0);
    // A blind raise leaves the dice under the call as they were.
    EXPECT_EQ(window.CountPrefix("FillGreen") > 0, c.Move == kThrown);
    EXPECT_EQ(Table.Die[0], c.Move == kThrown ? c.Thrown0 : 3);
    EXPECT_EQ(Table.Die[1], c.Move == kThrown ? c.Thrown1 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, StrongTurnCase, testing::ValuesIn(kStrongCases),
                         [](const testing::TestParamInfo<TStrongCase>& p) {
                           return std::string(p.param.What);
                         });

TEST(StrongTables, EveryStateAnswersWithinTheTotalAndCallsAboveTheStandingCall) {
  constexpr int S = strong::kStateSide;
  for (int k = 0; k < strong::kTables; ++k) {
    const std::uint16_t* weights = strong::kWeights + strong::kFirstWeight[k];
    // The shares of a run, each of a rank above the call it answers.
    auto sumOf = [&](int from, int to, int above) {
      int sum = 0;
      for (int w = from; w < to; ++w) {
        EXPECT_GT(weights[w] / strong::kRankUnit, above) << k;
        EXPECT_LE(weights[w] / strong::kRankUnit, 21) << k;
        sum += weights[w] % strong::kRankUnit;
      }
      return sum;
    };
    for (int a = 0; a < S; ++a)
      for (int p = 0; p < S; ++p)
        for (int c = 0; c < S; ++c) {
          const int s = strong::kFacing[(a * S + p) * S + c];
          const bool reached = c >= 1 && p < c && (p == 0 ? a == 0 : a < p);
          ASSERT_EQ(s >= 0, reached) << a << " " << p << " " << c;
          if (!reached) continue;
          const int blind = sumOf(strong::kBlindRun[k][s], strong::kBlindRun[k][s + 1], c);
          EXPECT_LE(strong::kDoubt[k][s] + blind, strong::kWeightTotal);
          if (c == 21) {
            EXPECT_EQ(strong::kDoubt[k][s], strong::kWeightTotal);
          }
        }
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c) {
        const int s = strong::kCalling[p * S + c];
        ASSERT_EQ(s >= 0, (p == 0 && c == 0) || (p < c && c < 21)) << p << " " << c;
        if (s < 0) continue;
        for (int t = 1; t <= 21; ++t) {
          const int run = s * strong::kRanks + t - 1;
          EXPECT_EQ(sumOf(strong::kCallRun[k][run], strong::kCallRun[k][run + 1], c),
                    strong::kWeightTotal)
              << k << " " << p << " " << c << " " << t;
        }
      }
  }
}

using Strong = StrongTest;

// The dice under the standing call are another seat's: whatever they show,
// the computer doubts, raises blind or throws and calls the same, for every
// state it can face at every table size and several draws.
TEST_F(Strong, NeverLooksAtTheDiceOfAnotherSeat) {
  TScriptedRandom generated(TScriptedRandom::kGenerate, 5);
  SetRandomSource(&generated);
  long turns = 0, doubts = 0;
  for (int seats = 2; seats <= 4; ++seats)
    for (int c = 1; c <= 21; ++c)
      for (int p = 0; p < c; ++p)
        for (int a = 0; a < (p == 0 ? 1 : p); ++a)
          for (std::uint32_t draw : {0u, 333u, 666u, 999u}) {
            std::string first;
            for (const TCallRow& hidden :
                 {CallTable[0], CallTable[8], CallTable[19], CallTable[20]}) {
              Table = TTableState{};
              Facing(seats, false, a, p, c, hidden.High, hidden.Low);
              generated.script.clear();
              generated.Push(Concat({{draw}, ThrowOf(5, 4), {999 - draw}}));
              std::string action;
              window.onCall = [&](const std::string& line) {
                if (!action.empty()) return;
                if (line.rfind("Challenge", 0) == 0) action = "doubts";
                if (line.rfind("FillGreen", 0) == 0) action = "throws and ";
                if (line == "DrawScoreboard") action += "calls " + std::to_string(Table.CallRank);
              };
              ComputerTurn();
              window.onCall = nullptr;
              if (first.empty()) first = action;
              ASSERT_EQ(action, first) << seats << " seats, calls " << a << " " << p << " " << c
                                       << ", draw " << draw << ", hidden " << hidden.Value;
            }
            ++turns;
            doubts += first == "doubts" ? 1 : 0;
          }
  // Both kinds of choice were made, so both were checked.
  EXPECT_GT(doubts, 0);
  EXPECT_LT(doubts, turns);
}

// Whole four-seat games, traced call by call, as the random source gives them.
std::vector<std::string> PlayStrongGame(TRecordingWindow& window, TRandomSource* source,
                                        TStepClock& clock, std::int64_t seed) {
  window.log.clear();
  window.SetAll(TRecordingWindow::kUnset);
  SetRandomSource(source);
  clock.Set(seed);
  SeedRandom();
  Table = TTableState{};
  for (int i = 0; i < kSeats; ++i) {
    Table.Kind[i] = skCpu;
    Table.Name[i] = std::string(1, static_cast<char>('A' + i));
  }
  Table.Running = true;
  StartGame();
  EXPECT_FALSE(Table.Running);
  EXPECT_EQ(window.CountPrefix("Warning " + WinnerTextStart()), 1);
  return window.log;
}

TEST_F(Strong, GamesFollowFromTheRandomSourceAlone) {
  const auto a = PlayStrongGame(window, nullptr, clock, 42);
  EXPECT_EQ(PlayStrongGame(window, nullptr, clock, 42), a);
  EXPECT_NE(PlayStrongGame(window, nullptr, clock, 43), a);

  // A scripted source reproduces them, and only its values decide.
  TScriptedRandom first(TScriptedRandom::kGenerate, 9), again(TScriptedRandom::kGenerate, 9),
      other(TScriptedRandom::kGenerate, 10);
  const auto b = PlayStrongGame(window, &first, clock, 7);
  EXPECT_EQ(PlayStrongGame(window, &again, clock, 7), b);
  EXPECT_EQ(again.consumed, first.consumed);
  EXPECT_NE(PlayStrongGame(window, &other, clock, 7), b);
  SetRandomSource(&random);
}

TEST_F(Strong, PausesLikeTheStandardPlayer) {
  Facing(2, false, 0, 0, 5);
  Table.Delay = 1;
  clock.Set(100);
  std::int64_t thrownAt = -1, calledAt = -1;
  window.onCall = [&](const std::string& line) {
    if (line.rfind("FillGreen", 0) == 0 && thrownAt < 0) thrownAt = clock.now;
    if (line == "DrawScoreboard") calledAt = clock.now;
  };
  random.Push(Concat({{999}, ThrowOf(6, 6), {0}}));
  ComputerTurn();
  EXPECT_EQ(thrownAt, 101);
  EXPECT_EQ(calledAt, 102);
  EXPECT_EQ(Table.CallRank, 20);
}

// The switch is read at the start of each computer turn.
TEST_F(Strong, SwitchTakesEffectAtTheNextComputerTurn) {
  Seats({H, C});
  Table.Points[0] = Table.Points[1] = 5;
  random.Push(ThrowOf(3, 1));
  Button1Click();
  // Strong: no doubt of an opening 43, a throw of 3 and 1, the call 63.
  random.Push(Concat({{999}, ThrowOf(3, 1), {960}}));
  CallButtonClick(5);
  EXPECT_EQ(Table.CallRank, 12);
  EXPECT_EQ(random.Left(), 0u);

  SetStrongComputer(false);
  EXPECT_FALSE(StrongComputer());
  // Standard: d, then 19 of 20 believes 64; 6 and 6 thrown are called.
  random.Push(Concat({{0, 19}, ThrowOf(6, 6)}));
  CallButtonClick(13);
  EXPECT_EQ(Table.CallRank, 20);
  EXPECT_EQ(random.Left(), 0u);
}

}  // namespace
}  // namespace vorlik::test
