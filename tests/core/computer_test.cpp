// SPDX-License-Identifier: MIT
// The computer player: when it doubts, what it calls, and how many random
// values each path takes.

#include "core/computer.h"

#include "core/challenge.h"
#include "core/round.h"
#include "fakes.h"

namespace vorlik::test {
namespace {

// Drives the computer player with scripted random values and checks both its decision and how many
// values it took. The script is handed out front to back, so a row must list its values in the
// order the turn draws them: the doubt, the throw, then any bluff or raise. ComputerTurn works on
// the shared Table, which the tests fill first and read afterwards. The later tests cover the
// pauses, the return to a person in a mixed game, and whole games played inside StartGame.
constexpr TSeatKind H = skHuman, C = skCpu, N = skNone;
// Lies outside the ranks 0 to 21, so it cannot be mistaken for a call.
constexpr int kChallenges = -1;

struct TTurnCase {
  const char* What;
  int CallRank;  // standing call, made by the person at seat 0
  std::vector<std::uint32_t> Values;
  int Calls;  // rank the computer calls, or kChallenges
  int Consumed;
};

// Keeps the drawing order: the doubt values, those that make the dice fall as a and b, then what
// the choice of call takes.
std::vector<std::uint32_t> Then(std::vector<std::uint32_t> head, int a, int b,
                                std::vector<std::uint32_t> tail = {}) {
  return Concat({head, ThrowOf(a, b), tail});
}

// d is the first value of every row. The dice under the standing call are 3&1,
// so every challenge catches a lie and the turn ends with seat 0.
void PrintTo(const TTurnCase& c, std::ostream* os) {
  *os << c.What;
}

// Many ranks come as a pair around the limit of doubt: on rank 14 a second value of 13 still
// challenges and 14 does not. Where a tail follows the throw and the call goes up, its last value
// plus one is the step. In r12_9 the throw of 31 is too low, so the tail of 1 gives 12 + 1 + 1 =
// 14, and the count is two doubt values, the throw and one more.
const TTurnCase kTurnCases[] = {
    {"r21_always", 21, {19}, kChallenges, 1},
    {"r20_always", 20, {19}, kChallenges, 1},
    {"r19_always", 19, {0}, kChallenges, 1},
    {"r18_d17_doubts", 18, {17}, kChallenges, 1},
    {"r18_d18_raises_to_19", 18, Then({18}, 3, 1), 19, 1 + kThrowDraws},
    {"r17_d0_doubts", 17, {0}, kChallenges, 1},
    {"r17_d19_raises_to_18", 17, Then({19}, 3, 1), 18, 1 + kThrowDraws},
    {"r16_6_of_10_doubts", 16, {0, 6}, kChallenges, 2},
    {"r16_7_of_10_calls_66_thrown", 16, Then({0, 7}, 6, 6), 20, 2 + kThrowDraws},
    {"r15_6_of_10_doubts", 15, {19, 6}, kChallenges, 2},
    {"r15_over_54_thrown_calls_22", 15, Then({0, 9}, 5, 4), 16, 2 + kThrowDraws},
    {"r14_13_doubts", 14, {0, 13}, kChallenges, 2},
    {"r14_14_bluffs_one_up", 14, Then({0, 14}, 3, 1), 15, 2 + kThrowDraws},
    {"r13_10_doubts", 13, {0, 10}, kChallenges, 2},
    {"r13_11_bluffs_one_up", 13, Then({0, 11}, 4, 2), 14, 2 + kThrowDraws},
    {"r12_8_doubts", 12, {0, 8}, kChallenges, 2},
    {"r12_9_bluffs_two_up", 12, Then({0, 9}, 3, 1, {1}), 14, 3 + kThrowDraws},
    {"r11_6_doubts", 11, {0, 6}, kChallenges, 2},
    {"r11_7_equal_throw_bluffs_one_up", 11, Then({0, 7}, 6, 2, {0}), 12, 3 + kThrowDraws},
    {"r10_5_doubts", 10, {0, 5}, kChallenges, 2},
    {"r10_6_calls_64_thrown", 10, Then({0, 6}, 6, 4), 13, 2 + kThrowDraws},
    {"r9_4_doubts", 9, {0, 4}, kChallenges, 2},
    {"r9_5_raises_61_thrown_by_two", 9, Then({0, 5}, 6, 1, {7, 1}), 12, 4 + kThrowDraws},
    {"r8_4_doubts", 8, {0, 4}, kChallenges, 2},
    {"r8_5_equal_throw_bluffs_two_up", 8, Then({0, 5}, 5, 3, {1}), 10, 3 + kThrowDraws},
    {"r7_2_doubts", 7, {0, 2}, kChallenges, 2},
    {"r7_3_equal_throw_bluffs_four_up", 7, Then({0, 3}, 5, 2, {3}), 11, 3 + kThrowDraws},
    {"r6_1_doubts", 6, {0, 1}, kChallenges, 2},
    {"r6_2_raises_63_thrown_by_three", 6, Then({0, 2}, 6, 3, {6, 6, 2}), 15, 5 + kThrowDraws},
    {"r5_0_doubts", 5, {0, 0}, kChallenges, 2},
    {"r5_1_bluffs_one_up", 5, Then({0, 1}, 3, 1, {0}), 6, 3 + kThrowDraws},
    {"r4_0_doubts", 4, {19, 0}, kChallenges, 2},
    {"r4_1_keeps_53_thrown", 4, Then({0, 1}, 5, 3, {0, 5}), 8, 4 + kThrowDraws},
    {"r3_never_doubts_calls_21", 3, Then({0}, 2, 1), 21, 1 + kThrowDraws},
    {"r1_never_doubts_bluffs_three_up", 1, Then({0}, 3, 1, {2}), 4, 2 + kThrowDraws},
    {"r0_calls_66_thrown", 0, Then({19}, 6, 6), 20, 1 + kThrowDraws},
    {"r0_raises_54_thrown_by_one", 0, Then({0}, 5, 4, {7, 0}), 10, 3 + kThrowDraws},
    {"r0_keeps_52_thrown", 0, Then({0}, 5, 2), 7, 1 + kThrowDraws},
    {"r2_keeps_64_thrown", 2, Then({0}, 6, 4), 13, 1 + kThrowDraws},
};

class ComputerTurnCase : public CoreTest, public testing::WithParamInterface<TTurnCase> {};

TEST_P(ComputerTurnCase, DoubtsOrCallsWithExactlyTheValuesItNeeds) {
  const TTurnCase& c = GetParam();
  Seats({H, C});
  Table.Points[0] = Table.Points[1] = 5;
  Table.Current = 1;
  Table.CallRank = c.CallRank;
  Table.CallValue = ValueOfRank(c.CallRank);
  Table.Die[0] = 3;
  Table.Die[1] = 1;
  // Rank 0 means no call stands, so there are no hidden dice to doubt and the computer opens the
  // round.
  Table.Show[0] = Table.Show[1] = c.CallRank == 0 ? dsCleared : dsHidden;
  random.Push(c.Values);

  ComputerTurn();

  EXPECT_EQ(random.consumed, c.Consumed);
  EXPECT_EQ(random.Left(), 0u);
  // Both outcomes lead to seat 0: a caught liar with points left starts the next round, and after
  // a call the next seat is the person, where the computer's turn stops.
  EXPECT_EQ(Table.Current, 0);
  if (c.Calls == kChallenges) {
    EXPECT_EQ(window.Count("Challenge liar 0"), 1);
    EXPECT_EQ(Table.Points[0], 4);
    EXPECT_EQ(Table.CallRank, 0);
  } else {
    EXPECT_EQ(window.CountPrefix("Challenge"), 0);
    EXPECT_EQ(Table.CallRank, c.Calls);
    EXPECT_EQ(Table.CallValue, ValueOfRank(c.Calls));
    EXPECT_EQ(window.Count("disable " + std::to_string(c.Calls + 3)), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ComputerTurnCase, testing::ValuesIn(kTurnCases),
                         [](const testing::TestParamInfo<TTurnCase>& p) {
                           return std::string(p.param.What);
                         });

using Computer = CoreTest;

TEST_F(Computer, PausesTheDelayBeforeDecidingAndBeforeCalling) {
  Seats({H, C});
  Table.Points[0] = Table.Points[1] = 5;
  Table.Current = 1;
  Table.Delay = 1;
  clock.Set(100);
  std::int64_t thrownAt = -1, calledAt = -1;
  window.onCall = [&](const std::string& line) {
    // Keeps the first "enable 4", while calledAt keeps the last scoreboard drawing. From 100, one
    // pause of 1 second gives 101 for the throw and a second gives 102 for the call.
    if (line == "enable 4" && thrownAt < 0) thrownAt = clock.now;
    if (line == "DrawScoreboard") calledAt = clock.now;
  };
  random.Push(Then({0}, 4, 3));
  ComputerTurn();
  EXPECT_EQ(thrownAt, 101);
  EXPECT_EQ(calledAt, 102);
  EXPECT_EQ(Table.CallRank, 5);
}

TEST_F(Computer, MixedTableReturnsWhenThePersonMustAct) {
  Seats({C, H, C});
  random.Push(Then({0}, 4, 3));  // seat 0 throws 43 and calls it
  StartGame();
  EXPECT_TRUE(Table.Running);
  EXPECT_EQ(Table.Current, 1);
  EXPECT_EQ(Table.CallRank, 5);
  EXPECT_EQ(window.State(), Buttons(true, true, false, 6));
  EXPECT_EQ(random.Left(), 0u);

  // The person calls blind; seat 2 doubts a 61 with 5 of 20, and catches the lie.
  random.Push({0, 4});
  // The dice are still seat 0's 43, so a call of 61 is a lie. Seat 2 takes 0 and then 4; the rows
  // for rank 10 challenge even at 5, so it doubts.
  CallButtonClick(10);
  EXPECT_EQ(window.Count("Challenge liar 1"), 1);
  EXPECT_EQ(Table.Points[1], 4);
  EXPECT_EQ(Table.Current, 1);
  EXPECT_TRUE(Table.Running);
  EXPECT_EQ(window.State(), Buttons(true, false, false, kNoCalls));
  EXPECT_EQ(random.Left(), 0u);
}

TEST_F(Computer, AllComputerTablePlaysTheWholeGameInsideStartGame) {
  for (std::int64_t seed : {1, 77, 2024}) {
    SCOPED_TRACE(seed);
    // The seeds share one fixture, so the table and the log of the game before must go first, or
    // its challenges would be counted again.
    Table = TTableState{};
    window.log.clear();
    SetRandomSource(nullptr);
    clock.Set(seed);
    SeedRandom();
    Seats({C, N, C, C});
    int winner = -1;
    window.onCall = [&](const std::string& line) {
      // Three seats with 5 points hold 15, and the winner keeps at least one, so a game has at
      // most 14 challenges. The throw breaks off a game that would otherwise never return from
      // StartGame.
      if (line.rfind("Challenge", 0) == 0 && window.CountPrefix("Challenge") > 14)
        throw TGameBroken("more challenges than three seats have points");
      if (line.rfind("Warning", 0) != 0) return;
      for (int i = 0; i < 4; ++i)
        if (IsLive(i)) winner = i;
    };
    clock.Set(seed);

    StartGame();

    EXPECT_FALSE(Table.Running);
    for (TSeatKind k : Table.Kind) EXPECT_EQ(k, skNone);
    ASSERT_NE(winner, -1);
    EXPECT_EQ(window.Count("Warning " + WinnerText(Table.Name[winner])), 1);
    const int challenges = window.CountPrefix("Challenge");
    // Each challenge costs exactly one point: a winner left with 3 means 12 challenges, and so 24
    // seconds of reveals.
    EXPECT_EQ(challenges, 15 - Table.Points[winner]);
    // With no delay the only waits are the two-second reveals.
    EXPECT_EQ(clock.Paused(), 2 * challenges);
  }
}

}  // namespace
}  // namespace vorlik::test
