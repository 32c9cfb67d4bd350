// SPDX-License-Identifier: MIT
// The real program played from the keyboard in Xvfb: Tab, Space and Return,
// with the mouse only to hold Show Dice.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <fstream>
#include <initializer_list>
#include <thread>

#include "harness.h"
#include "table.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr int kThrow = 1, kLiar = 2, kShow = 3, kLowestCall = 4;

// The seat under which "Liar!" or "Sorry!" shows red, or -1.
int RedSeat(const Screen& s) {
  for (int i = 0; i < 4; ++i)
    if (s.Count(kRed, 160 * i + 5, 398, 160 * i + 146, 420) > 5) return i;
  return -1;
}
// The style draws the focused control's frame in its bluish highlight.
bool FocusFrame(const Screen& s, const Rect& r) {
  int blue = 0;
  for (int x = r.X; x < r.X + r.W; ++x)
    for (int y : {r.Y, r.Y + r.H - 1}) {
      const unsigned p = s.At(x, y);
      blue += (p & 0xFF) > ((p >> 16) & 0xFF) + 60;
    }
  return blue > r.W;
}
// The call box's value: its black pixels, to tell one standing call from another.
int CallBoxInk(const Screen& s) {
  return s.CountDark(512, 297, 602, 317);
}

class KeyboardE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    ASSERT_FALSE(x.Display().empty());
    // Show Computer off: the computer answers at once.
    std::ofstream(config.filePath("vorlik.ini").toStdString()) << "[Game]\nDelay=0\n";
    game.emplace(x, config.path().toStdString());
  }

  // Game, New, the keys from the dialog's first name box on, and the game
  // that starts with seat index first to throw. By default Return: the
  // default setup, Oskel against the computer.
  void NewGameByKeyboard(std::initializer_list<const char*> keys = {"Return"}, int first = 0) {
    game->FocusMain();
    game->Key("ctrl+n");
    const auto dialog = game->WaitForWindow("^New Game Setup$");
    ASSERT_TRUE(dialog);
    game->Focus(*dialog);
    ASSERT_TRUE(game->WaitFor(
        [&](const Screen& s) {
          return FocusFrame(Screen(s.Image(), {dialog->X, dialog->Y}), {24, 40, 121, 21});
        },
        "the first name box focused"));
    for (const char* key : keys) game->Key(key);
    ASSERT_TRUE(game->WaitFor(
        [&](const Screen& s) {
          return SeatToAct(s) == first && Enabled(s, kThrow) &&
                 game->Windows("^New Game Setup$").empty();
        },
        "the new game"));
    // No window manager hands the main window the keyboard back; the round
    // trip through the menu lets the program take it before the next key.
    game->FocusMain();
    ASSERT_TRUE(game->Settle());
  }

  // Space on Throw Dice, and the dice face down.
  void ThrowBySpace() {
    game->Key("space");
    ASSERT_TRUE(game->WaitFor(
        [&](const Screen& s) { return Enabled(s, kShow) && dice.Two(s, false); }, "the throw"));
  }

  // After the person's call: the turn is back with seat person once the
  // computer has called over it ("Liar !" on) or challenged it (a blink).
  bool ComputersAnswer(int person) {
    bool blinked = false;
    return game
        ->WaitFor(
            [&](const Screen& t) {
              blinked |= RedSeat(t) >= 0;
              return SeatToAct(t) == person && !Enabled(t, kShow) && (Enabled(t, kLiar) || blinked);
            },
            "the computer's answer", 20s)
        .has_value();
  }

  // Holds Show Dice with the mouse, as the only pointer use.
  void LookAtTheDice() {
    const Rect r = ButtonRect(kShow);
    game->Press(r.X + r.W / 2, r.Y + r.H / 2);
    EXPECT_TRUE(game->WaitFor([&](const Screen& s) { return dice.Two(s, true); }, "the faces"));
    game->Release();
    EXPECT_TRUE(game->WaitFor([&](const Screen& s) { return dice.Two(s, false); }, "dice hidden"));
  }

  QTemporaryDir config;
  XServer x;
  std::optional<Game> game;
  const Dice dice;
};

// The person throws with Space, looks with the mouse, calls with Tab and
// Return, and doubts the computer's call with Tab and Return, until such a
// challenge has taken a point.
TEST_F(KeyboardE2E, RoundsAgainstTheComputerWithTabSpaceAndReturn) {
  NewGameByKeyboard();
  bool doubted = false;
  for (int turn = 0; turn < 12 && !doubted; ++turn) {
    SCOPED_TRACE(turn);
    ASSERT_TRUE(game->Settle());
    const Screen s = game->Shot();
    ASSERT_EQ(SeatToAct(s), 0);
    if (!Enabled(s, kLiar)) {
      // A round of Oskel's: the keyboard is on Throw Dice, so Space throws.
      ThrowBySpace();
      LookAtTheDice();
      // Show Dice took the keyboard with the press; Tab goes on to the
      // lowest call, and Return calls it.
      game->Key("Tab");
      game->Key("Return");
      ASSERT_TRUE(ComputersAnswer(0));
      continue;
    }
    // The computer's call stands. The keyboard is on the first enabled
    // button: Throw Dice, then Tab reaches "Liar !"; or "Liar !" itself.
    if (Enabled(s, kThrow)) game->Key("Tab");
    game->Key("Return");
    const auto outcome =
        game->WaitFor([&](const Screen& t) { return RedSeat(t) >= 0; }, "the outcome", 20s);
    ASSERT_TRUE(outcome) << "Return on Liar ! did not challenge";
    doubted = true;
  }
  EXPECT_TRUE(doubted) << "the computer never let a call stand";
}

// The seats set up with Tab and the arrows alone: seat 1 empty (Left from
// Human round to None), seat 2 a person (Left from CPU), seat 3 the computer
// (Right twice from None), seat 4 empty as it was. The person throws first,
// and the computer answers the person's call.
TEST_F(KeyboardE2E, SeatKindsChosenWithTabAndArrows) {
  NewGameByKeyboard(
      {"Tab", "Tab", "Tab", "Tab", "Left", "Tab", "Left", "Tab", "Right", "Right", "Return"}, 1);
  // A seat's name and points, inside the scoreboard frame.
  const auto ink = [](const Screen& s, int seat) {
    return s.CountDark(160 * seat + 25, 360, 160 * seat + 125, 398);
  };
  const Screen start = game->Shot();
  for (int seat : {0, 3}) EXPECT_EQ(ink(start, seat), 0) << "seat " << seat + 1 << " is not empty";
  EXPECT_GT(ink(start, 2), 5) << "seat 3 is empty";

  ThrowBySpace();
  // Throw Dice, Show Dice, the lowest call.
  game->Key("Tab");
  game->Key("Tab");
  game->Key("Return");
  EXPECT_TRUE(ComputersAnswer(1));
}

// F10 opens the first menu, Game, under its title; Escape closes it.
TEST_F(KeyboardE2E, F10OpensTheGameMenu) {
  game->FocusMain();
  ASSERT_TRUE(game->Settle());
  game->Key("F10");
  std::optional<WindowBox> menu;
  ASSERT_TRUE(game->WaitFor([&](const Screen&) { return (menu = game->Menu()).has_value(); },
                            "a menu to open"));
  EXPECT_LT(menu->X - game->Window().X, Game::kOptionsTitle - 20) << "not the Game menu";
  game->Key("Escape");
  EXPECT_TRUE(game->WaitFor([&](const Screen&) { return !game->Menu(); }, "the menu to close"));
}

// Return on a focused Cancel cancels the setup, and the game that was
// running goes on where it was.
TEST_F(KeyboardE2E, ReturnOnCancelKeepsTheRunningGame) {
  NewGameByKeyboard();
  game->Key("space");
  const auto thrown = game->WaitFor(
      [&](const Screen& s) { return Enabled(s, kShow) && dice.Two(s, false); }, "the throw");
  ASSERT_TRUE(thrown);
  const std::vector<Die> before = dice.On(*thrown);
  const int ink = CallBoxInk(*thrown);

  game->Key("ctrl+n");
  const auto question = game->WaitForWindow("^ $");
  ASSERT_TRUE(question);
  // Return for Yes, drop it. A key that comes before the box has the
  // keyboard goes to the main window, which takes none under the box: then
  // the box is still up and gets it again.
  std::vector<WindowBox> dialogs;
  for (int attempt = 0; attempt < 5 && dialogs.empty(); ++attempt) {
    game->Focus(*question);
    game->Key("Return");
    const auto until = std::chrono::steady_clock::now() + 2s;
    while ((dialogs = game->Windows("^New Game Setup$")).empty() && !game->Windows("^ $").empty() &&
           std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(50ms);
    if (dialogs.empty()) dialogs = game->Windows("^New Game Setup$");
  }
  ASSERT_FALSE(dialogs.empty()) << "Yes did not open the setup dialog";
  const std::optional<WindowBox> dialog = dialogs.front();
  // Keys only once the dialog has the keyboard: its focus frames show it.
  game->Focus(*dialog);
  const auto framed = [&](Rect control) {
    return [&, control](const Screen& s) {
      return FocusFrame(Screen(s.Image(), {dialog->X, dialog->Y}), control);
    };
  };
  ASSERT_TRUE(game->WaitFor(framed({24, 40, 121, 21}), "the first name box focused"));
  game->Key("shift+Tab");  // from the first name back to Cancel
  ASSERT_TRUE(game->WaitFor(framed({183, 196, 75, 25}), "Cancel focused"));
  game->Key("Return");
  ASSERT_TRUE(
      game->WaitFor([&](const Screen&) { return game->Windows("^New Game Setup$").empty(); },
                    "the dialog to close"));
  game->FocusMain();
  ASSERT_TRUE(game->Settle());
  const Screen after = game->Shot();
  EXPECT_EQ(dice.On(after), before) << "the dice of the running game moved or went";
  EXPECT_EQ(SeatToAct(after), 0);
  EXPECT_TRUE(Enabled(after, kShow));
  EXPECT_EQ(CallBoxInk(after), ink);
  // And it plays on from the keyboard: Space throws again.
  game->Key("space");
  EXPECT_TRUE(
      game->WaitFor([&](const Screen& s) { return dice.Two(s, false) && dice.On(s) != before; },
                    "another throw"));
}

}  // namespace
}  // namespace e2e
