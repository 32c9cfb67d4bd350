// SPDX-License-Identifier: MIT
// "Liar !": who loses the point, who plays next, the end of a game, and the pause.

#include "core/challenge.h"

#include "core/round.h"
#include "fakes.h"

namespace vorlik::test {
namespace {

// Checks what one press of "Liar !", a call of Button2Click, does to the shared Table: the dice
// are held against the standing call, the liar or the challenger loses a point, and the turn
// passes on or the game ends. The tests set Table up in the middle of a round, press once, then
// read back Table, the window's log and the fake clock. State that lasts only during the press is
// caught in window.onCall. CheckForWinner, WinnerText and Pause are also called directly.
constexpr TSeatKind H = skHuman, C = skCpu, N = skNone;

// The accused seat is not a field: it is the nearest live seat before Challenger, and Loser is
// either that seat or Challenger. Rank 10 is 61, so a throw of 54, rank 9, makes the caller a
// liar, while 62, rank 11, costs the challenger the point.
struct TChallengeCase {
  const char* What;
  TSeatKind Kind[4];
  int Points[4];
  int Challenger;
  int CallRank;
  int Die[2];
  const char* Message;
  int Loser;
  int NextUp;  // Current once the round is over
};

void PrintTo(const TChallengeCase& c, std::ostream* os) {
  *os << c.What;
}

// clang-format off
const TChallengeCase kChallengeCases[] = {
    {"lie",                          {H, H, N, N}, {5, 5, 0, 0}, 1, 10, {5, 4}, "Challenge liar 0", 0, 0},
    {"true call",                    {H, H, N, N}, {5, 5, 0, 0}, 1, 10, {6, 2}, "Challenge honest 1", 1, 1},
    {"equal throw counts as true",   {H, H, N, N}, {5, 5, 0, 0}, 1, 10, {1, 6}, "Challenge honest 1", 1, 1},
    {"21 thrown",                    {H, H, N, N}, {5, 5, 0, 0}, 1, 21, {1, 2}, "Challenge honest 1", 1, 1},
    {"back over an empty seat",      {H, N, H, H}, {5, 5, 5, 5}, 2, 15, {6, 5}, "Challenge liar 0", 0, 0},
    {"back over an eliminated seat", {H, H, H, N}, {3, 0, 4, 0}, 2, 15, {6, 5}, "Challenge liar 0", 0, 0},
    {"back from 0 wraps to 3",       {H, N, N, H}, {2, 0, 0, 2}, 0,  4, {3, 1}, "Challenge liar 3", 3, 3},
    // The seat that loses its last point drops out; the next live seat after it starts.
    {"liar out",                     {H, H, H, H}, {2, 1, 0, 3}, 3,  9, {3, 2}, "Challenge liar 1", 1, 3},
    {"challenger out",               {H, N, H, H}, {2, 0, 1, 3}, 2,  9, {6, 1}, "Challenge honest 2", 2, 3},
    {"liar out at 3, 0 starts",      {H, H, N, H}, {4, 2, 0, 1}, 0, 20, {5, 5}, "Challenge liar 3", 3, 0},
};
// clang-format on

class Challenge : public CoreTest, public testing::WithParamInterface<TChallengeCase> {};

TEST_P(Challenge, LoserAndNextSeat) {
  const TChallengeCase& c = GetParam();
  Seats({c.Kind[0], c.Kind[1], c.Kind[2], c.Kind[3]});
  for (int i = 0; i < 4; ++i) Table.Points[i] = c.Points[i];
  Table.Current = c.Challenger;
  Table.CallRank = c.CallRank;
  Table.CallValue = ValueOfRank(c.CallRank);
  Table.Die[0] = c.Die[0];
  Table.Die[1] = c.Die[1];
  Table.Show[0] = Table.Show[1] = dsHidden;
  // All on beforehand, so a button expected off at the end is off only if the press turned it off.
  window.SetAll(TRecordingWindow::kOn);

  Button2Click();

  EXPECT_EQ(window.Count(c.Message), 1) << testing::PrintToString(window.log);
  EXPECT_EQ(window.CountPrefix("Challenge"), 1);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(Table.Points[i], c.Points[i] - (i == c.Loser ? 1 : 0)) << "seat " << i;
  // A loser with points left starts the next round. In "liar out" seat 1 falls to 0 and seat 2 has
  // none already, so the turn goes to seat 3.
  EXPECT_EQ(Table.Current, c.NextUp);
  EXPECT_TRUE(Table.Running);
  EXPECT_EQ(Table.CallRank, 0);
  EXPECT_EQ(Table.CallValue, 0);
  EXPECT_EQ(Table.Show[0], dsCleared);
  EXPECT_EQ(Table.Show[1], dsCleared);
  EXPECT_EQ(window.State(), Buttons(true, false, false, kNoCalls));
}

INSTANTIATE_TEST_SUITE_P(Cases, Challenge, testing::ValuesIn(kChallengeCases),
                         [](const testing::TestParamInfo<TChallengeCase>& p) {
                           std::string name = p.param.What;
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "21 thrown" becomes "21_thrown". Two rows must not end up with the
                           // same name.
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

using ChallengeFlow = CoreTest;

TEST_F(ChallengeFlow, DiceShowForTwoSecondsThenClear) {
  Seats({H, H});
  Table.Points[0] = Table.Points[1] = 5;
  Table.Current = 1;
  Table.CallRank = 3;
  Table.CallValue = 41;
  Table.Die[0] = 4;
  Table.Die[1] = 1;
  Table.Show[0] = Table.Show[1] = dsHidden;
  Table.Delay = 0;
  clock.Set(500);
  struct TSeen {
    std::string Line;
    TDieShow Show;
    std::int64_t At;
  };
  std::vector<TSeen> seen;
  // The dice are cleared again before the press returns, so the die state and the time are noted
  // at each window call.
  window.onCall = [&](const std::string& line) {
    seen.push_back({line, Table.Show[0], clock.now});
  };

  Button2Click();

  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0].Line, "DrawTable");
  EXPECT_EQ(seen[0].Show, dsFace);
  EXPECT_EQ(seen[0].At, 500);
  EXPECT_EQ(seen[1].Line, "DrawTable");
  EXPECT_EQ(seen[1].Show, dsCleared);
  EXPECT_EQ(seen[1].At, 502);
  EXPECT_EQ(seen[2].Line, "Challenge honest 1");
  EXPECT_EQ(clock.Paused(), 2);
  EXPECT_EQ(Table.Delay, 0);
}

TEST_F(ChallengeFlow, RevealIgnoresAndKeepsTheComputerDelay) {
  Seats({H, H});
  Table.Points[0] = Table.Points[1] = 5;
  Table.Current = 1;
  Table.CallRank = 3;
  Table.Die[0] = 3;
  Table.Die[1] = 1;
  Table.Delay = 5;
  Button2Click();
  // Waiting for Delay would give 5 here. The check after it catches a reveal that borrows Delay
  // for its two seconds and does not put it back.
  EXPECT_EQ(clock.Paused(), 2);
  EXPECT_EQ(Table.Delay, 5);
}

TEST_F(ChallengeFlow, LastPointLostEndsTheGame) {
  Seats({H, N, C});
  Table.Name[2] = "Computer Zoë";
  Table.Points[0] = 1;
  Table.Points[2] = 3;
  Table.Current = 2;
  Table.CallRank = 14;
  Table.CallValue = 65;
  Table.Die[0] = 6;
  Table.Die[1] = 4;  // 64 under the 65 called: seat 0 lied with its last point
  Table.Show[0] = Table.Show[1] = dsHidden;
  window.SetAll(TRecordingWindow::kOn);
  // The winner must still be live when the warning shows. After the press each Kind is skNone, so
  // this can only be checked from inside the call.
  window.onCall = [&](const std::string& line) {
    if (line.rfind("Warning", 0) == 0) {
      EXPECT_EQ(LiveSeatCount(), 1);
      EXPECT_TRUE(IsLive(2));
    }
  };

  Button2Click();  // the winner is a computer: its turn must not start

  // A computer turn takes at least one random value even when it doubts at once, so none taken
  // means no turn began.
  EXPECT_EQ(random.consumed, 0);
  EXPECT_EQ(window.Count("Warning " + WinnerText("Computer Zoë")), 1);
  EXPECT_FALSE(Table.Running);
  for (TSeatKind k : Table.Kind) EXPECT_EQ(k, skNone);
  EXPECT_EQ(window.State(), Buttons(false, false, false, kNoCalls));
  EXPECT_EQ(Table.Points[0], 0);
  EXPECT_EQ(Table.Points[2], 3);
  EXPECT_EQ(Table.Name[0], "A");
  EXPECT_EQ(Table.Name[2], "Computer Zoë");
  EXPECT_EQ(Table.Show[0], dsCleared);
  EXPECT_EQ(Table.CallRank, 0);
  EXPECT_EQ(Table.CallValue, 0);

  // After the warning: repaint, then the buttons off in order 1..24.
  std::vector<std::string> tail(window.log.end() - 26, window.log.end());
  // The 26 lines are the warning, the repaint and 24 buttons; comparing up to the log's end also
  // shows that nothing follows button 24.
  std::vector<std::string> want = {"Warning " + WinnerText("Computer Zoë"), "Invalidate"};
  for (int b = 1; b <= 24; ++b) want.push_back("disable " + std::to_string(b));
  EXPECT_EQ(tail, want);
}

TEST_F(ChallengeFlow, WinnerCheckNeedsOneLiveSeat) {
  Seats({H, C, C});
  Table.Points[0] = 0;
  Table.Points[1] = 1;
  Table.Points[2] = 1;
  EXPECT_FALSE(CheckForWinner());
  EXPECT_TRUE(Table.Running);
  EXPECT_TRUE(window.log.empty());
  // With seat 1 out as well, only seat 2 is live, and the message carries its name, C.
  Table.Points[1] = 0;
  EXPECT_TRUE(CheckForWinner());
  EXPECT_EQ(window.log.front(), "Warning " + WinnerText("C"));
}

// The one place the tests write out the winner message's words; the others
// build it from the core's pattern.
TEST(WinnerMessage, NamesTheWinnerInTheGamesWords) {
  EXPECT_EQ(WinnerText("Ann"), "...and the winner is: Ann !");
}

// Naps is Delay times NapsPerSecond: 2 seconds at 3 naps each make 6. A pause that counted naps
// instead of reading the clock would stop too early in that row.
struct TPauseCase {
  int Delay;
  int NapsPerSecond;
  int Naps;
};

void PrintTo(const TPauseCase& c, std::ostream* os) {
  *os << "delay " << c.Delay << ", " << c.NapsPerSecond << " naps a second";
}

class PauseLength : public CoreTest, public testing::WithParamInterface<TPauseCase> {};

TEST_P(PauseLength, WaitsWholeSecondsOfTheClock) {
  const TPauseCase& c = GetParam();
  Table.Delay = c.Delay;
  clock.napsPerSecond = c.NapsPerSecond;
  Pause();
  EXPECT_EQ(clock.Paused(), c.Delay);
  EXPECT_EQ(clock.naps, c.Naps);
}

INSTANTIATE_TEST_SUITE_P(Cases, PauseLength,
                         testing::Values(TPauseCase{0, 1, 0}, TPauseCase{1, 1, 1},
                                         TPauseCase{2, 1, 2}, TPauseCase{2, 3, 6},
                                         TPauseCase{5, 1, 5}));

}  // namespace
}  // namespace vorlik::test
