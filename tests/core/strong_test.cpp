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
constexpr int kDoubts = -1;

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

  // Seat 0, a person, has called standing over previous (both by clicks, the
  // first after a throw of hidden0 and hidden1); seat 1, the computer, is to
  // move. standing 0: the round's start, nothing thrown yet.
  void Facing(int previous, int standing, int hidden0 = 3, int hidden1 = 1) {
    Seats({H, C});
    Table.Points[0] = Table.Points[1] = 5;
    Table.Current = 1;
    NoteReplacedCall(0);
    if (standing > 0) {
      if (previous > 0) NoteReplacedCall(previous);
      Table.CallRank = standing;
      Table.CallValue = ValueOfRank(standing);
      Table.Die[0] = hidden0;
      Table.Die[1] = hidden1;
      Table.Show[0] = Table.Show[1] = dsHidden;
    }
  }
  // What the computer did on its turn: the rank it called, or kDoubts.
  int Outcome() const {
    if (window.CountPrefix("Challenge") > 0) return kDoubts;
    return Table.CallRank;
  }
};

// The draws are the two taken by RandomBelow(1000): whether to doubt (only
// when a call stands) and which call to make. Expected actions are read off
// the shipped tables at the edges of each share, so a shifted edge, a draw
// taken from the wrong range or the wrong state fails a row.
struct TStrongCase {
  const char* What;
  int Previous, Standing;
  int Thrown0, Thrown1;  // the computer's throw if it throws
  std::vector<std::uint32_t> Draws;
  int Action;  // rank called or kDoubts
};

void PrintTo(const TStrongCase& c, std::ostream* os) {
  *os << c.What;
}

// Seat 0 throws 3 and 1 and calls previous, seat 1 calls standing without
// throwing (with previous 0, seat 1 throws and calls), and seat 2, the strong
// computer, moves with the case's throw and draws. Every doubt catches a lie.
const TStrongCase kStrongCases[] = {
    {"opens_31_as_54_at_the_edge_of_its_share", 0, 0, 3, 1, {269}, 9},
    {"opens_31_as_61_past_the_edge", 0, 0, 3, 1, {270}, 10},
    {"opens_53_as_thrown", 0, 0, 5, 3, {999}, 8},
    {"never_doubts_43_over_nothing", 0, 5, 3, 1, {0, 950}, 6},
    {"bluffs_54_over_43_past_the_share_of_51", 0, 5, 3, 1, {999, 951}, 9},
    {"calls_63_as_thrown_over_54", 0, 9, 6, 3, {23, 0}, 12},
    {"doubts_54_over_nothing_below_its_share", 0, 9, 6, 3, {22}, kDoubts},
    {"doubts_64_over_nothing_below_331", 0, 13, 6, 6, {330}, kDoubts},
    {"believes_64_over_nothing_from_331", 0, 13, 6, 6, {331, 0}, 20},
    {"believes_64_over_32_from_313", 2, 13, 6, 6, {320, 999}, 20},
    {"doubts_55_over_nothing_below_480", 0, 19, 6, 6, {479}, kDoubts},
    {"raises_55_to_66_from_480", 0, 19, 3, 1, {480, 0}, 20},
    {"calls_22_thrown_over_61_after_42", 4, 10, 2, 2, {97, 999}, 16},
    {"doubts_61_after_42_below_97", 4, 10, 2, 2, {96}, kDoubts},
    {"always_doubts_vorlik", 0, 21, 2, 1, {999}, kDoubts},
};

class StrongTurnCase : public StrongTest, public testing::WithParamInterface<TStrongCase> {};

TEST_P(StrongTurnCase, ChoosesFromTheTablesWithItsTwoDraws) {
  const TStrongCase& c = GetParam();
  Seats({H, H, C});
  for (int i = 0; i < 3; ++i) Table.Points[i] = 5;
  std::vector<std::uint32_t> computer(c.Draws.begin(), c.Draws.begin() + (c.Standing > 0 ? 1 : 0));
  if (c.Action != kDoubts) {
    computer = Concat({computer, ThrowOf(c.Thrown0, c.Thrown1)});
    computer.push_back(c.Draws.back());
  }
  NoteReplacedCall(17);  // left over from an earlier round
  if (c.Standing == 0) {
    Table.Current = 2;
    random.Push(computer);
    ComputerTurn();
  } else {
    Table.Current = c.Previous == 0 ? 1 : 0;
    random.Push(ThrowOf(3, 1));
    Button1Click();
    if (c.Previous > 0) CallButtonClick(c.Previous);
    random.Push(computer);
    CallButtonClick(c.Standing);
  }
  EXPECT_EQ(Outcome(), c.Action);
  EXPECT_EQ(random.Left(), 0u);
  if (c.Action == kDoubts) {
    EXPECT_EQ(window.Count("Challenge liar 1"), 1);
  } else {
    EXPECT_EQ(Table.Current, 0);
    EXPECT_EQ(Table.Die[0], c.Thrown0);
    EXPECT_EQ(Table.Die[1], c.Thrown1);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, StrongTurnCase, testing::ValuesIn(kStrongCases),
                         [](const testing::TestParamInfo<TStrongCase>& p) {
                           return std::string(p.param.What);
                         });

TEST(StrongTables, EveryStateCallsAboveTheStandingCallWithWeightsSummingToTheTotal) {
  for (int p = 0; p <= 20; ++p)
    for (int c = p + 1; c <= 21; ++c) {
      EXPECT_LE(strong::kDoubt[p][c], strong::kWeightTotal);
      if (c == 21) {
        EXPECT_EQ(strong::kDoubt[p][c], strong::kWeightTotal);
      }
    }
  for (int p = 0; p <= 20; ++p)
    for (int c = p; c <= 20; ++c) {
      if (c == p && p != 0) continue;
      for (int t = 1; t <= 21; ++t) {
        const int i = (p * strong::kStateSide + c) * strong::kStateSide + t;
        int sum = 0;
        for (int k = strong::kCallRun[i]; k < strong::kCallRun[i + 1]; ++k) {
          EXPECT_GT(strong::kCallWeights[k].Rank, c) << p << " " << c << " " << t;
          EXPECT_LE(strong::kCallWeights[k].Rank, 21);
          sum += strong::kCallWeights[k].Weight;
        }
        EXPECT_EQ(sum, strong::kWeightTotal) << p << " " << c << " " << t;
      }
    }
}

using Strong = StrongTest;

// The dice under the standing call are the other seat's: whatever they show,
// the computer doubts or calls the same, for every state and several draws.
TEST_F(Strong, NeverLooksAtTheDiceOfAnotherSeat) {
  TScriptedRandom generated(TScriptedRandom::kGenerate, 5);
  SetRandomSource(&generated);
  long turns = 0, doubts = 0;
  for (int p = 0; p <= 20; ++p)
    for (int c = p + 1; c <= 21; ++c)
      for (std::uint32_t draw : {0u, 250u, 500u, 750u, 999u}) {
        std::string first;
        for (const TCallRow& hidden : CallTable) {
          Table = TTableState{};
          Facing(p, c, hidden.High, hidden.Low);
          generated.script.clear();
          generated.Push(Concat({{draw}, ThrowOf(5, 4), {999 - draw}}));
          std::string action;
          window.onCall = [&](const std::string& line) {
            if (!action.empty()) return;
            if (line.rfind("Challenge", 0) == 0) action = "doubts";
            if (line == "DrawScoreboard") action = "calls " + std::to_string(Table.CallRank);
          };
          ComputerTurn();
          window.onCall = nullptr;
          if (first.empty()) first = action;
          ASSERT_EQ(action, first) << "previous " << p << ", standing " << c << ", draw " << draw
                                   << ", hidden " << hidden.Value;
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
  Facing(0, 5);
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
  // Strong: no doubt of 43 over nothing, a throw of 3 and 1, the call 54.
  random.Push(Concat({{999}, ThrowOf(3, 1), {960}}));
  CallButtonClick(5);
  EXPECT_EQ(Table.CallRank, 9);
  EXPECT_EQ(random.Left(), 0u);

  SetStrongComputer(false);
  EXPECT_FALSE(StrongComputer());
  // Standard: d, then 19 of 20 believes 61; 6 and 6 thrown are called.
  random.Push(Concat({{0, 19}, ThrowOf(6, 6)}));
  CallButtonClick(10);
  EXPECT_EQ(Table.CallRank, 20);
  EXPECT_EQ(random.Left(), 0u);
}

}  // namespace
}  // namespace vorlik::test
