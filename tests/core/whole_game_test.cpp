// SPDX-License-Identifier: MIT
// Thousands of whole games on random tables, with the standard generator, some
// with people whose clicks the test makes at random among the enabled buttons.
// The invariants are checked at every window call and every clock reading.

#include <random>
#include <sstream>

#include "core/challenge.h"
#include "core/round.h"
#include "fakes.h"

namespace vorlik::test {
namespace {

// Plays whole games through the core while hooks on the window and the clock check the table from
// inside its calls. Control returns to the test only when a person must act or the game is over;
// the test then checks the buttons and clicks for that person. A broken rule throws out through
// the core to the test's loop, which stops there. The hooks count challenges and warnings and note
// the winner, so these are reset before each game and compared with the final points after it.
class WholeGame : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SetRandomSource(nullptr);
    window.keepLog = false;
    window.onCall = [this](const std::string& line) { OnWindowCall(line); };
    clock.onNow = [this] {
      // Pauses start a computer's turn and a reveal: the seat playing is live.
      if (Table.Running && !IsLive(Table.Current)) Fail("clock read for a seat not live");
    };
  }

  // Reports and stops the game: a broken game may never end.
  void Fail(const std::string& what) {
    // ADD_FAILURE only records the failure and carries on, so it takes the throw to leave the
    // core's game.
    ADD_FAILURE() << what << " (game " << game << ") " << Describe();
    ++failures;
    throw TGameBroken(what);
  }

  static std::string Describe() {
    std::ostringstream s;
    s << "Current=" << Table.Current << " CallRank=" << Table.CallRank
      << " CallValue=" << Table.CallValue << " Show=" << Table.Show[0] << "," << Table.Show[1]
      << " seats=";
    for (int i = 0; i < 4; ++i) s << Table.Kind[i] << ":" << Table.Points[i] << " ";
    return s.str();
  }

  void OnWindowCall(const std::string& line) {
    if (Table.Show[0] != Table.Show[1]) Fail("dice shown differently after " + line);
    // Rank and value must change together: a window call made between the two assignments would be
    // caught here.
    const bool noCall = Table.CallRank == 0 && Table.CallValue == 0;
    const bool rowCall = Table.CallRank >= 1 && Table.CallRank <= 21 &&
                         Table.CallValue == ValueOfRank(Table.CallRank);
    if (!noCall && !rowCall) Fail("call is no row of the table after " + line);

    const bool warning = line.rfind("Warning", 0) == 0;
    // The winner's warning is exempt because it comes when one live seat is left, whether or not
    // Running is already off.
    if (Table.Running && !warning && LiveSeatCount() < 2) Fail("running with one seat: " + line);
    if (Table.Running && (line == "DrawScoreboard" || line == "Invalidate") &&
        !IsLive(Table.Current))
      Fail("turn passed to a seat not live: " + line);

    for (int p : Table.Points)
      if (p < 0) Fail("points below 0 after " + line);
    if (line.rfind("Challenge", 0) == 0) {
      // Four seats bring 20 points, each challenge takes one and the winner keeps at least one,
      // which leaves 19 at most.
      if (++challenges > 19) Fail("more than 19 challenges");
      const int seat = line.back() - '0';
      // The seat must still be live, so the message has to come before the point is taken;
      // otherwise a seat losing its last point would fail.
      if (seat != Table.Current || !IsLive(seat)) Fail(line + " names a seat not in play");
      if (Table.CallRank == 0) Fail("challenge without a call");
    }
    if (warning) {
      ++warnings;
      if (LiveSeatCount() != 1) Fail("winner announced with live seats != 1");
      for (int i = 0; i < 4; ++i)
        if (IsLive(i)) winner = i;
      if (winner >= 0 && line != "Warning " + WinnerText(Table.Name[winner]))
        Fail("wrong winner text: " + line);
    }
    if (line == "DrawTable" && Table.Show[0] == dsHidden) {
      for (int i = 0; i < 2; ++i) {
        if (Table.Die[i] < 1 || Table.Die[i] > 6) Fail("die face out of range");
        if (Table.DieX[i] < 20 || Table.DieX[i] > 439 || Table.DieY[i] < 10 || Table.DieY[i] > 189)
          Fail("die off the table");
      }
      const int dx = Table.DieX[1] - Table.DieX[0], dy = Table.DieY[1] - Table.DieY[0];
      // Dice overlap only if they are less than 60 apart on both axes: 59 across and 0 down fails,
      // 60 across and 0 down passes.
      if (dx > -60 && dx < 60 && dy > -60 && dy < 60) Fail("dice overlap");
    }
  }

  // What a person finds when it is their turn to act.
  void CheckPersonsTurn() {
    // Computer turns are played inside the core's calls, so when one returns with the game
    // running, a person must be next.
    if (Table.Kind[Table.Current] != skHuman || !IsLive(Table.Current))
      Fail("control back with no live person to play");
    const bool roundOpen = Table.Show[0] != dsCleared;
    // With rank 19 standing, throw and liar are on, show is off and the calls start at 20. On a
    // cleared table no call is on until someone throws.
    const std::string want = Buttons(Table.CallRank != 21, Table.CallRank != 0, false,
                                     roundOpen ? Table.CallRank + 1 : kNoCalls);
    if (window.State() != want) Fail("buttons " + window.State() + " want " + want);
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(person); }

  // One random action among the enabled buttons.
  void PersonActs() {
    // Throw is off only over rank 21, where doubting is the one move left. Otherwise a standing
    // call is doubted one time in four.
    const bool mustDoubt = !window.On(kThrowButton);
    if (mustDoubt || (window.On(kLiarButton) && Pick(4) == 0)) {
      if (!window.On(kLiarButton)) Fail("neither throw nor liar enabled");
      Button2Click();
      return;
    }
    // A cleared table offers no calls, so a throw must come first; on an open round one turn in
    // three calls without throwing.
    if (Table.Show[0] == dsCleared || Pick(3) != 0) {
      const int throws = 1 + Pick(3);
      bool looked = false;
      // Looking at the dice switches the throw button off, which ends the loop before all the
      // throws are used.
      for (int t = 0; t < throws && window.On(kThrowButton); ++t) {
        Button1Click();
        if (Pick(2) == 0) {
          Button3MouseDown();
          Button3MouseUp();
          looked = true;
        }
        const std::string want = Buttons(!looked, false, true, Table.CallRank + 1);
        if (window.State() != want) Fail("after throw " + window.State() + " want " + want);
      }
    }
    std::vector<int> calls;
    for (int b = 4; b <= kButtonCount; ++b)
      if (window.On(b)) calls.push_back(b);
    if (calls.empty()) Fail("no call to make");
    // Lean towards the lower calls, as people do.
    const int n = static_cast<int>(calls.size());
    // The smaller of two picks favours the front of the list: with four calls the lowest comes up
    // 7 times in 16, the highest once.
    CallButtonClickByButton(calls[static_cast<std::size_t>(std::min(Pick(n), Pick(n)))]);
  }

  std::mt19937 person;
  int game = 0;
  int failures = 0;
  int challenges = 0;
  int warnings = 0;
  int winner = -1;
};

TEST_F(WholeGame, RandomTablesKeepTheInvariants) {
  std::mt19937 layout(20240601);
  int gamesWithPeople = 0, seatCounts[5] = {};
  for (game = 0; game < 3000 && failures == 0; ++game) {
    const bool withPeople = game % 3 == 0;
    TSeatKind kinds[4];
    int seated = 0;
    do {
      seated = 0;
      for (TSeatKind& k : kinds) {
        // The upper bound is inclusive, so a person, drawn as 2, can appear only in every third
        // game. The whole table is drawn again until two seats are taken.
        const int r = std::uniform_int_distribution<int>(0, withPeople ? 2 : 1)(layout);
        k = r == 0 ? skCpu : r == 1 ? skNone : skHuman;
        seated += k != skNone ? 1 : 0;
      }
    } while (seated < 2);
    ++seatCounts[seated];

    Table = TTableState{};
    challenges = warnings = 0;
    winner = -1;
    person.seed(static_cast<std::uint32_t>(game));
    // SeedRandom seeds from the clock, so setting it first gives each game its own repeatable
    // seed.
    clock.Set(1700000000 + game);
    SeedRandom();
    Seats({kinds[0], kinds[1], kinds[2], kinds[3]});
    // A table that allows people may still draw none, so the seats themselves are looked at.
    bool anyPerson = false;
    for (TSeatKind k : kinds) anyPerson = anyPerson || k == skHuman;
    gamesWithPeople += anyPerson ? 1 : 0;

    try {
      StartGame();
      // With computers only, StartGame plays to the end and this loop never runs.
      for (int step = 0; Table.Running; ++step) {
        if (step > 5000) Fail("game does not end");
        CheckPersonsTurn();
        PersonActs();
      }
    } catch (const TGameBroken&) {
      break;
    }

    EXPECT_EQ(warnings, 1) << "game " << game;
    EXPECT_FALSE(Table.Running);
    for (TSeatKind k : Table.Kind) EXPECT_EQ(k, skNone);
    // The seats are empty by now, so IsLive could no longer find the winner; it had to be noted at
    // the warning.
    ASSERT_GE(winner, 0) << "game " << game;
    // Every challenge takes one point; only the winner keeps any.
    EXPECT_EQ(challenges, 5 * seated - Table.Points[winner]) << "game " << game;
    // No delay set: only the reveals wait.
    EXPECT_EQ(clock.Paused(), 2 * challenges) << "game " << game;
  }
  ASSERT_EQ(failures, 0);
  EXPECT_EQ(game, 3000);
  // The layouts did cover what they were meant to.
  EXPECT_GT(gamesWithPeople, 300);
  EXPECT_GT(seatCounts[2], 0);
  EXPECT_GT(seatCounts[3], 0);
  EXPECT_GT(seatCounts[4], 0);
}

}  // namespace
}  // namespace vorlik::test
