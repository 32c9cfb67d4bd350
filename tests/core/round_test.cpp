// SPDX-License-Identifier: MIT
// A round up to the challenge: the buttons at every moment, throwing and
// placing the dice, calling and passing the turn.

#include "core/round.h"

#include <algorithm>

#include "core/challenge.h"
#include "fakes.h"

namespace vorlik::test {
namespace {

constexpr TSeatKind H = skHuman, C = skCpu, N = skNone;

using RoundFlow = CoreTest;

TEST_F(RoundFlow, ButtonsFollowEveryMomentOfARound) {
  Seats({H, H, H});
  StartGame();
  // Every button has been set, none left to chance.
  EXPECT_EQ(window.State(), Buttons(true, false, false, kNoCalls)) << "round start";
  EXPECT_EQ(Table.Current, 0);
  EXPECT_EQ(Table.CallRank, 0);
  EXPECT_EQ(Table.Show[0], dsCleared);
  for (int p : Table.Points) EXPECT_EQ(p, 5);

  random.Push(ThrowOf(4, 2));
  Button1Click();
  EXPECT_EQ(window.State(), Buttons(true, false, true, 1)) << "first throw";
  EXPECT_EQ(Table.Show[0], dsHidden);
  EXPECT_EQ(Table.Show[1], dsHidden);

  random.Push(ThrowOf(6, 5));
  Button1Click();
  EXPECT_EQ(window.State(), Buttons(true, false, true, 1)) << "second throw";
  EXPECT_EQ(Table.Die[0], 6);
  EXPECT_EQ(Table.Die[1], 5);

  Button3MouseDown();
  EXPECT_EQ(window.State(), Buttons(false, false, true, 1)) << "show pressed";
  EXPECT_EQ(Table.Show[0], dsFace);
  EXPECT_EQ(Table.Show[1], dsFace);
  Button3MouseUp();
  EXPECT_EQ(window.State(), Buttons(false, false, true, 1)) << "show released";
  EXPECT_EQ(Table.Show[0], dsHidden);
  EXPECT_EQ(Table.Show[1], dsHidden);

  CallButtonClick(5);
  EXPECT_EQ(window.State(), Buttons(true, true, false, 6)) << "call 43";
  EXPECT_EQ(Table.CallRank, 5);
  EXPECT_EQ(Table.CallValue, 43);
  EXPECT_EQ(Table.Current, 1);

  // A throw later in the round keeps the calls at or below the standing one off.
  random.Push(ThrowOf(5, 1));
  Button1Click();
  EXPECT_EQ(window.State(), Buttons(true, false, true, 6)) << "later throw";
  CallButtonClickByButton(12);  // rank 9, "54"
  EXPECT_EQ(window.State(), Buttons(true, true, false, 10)) << "call 54";
  EXPECT_EQ(Table.Current, 2);

  // Blind raise: no throw, the dice stay as they are and hidden.
  const int consumed = random.consumed;
  CallButtonClick(12);
  EXPECT_EQ(window.State(), Buttons(true, true, false, 13)) << "blind raise";
  EXPECT_EQ(random.consumed, consumed);
  EXPECT_EQ(Table.Die[0], 5);
  EXPECT_EQ(Table.Die[1], 1);
  EXPECT_EQ(Table.Show[0], dsHidden);
  EXPECT_EQ(Table.Current, 0);

  CallButtonClick(21);
  EXPECT_EQ(window.State(), Buttons(false, true, false, kNoCalls)) << "call 21";
  EXPECT_EQ(Table.CallValue, 21);
  EXPECT_EQ(Table.Current, 1);

  // The dice (5,1) lie about 21: seat 0 loses a point and starts the next round.
  Button2Click();
  EXPECT_EQ(window.State(), Buttons(true, false, false, kNoCalls)) << "after challenge";
  EXPECT_EQ(Table.Current, 0);
  EXPECT_EQ(Table.Points[0], 4);
  EXPECT_EQ(random.Left(), 0u);
}

TEST_F(RoundFlow, CallPassesTurnThenDrawsScoreboardAndTable) {
  Seats({H, N, H});
  StartGame();
  random.Push(ThrowOf(3, 3));
  Button1Click();
  window.log.clear();
  CallButtonClick(17);
  // The calls up to 66, then "Throw Dice" (on already, asked again), "Liar !"
  // and "Show Dice".
  const std::vector<std::string> want = {
      "disable 4",  "disable 5",  "disable 6",      "disable 7",  "disable 8",  "disable 9",
      "disable 10", "disable 11", "disable 12",     "disable 13", "disable 14", "disable 15",
      "disable 16", "disable 17", "disable 18",     "disable 19", "disable 20", "enable 1",
      "enable 2",   "disable 3",  "DrawScoreboard", "DrawTable"};
  EXPECT_EQ(window.log, want);
  EXPECT_EQ(Table.Current, 2);  // seat 1 is empty
}

// Every button request of each step, also those that change nothing, in the
// order made; the dice squares' fills are left out.
TEST_F(RoundFlow, EachStepAsksForItsButtonsInOrder) {
  const auto range = [](const char* verb, int first, int last) {
    std::vector<std::string> lines;
    for (int b = first; b <= last; ++b) lines.push_back(verb + std::to_string(b));
    return lines;
  };
  const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const auto steps = [this] {
    std::vector<std::string> lines;
    for (const std::string& l : window.log)
      if (l.rfind("FillGreen", 0) != 0) lines.push_back(l);
    window.log.clear();
    return lines;
  };
  Seats({H, H});
  StartGame();
  EXPECT_EQ(steps(), join({{"enable 1"}, range("disable ", 2, 24), {"Invalidate"}})) << "start";

  random.Push(ThrowOf(3, 1));
  Button1Click();
  EXPECT_EQ(steps(), join({range("enable ", 4, 24), {"disable 2", "enable 3", "DrawTable"}}))
      << "first throw";
  random.Push(ThrowOf(3, 2));
  Button1Click();
  EXPECT_EQ(steps(), join({{"disable 2", "enable 3", "DrawTable"}})) << "later throw";

  CallButtonClick(21);
  EXPECT_EQ(steps(), join({{"disable 1"},
                           range("disable ", 4, 24),
                           {"enable 2", "disable 3", "DrawScoreboard", "DrawTable"}}))
      << "Vorlik";
}

// The core keeps no copy of the buttons' states: every request reaches the
// window, so a button the window changed itself is set again when the core
// asks, and a new window gets every button.
TEST_F(RoundFlow, EveryButtonRequestReachesTheWindow) {
  Seats({H, H});
  StartGame();
  EXPECT_EQ(window.State(), Buttons(true, false, false, kNoCalls));
  window.log.clear();
  DisableAllButtons();
  DisableAllButtons();
  EXPECT_EQ(window.CountPrefix("disable "), 2 * kButtonCount);

  // The window turned "Throw Dice" off behind the core; the next round's
  // start turns it on again.
  RoundStartButtons();
  window.SetButtonEnabled(kThrowButton, false);
  RoundStartButtons();
  EXPECT_TRUE(window.On(kThrowButton));

  TRecordingWindow other;
  other.SetAll(TRecordingWindow::kOn);
  SetWindowOps(&other);
  DisableAllButtons();
  EXPECT_EQ(other.log.size(), static_cast<std::size_t>(kButtonCount));
  EXPECT_EQ(other.State(), Buttons(false, false, false, kNoCalls));
  SetWindowOps(&window);
}

TEST_F(RoundFlow, StartGameOverACancelledRoundLeavesOnlyThrow) {
  Seats({N, H, H, N});
  Table.Points[0] = 3;
  Table.Points[1] = 0;
  Table.Points[2] = 2;
  Table.Current = 2;
  Table.Show[0] = Table.Show[1] = dsFace;
  Table.CallRank = 7;
  Table.CallValue = 52;
  window.SetAll(TRecordingWindow::kOn);
  StartGame();
  EXPECT_EQ(window.State(), Buttons(true, false, false, kNoCalls));
  EXPECT_EQ(Table.Show[0], dsCleared);
  EXPECT_EQ(Table.Show[1], dsCleared);
  EXPECT_EQ(Table.CallRank, 0);
  EXPECT_EQ(Table.CallValue, 0);
  EXPECT_EQ(Table.Current, 1);
  for (int p : Table.Points) EXPECT_EQ(p, 5);
  EXPECT_EQ(window.Count("Invalidate"), 1);
}

TEST_F(RoundFlow, EachThrowRerollsAndMovesBothDice) {
  Seats({H, H});
  StartGame();
  window.log.clear();
  struct {
    int A, B, X0, Y0, X1, Y1;
  } throws[] = {
      {2, 5, 20, 10, 300, 150},
      {6, 6, 439, 189, 20, 10},
      {1, 4, 200, 100, 140, 40},
  };
  int x[2] = {65, 115};  // where the dice start out
  int y[2] = {40, 155};
  for (const auto& t : throws) {
    window.log.clear();
    random.Push({static_cast<std::uint32_t>(t.A - 1), static_cast<std::uint32_t>(t.B - 1),
                 static_cast<std::uint32_t>(t.X0 - 20), static_cast<std::uint32_t>(t.Y0 - 10),
                 static_cast<std::uint32_t>(t.X1 - 20), static_cast<std::uint32_t>(t.Y1 - 10)});
    Button1Click();
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(Table.Die[0], t.A);
    EXPECT_EQ(Table.Die[1], t.B);
    EXPECT_EQ(Table.DieX[0], t.X0);
    EXPECT_EQ(Table.DieY[0], t.Y0);
    EXPECT_EQ(Table.DieX[1], t.X1);
    EXPECT_EQ(Table.DieY[1], t.Y1);
    // The old squares are wiped before the dice are drawn in their new place.
    std::vector<std::string> fills;
    for (const std::string& l : window.log)
      if (l.rfind("FillGreen", 0) == 0) fills.push_back(l);
    const std::vector<std::string> wantFills = {
        "FillGreen " + std::to_string(x[0]) + "," + std::to_string(y[0]) + "," +
            std::to_string(x[0] + 50) + "," + std::to_string(y[0] + 50),
        "FillGreen " + std::to_string(x[1]) + "," + std::to_string(y[1]) + "," +
            std::to_string(x[1] + 50) + "," + std::to_string(y[1] + 50)};
    EXPECT_EQ(fills, wantFills);
    EXPECT_EQ(window.log.back(), "DrawTable");
    x[0] = t.X0, y[0] = t.Y0, x[1] = t.X1, y[1] = t.Y1;
  }
}

// Die 0 at (200, 100); die 1 tried at the offset, then, if refused, at (20, 10).
struct TPlaceCase {
  int Dx, Dy;
  bool Kept;
};

void PrintTo(const TPlaceCase& c, std::ostream* os) {
  *os << c.Dx << "," << c.Dy;
}

const TPlaceCase kPlaceCases[] = {
    {0, 0, false},    {59, 59, false}, {-59, -59, false}, {59, -59, false},
    {-59, 59, false}, {60, 0, true},   {-60, 0, true},    {0, 60, true},
    {0, -60, true},   {60, 59, true},  {-59, -60, true},  {200, 80, true},
};

class ScatterPlace : public CoreTest, public testing::WithParamInterface<TPlaceCase> {};

TEST_P(ScatterPlace, SecondDieIsRedrawnUntilTheSquaresAreApart) {
  const TPlaceCase& c = GetParam();
  random.Push(
      {180, 90, static_cast<std::uint32_t>(180 + c.Dx), static_cast<std::uint32_t>(90 + c.Dy)});
  if (!c.Kept) random.Push({0, 0});
  ScatterDice();
  EXPECT_EQ(random.consumed, c.Kept ? 4 : 6);
  EXPECT_EQ(random.Left(), 0u);
  EXPECT_EQ(Table.DieX[0], 200);
  EXPECT_EQ(Table.DieY[0], 100);
  EXPECT_EQ(Table.DieX[1], c.Kept ? 200 + c.Dx : 20);
  EXPECT_EQ(Table.DieY[1], c.Kept ? 100 + c.Dy : 10);
}

INSTANTIATE_TEST_SUITE_P(Offsets, ScatterPlace, testing::ValuesIn(kPlaceCases));

TEST_F(RoundFlow, ScatterRetriesAsOftenAsNeeded) {
  // Die 0 at (20, 10); three refused places for die 1, then one clear of it.
  random.Push({0, 0, 0, 0, 59, 59, 30, 0, 0, 60});
  ScatterDice();
  EXPECT_EQ(random.consumed, 10);
  EXPECT_EQ(Table.DieX[1], 20);
  EXPECT_EQ(Table.DieY[1], 70);
}

TEST_F(RoundFlow, ComputerAfterAPersonPlaysBeforeTheClickReturns) {
  Seats({H, N, C});
  StartGame();
  random.Push(ThrowOf(4, 1));
  Button1Click();
  // Seat 2 draws its decision value (none to challenge a 41), throws 43 and calls it.
  random.Push(Concat({{0}, ThrowOf(4, 3)}));
  CallButtonClick(3);
  EXPECT_EQ(random.Left(), 0u);
  EXPECT_EQ(Table.CallRank, 5);
  EXPECT_EQ(Table.CallValue, 43);
  EXPECT_EQ(Table.Current, 0);
  EXPECT_EQ(window.State(), Buttons(true, true, false, 6));
  EXPECT_EQ(window.Count("DrawScoreboard"), 2);
}

TEST_F(RoundFlow, NoComputerTurnOnceTheGameIsNotRunning) {
  Seats({H, C});
  StartGame();
  random.Push(ThrowOf(4, 1));
  Button1Click();
  Table.Running = false;  // the game was given up between two clicks
  CallButtonClick(3);     // the script is empty: a computer turn would throw
  EXPECT_EQ(Table.Current, 1);
  EXPECT_EQ(Table.CallRank, 3);
}

TEST_F(RoundFlow, CallsDoNothingOutsideTheTable) {
  Seats({H, H});
  StartGame();
  window.log.clear();
  CallButtonClickByButton(3);
  CallButtonClickByButton(25);
  CallButtonClick(0);
  CallButtonClick(22);
  EXPECT_TRUE(window.log.empty());
  EXPECT_EQ(Table.Current, 0);
  EXPECT_EQ(Table.CallRank, 0);
}

}  // namespace
}  // namespace vorlik::test
