// SPDX-License-Identifier: MIT
// The real program in Xvfb, played through the pointer and the keyboard and
// checked on screenshots.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "harness.h"
#include "table.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr int kThrow = 1, kLiar = 2, kShow = 3;
constexpr int kRanks = 21;
int CallButton(int rank) {
  return rank + 3;
}

bool NoneEnabled(const Screen& s) {
  for (int n = 1; n <= 24; ++n)
    if (Enabled(s, n)) return false;
  return true;
}
// The lowest call rank whose button is enabled, or 0.
int LowestCall(const Screen& s) {
  for (int rank = 1; rank <= kRanks; ++rank)
    if (Enabled(s, CallButton(rank))) return rank;
  return 0;
}

bool HasNames(const Screen& s) {
  return !s.All(kGreen, 20, 361, 610, 398);
}
// The seat under which "Liar!" or "Sorry!" shows red, or -1.
int RedSeat(const Screen& s) {
  for (int i = 0; i < 4; ++i)
    if (s.Count(kRed, ColumnLeft(i), 398, ColumnRight(i), 420) > 5) return i;
  return -1;
}

bool AllFaces(const std::vector<Die>& dice, bool up) {
  if (dice.size() != 2) return false;
  for (const Die& d : dice)
    if ((d.Face > 0) != up) return false;
  return true;
}

class E2E : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    ASSERT_FALSE(x.Display().empty());
  }

  Game& Start(const std::string& program = VORLIK_BINARY) {
    game.emplace(x, config.path().toStdString(), program);
    return *game;
  }
  std::string Settings() const {
    std::ifstream in(config.filePath("vorlik.ini").toStdString());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Opens Options and reads the Show Computer check mark, then closes the menu.
  bool ShowComputerChecked() {
    game->ClickMenuTitle(Game::kOptionsTitle);
    std::optional<WindowBox> menu;
    const auto shot = game->WaitFor(
        [&](const Screen& s) {
          menu = game->Menu();
          if (!menu) return false;
          // Painted once its face is the menu's light colour, not the table.
          return qGray(s.Image().pixel(menu->X + menu->Width / 2, menu->Y + 2)) > 200;
        },
        "the Options menu");
    bool checked = false;
    if (shot) {
      const WindowBox& m = *menu;
      // The check mark sits left of the caption.
      const Screen local(shot->Image(), {m.X, m.Y});
      const int dark = local.CountDark(2, 2, 24, m.Height - 2);
      checked = dark > 10;
      RecordProperty("check_mark_dark_pixels", dark);
    }
    game->ClickMenuTitle(Game::kOptionsTitle);
    EXPECT_TRUE(game->Settle());
    return checked;
  }

  // A menu command by its mnemonics, as at the keyboard: Alt and the menu's
  // letter, then the item's letter.
  void MenuCommand(int title, const std::string& key) {
    const char* menu = title == Game::kGameTitle      ? "alt+g"
                       : title == Game::kOptionsTitle ? "alt+o"
                                                      : "alt+h";
    game->FocusMain();
    game->Key(menu);
    game->WaitFor([&](const Screen&) { return game->Menu().has_value(); }, "the menu to open");
    game->Key(key);
  }

  // A question or warning box: the program gives them a blank title.
  std::optional<WindowBox> WaitForBox() { return game->WaitForWindow("^ $", "a message box"); }
  void WaitForNoBox() {
    game->WaitFor([&](const Screen&) { return game->Windows("^ $").empty(); },
                  "the message box to go");
  }

  // Game, New and OK with the dialog's defaults: Oskel (person) against Vinta
  // (computer); the person starts.
  void NewGameWithDefaults() {
    MenuCommand(Game::kGameTitle, "n");
    std::vector<WindowBox> dialog;
    game->WaitFor(
        [&](const Screen&) {
          dialog = game->Windows("^New Game Setup$");
          return !dialog.empty();
        },
        "the New Game Setup dialog");
    ASSERT_FALSE(dialog.empty());
    game->Focus(dialog.front());
    game->Key("Return");
    game->WaitFor(
        [&](const Screen& s) {
          return SeatToAct(s) == 0 && Enabled(s, kThrow) && !Enabled(s, kLiar) &&
                 game->Windows("^New Game Setup$").empty();
        },
        "the new game");
  }

  QTemporaryDir config;
  XServer x;
  std::optional<Game> game;
};

TEST_F(E2E, FirstStartShowsTheEmptyTable) {
  Start();
  ASSERT_TRUE(game->Settle());
  const Screen s = game->Shot();
  for (int n = 1; n <= 24; ++n) EXPECT_FALSE(Enabled(s, n)) << "button " << n;
  // The frame: a black outer line, lime top edge, black left edge; inside green.
  EXPECT_EQ(s.At(300, 349), kBlack);
  EXPECT_TRUE(s.All(kLime, 20, 350, 600, 353));
  EXPECT_TRUE(s.All(kBlack, 13, 360, 19, 415));
  EXPECT_TRUE(s.All(kLime, 612, 360, 616, 415));
  EXPECT_TRUE(s.All(kGreen, 20, 361, 610, 409));
  // No dice, no call box, no names.
  EXPECT_TRUE(s.All(kGreen, 0, 0, 490, 250));
  EXPECT_TRUE(s.All(kGreen, 490, 265, 620, 290 + 32));
  EXPECT_TRUE(ShowComputerChecked());

  MenuCommand(Game::kGameTitle, "e");
  EXPECT_EQ(game->Program().Wait(kPatience), std::optional<int>(0));
  EXPECT_NE(Settings().find("Delay=2"), std::string::npos) << Settings();
}

TEST_F(E2E, ShowComputerOffIsKeptForTheNextStart) {
  // On to start with, stored rather than the default.
  std::ofstream(config.filePath("vorlik.ini").toStdString()) << "[Game]\nDelay=2\n";
  Start();
  ASSERT_TRUE(ShowComputerChecked());
  MenuCommand(Game::kOptionsTitle, "s");
  ASSERT_TRUE(game->Settle());
  EXPECT_FALSE(ShowComputerChecked());
  // No game: End quits without a question.
  MenuCommand(Game::kGameTitle, "e");
  EXPECT_EQ(game->Program().Wait(kPatience), std::optional<int>(0));
  EXPECT_NE(Settings().find("Delay=0"), std::string::npos) << Settings();

  Start();
  EXPECT_FALSE(ShowComputerChecked());
}

TEST_F(E2E, ClosingOverARunningGameAsksFirst) {
  Start();
  NewGameWithDefaults();
  game->Click(496 + 60, 32 + 20);  // Throw Dice
  const Dice dice;
  const auto thrown = game->WaitFor(
      [&](const Screen& s) { return Enabled(s, kShow) && AllFaces(dice.On(s), false); },
      "the dice thrown");
  ASSERT_TRUE(thrown);
  const std::vector<Die> before = dice.On(*thrown);

  MenuCommand(Game::kGameTitle, "e");
  auto box = WaitForBox();
  ASSERT_TRUE(box);
  game->Focus(*box);
  game->Key("Escape");  // No
  WaitForNoBox();
  ASSERT_TRUE(game->Settle());
  EXPECT_TRUE(game->Program().Running());
  const Screen after = game->Shot();
  EXPECT_EQ(dice.On(after), before);
  EXPECT_EQ(SeatToAct(after), 0);
  EXPECT_TRUE(Enabled(after, kShow));
  EXPECT_TRUE(Enabled(after, CallButton(1)));

  MenuCommand(Game::kGameTitle, "e");
  box = WaitForBox();
  ASSERT_TRUE(box);
  game->Focus(*box);
  game->Key("Return");  // Yes, the default
  EXPECT_EQ(game->Program().Wait(kPatience), std::optional<int>(0));
}

// Help, Contents finds the document beside the program in the build tree,
// and under share/vorlik once installed.
TEST_F(E2E, HelpIsFoundInTheBuildTreeAndInstalled) {
  QTemporaryDir prefix;
  ASSERT_TRUE(prefix.isValid());
  int rc = -1;
  e2e::Run({"cmake", "--install", VORLIK_BUILD_DIR, "--prefix", prefix.path().toStdString()}, {},
           &rc);
  ASSERT_EQ(rc, 0);
  for (const std::string& program :
       {std::string(VORLIK_BINARY), prefix.filePath("bin/vorlik").toStdString()}) {
    SCOPED_TRACE(program);
    Start(program);
    MenuCommand(Game::kHelpTitle, "c");
    std::vector<WindowBox> help;
    const auto shown = game->WaitFor(
        [&](const Screen& s) {
          help = game->Windows("^TALVO! Vorlik Help$");
          if (help.empty() || !game->Windows("^ $").empty()) return false;
          // Painted: the document's text on its light page.
          const Screen page(s.Image(), {help[0].X, help[0].Y});
          return page.CountDark(0, 0, help[0].Width, help[0].Height) > 200;
        },
        "the help window");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(game->Windows("^ $").empty()) << "a warning instead of the help";
    game.reset();
  }
}

// The person looks, calls low, doubts high calls; the computer answers at
// once with Show Computer off. Every challenge reveals the dice and blinks
// red under the seat that lost the point, until one seat has none left.
TEST_F(E2E, PersonAgainstComputerToTheEnd) {
  Start();
  MenuCommand(Game::kOptionsTitle, "s");  // Show Computer off
  ASSERT_TRUE(game->Settle());
  NewGameWithDefaults();

  const Dice dice;
  bool holding = false;
  bool revealing = false;
  int reveals = 0;
  std::vector<int> losers;
  game->Watch = [&](const Screen& s) {
    const bool facesUp = !holding && AllFaces(dice.On(s), true);
    if (facesUp && !revealing) ++reveals;
    revealing = facesUp;
    const int red = RedSeat(s);
    if (red >= 0 && static_cast<int>(losers.size()) < reveals) losers.push_back(red);
  };
  // The blink of the latest challenge, and then its end: acting while it runs
  // would let the next challenge take over its remaining ticks.
  const auto awaitBlink = [&] {
    game->WaitFor([&](const Screen&) { return static_cast<int>(losers.size()) == reveals; },
                  "the challenge's blink");
    auto lastRed = std::chrono::steady_clock::now();
    game->WaitFor(
        [&](const Screen& s) {
          const auto now = std::chrono::steady_clock::now();
          if (RedSeat(s) >= 0) lastRed = now;
          return now - lastRed > 700ms;
        },
        "the blink to end");
  };
  const char* shotPath = std::getenv("VORLIK_E2E_SCREENSHOT");
  bool shotSaved = false;

  bool over = false;
  int judged = 0;  // reveals whose loser was checked against the next round
  for (int action = 0; action < 300 && !over; ++action) {
    if (!game->Settle()) {
      over = true;
      break;
    }
    if (judged < reveals) awaitBlink();
    const Screen s = game->Shot();
    ASSERT_EQ(SeatToAct(s), 0) << "action " << action;
    if (judged < reveals) {
      // The loser of a point starts the next round: if it was the computer, it
      // has thrown and called already.
      const bool computerStarted = Enabled(s, kLiar);
      EXPECT_EQ(computerStarted, losers.back() == 1) << "challenge " << reveals;
      EXPECT_EQ(dice.On(s).size(), computerStarted ? 2u : 0u);
      judged = reveals;
    }
    const bool liar = Enabled(s, kLiar);
    const int lowest = LowestCall(s);
    if (liar && (!Enabled(s, kThrow) || lowest == 0 || lowest > 12)) {
      const int before = reveals;
      game->Click(496 + 60, 112 + 20);
      game->WaitFor([&](const Screen&) { return reveals > before; }, "the dice revealed");
      continue;
    }

    game->Click(496 + 60, 32 + 20);
    const auto thrown = game->WaitFor(
        [&](const Screen& t) {
          return Enabled(t, kShow) && !Enabled(t, kLiar) && AllFaces(dice.On(t), false);
        },
        "the dice thrown");
    ASSERT_TRUE(thrown);
    const std::vector<Die> down = dice.On(*thrown);

    holding = true;
    game->Press(496 + 60, 192 + 20);
    const auto looked = game->WaitFor([&](const Screen& t) { return AllFaces(dice.On(t), true); },
                                      "the dice shown");
    ASSERT_TRUE(looked);
    EXPECT_FALSE(Enabled(*looked, kThrow)) << "no throwing once looked";
    if (shotPath && !shotSaved && liar) {
      const WindowBox& w = game->Window();
      shotSaved = looked->Image()
                      .copy(w.X, w.Y, w.Width, w.Height)
                      .save(QString::fromLocal8Bit(shotPath), "PNG");
      EXPECT_TRUE(shotSaved) << shotPath;
    }
    game->Release();
    game->WaitFor([&](const Screen& t) { return dice.On(t) == down; }, "the dice hidden again");
    holding = false;

    const int call = LowestCall(*thrown);
    ASSERT_GT(call, 0);
    const Rect b = ButtonRect(CallButton(call));
    game->Click(b.X + b.W / 2, b.Y + b.H / 2);
  }
  ASSERT_TRUE(over) << "the game did not end";
  auto box = WaitForBox();
  ASSERT_TRUE(box) << "no winner box";
  awaitBlink();

  // Points as the blinks tell them: exactly one seat ran out.
  std::array<int, 2> points{5, 5};
  for (int seat : losers) {
    ASSERT_TRUE(seat == 0 || seat == 1) << seat;
    points[static_cast<std::size_t>(seat)] -= 1;
  }
  EXPECT_GE(reveals, 5);
  EXPECT_EQ((points[0] == 0) + (points[1] == 0), 1)
      << "seat 0: " << points[0] << ", seat 1: " << points[1];
  if (shotPath) {
    EXPECT_TRUE(shotSaved) << "no call was ever standing at a look";
  }

  game->Focus(*box);
  game->Key("Return");
  WaitForNoBox();
  const auto ended = game->WaitFor([](const Screen& s) { return NoneEnabled(s) && !HasNames(s); },
                                   "the cleared table");
  EXPECT_TRUE(ended);
  EXPECT_TRUE(game->Program().Running());
}

}  // namespace
}  // namespace e2e
