// SPDX-License-Identifier: MIT
// The ends that come from outside the window: the window destroyed by another
// client, and the signals that end a session or a terminal's programs. Each
// ends the program as a close does: what a close stores is stored, nothing is
// asked even over a running game, and the program exits.

#include <gtest/gtest.h>
#include <signal.h>

#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <sstream>

#include "harness.h"
#include "table.h"

namespace e2e {
namespace {

struct TEnd {
  const char* Name;
  std::function<void(Game&, const Env&)> Send;
};

void PrintTo(const TEnd& end, std::ostream* os) {
  *os << end.Name;
}

class Ends : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    // Show Computer on, stored rather than the default.
    std::ofstream(config.filePath("vorlik.ini").toStdString()) << "[Game]\nDelay=2\n";
    game.emplace(x, config.path().toStdString());
    // Show Computer off: stored only when the program ends.
    MenuCommand("alt+o", "s");
    ASSERT_TRUE(game->Settle());
  }

  std::string Settings() const {
    std::ifstream in(config.filePath("vorlik.ini").toStdString());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  void MenuCommand(const std::string& menu, const std::string& key) {
    game->FocusMain();
    game->Key(menu);
    game->WaitFor([&](const Screen&) { return game->Menu().has_value(); }, "the menu to open");
    game->Key(key);
  }

  std::optional<WindowBox> OpenSetup() {
    MenuCommand("alt+g", "n");
    return game->WaitForWindow("^New Game Setup$", "the New Game Setup dialog");
  }

  QTemporaryDir config;
  XServer x;
  std::optional<Game> game;
};

class EndTest : public Ends, public ::testing::WithParamInterface<TEnd> {};

TEST_P(EndTest, StoresWhatACloseStoresAsksNothingAndExits) {
  // A running game, over which a close would ask: Oskel against the computer.
  const auto dialog = OpenSetup();
  ASSERT_TRUE(dialog);
  game->Focus(*dialog);
  game->Key("Return");
  ASSERT_TRUE(game->WaitFor(
      [&](const Screen& s) {
        return SeatToAct(s) == 0 && game->Windows("^New Game Setup$").empty();
      },
      "the new game"));
  ASSERT_EQ(Settings().find("Delay=0"), std::string::npos) << Settings();

  GetParam().Send(*game, x.BaseEnv());
  EXPECT_EQ(game->Program().Wait(kPatience), std::optional<int>(0));
  EXPECT_NE(Settings().find("Delay=0"), std::string::npos) << Settings();
}

void Signal(Game& game, int signal) {
  ASSERT_EQ(kill(game.Program().Pid(), signal), 0);
}

// A modal dialog runs a loop of its own, which must not hold the end back.
TEST_F(Ends, SigtermUnderTheSetupDialogEndsTheProgramToo) {
  ASSERT_TRUE(OpenSetup());
  ASSERT_EQ(Settings().find("Delay=0"), std::string::npos) << Settings();
  Signal(*game, SIGTERM);
  EXPECT_EQ(game->Program().Wait(kPatience), std::optional<int>(0));
  EXPECT_NE(Settings().find("Delay=0"), std::string::npos) << Settings();
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EndTest,
    ::testing::Values(TEnd{"WindowDestroyed",
                           [](Game& game, const Env& env) {
                             Run({"xdotool", "windowclose", std::to_string(game.Window().Id)}, env);
                           }},
                      TEnd{"Sigterm", [](Game& game, const Env&) { Signal(game, SIGTERM); }},
                      TEnd{"Sigint", [](Game& game, const Env&) { Signal(game, SIGINT); }},
                      TEnd{"Sighup", [](Game& game, const Env&) { Signal(game, SIGHUP); }}),
    [](const ::testing::TestParamInfo<TEnd>& end) { return std::string(end.param.Name); });

}  // namespace
}  // namespace e2e
