// SPDX-License-Identifier: MIT
#pragma once
// A fresh main window with its dialogs over a temporary settings folder, a
// clock that never waits, scripted dice and answered message boxes. It starts
// with Show Computer on, set by the fixture rather than by the default.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/fake_seams.h"
#include "core/calls.h"
#include "core/clock.h"
#include "core/round.h"
#include "core/strong.h"
#include "core/table.h"
#include "platform/colors.h"
#include "platform/msgbox.h"
#include "setup/info.h"
#include "setup/newgame.h"
#include "setup/settings.h"
#include "window/vorlik95.h"

namespace vorlik::test {

struct TBoxRecord {
  std::string Text;
  std::string Caption;
  unsigned Flags;
};

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(configDir.isValid());
    setenv("XDG_CONFIG_HOME", configDir.path().toUtf8().constData(), 1);
    // A runtime folder of the test's own, not the user's.
    ASSERT_TRUE(runtimeDir.isValid());
    setenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8().constData(), 1);
    Table = TTableState{};
    SetClock(&clock);
    SetRandomSource(&random);
    plat::SetMessageBoxHook(
        [this](const std::string& text, const std::string& caption, unsigned flags) {
          boxes.push_back({text, caption, flags});
          if (!answers.empty()) {
            const int a = answers.front();
            answers.pop_front();
            return a;
          }
          return (flags & 0xF) == plat::MB_YESNO ? plat::IDNO : plat::IDOK;
        });
    MakeWindow();
    // The fixture's own pause, whatever the default: only the tests of the
    // default depend on it.
    if (Table.Delay != kShowComputerPause) form->ShowComputer1Click();
  }

  void TearDown() override {
    info.reset();
    newGame.reset();
    form.reset();
    plat::SetMessageBoxHook({});
    SetRandomSource(nullptr);
    SetClock(nullptr);
    SetStrongComputer(false);
    Table = TTableState{};
  }

  void MakeWindow() {
    info.reset();
    newGame.reset();
    form.reset();
    form = std::make_unique<TForm1>();
    newGame = std::make_unique<TNewGameDialog>(form.get());
    info = std::make_unique<TInfoDialog>(form.get());
    form->SetDialogs(newGame.get(), info.get());
    form->show();
    Repaint();
  }

  void Repaint() {
    form->ClientArea().Invalidate();
    form->ClientArea().PaintNow();
  }

  plat::TColor Pixel(int x, int y) const { return form->Canvas().Pixel(x, y); }

  std::string SettingsPath() const { return configDir.path().toStdString() + "/vorlik.ini"; }
  std::string SettingsText() const {
    std::ifstream in(SettingsPath(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void WriteSettings(const std::string& text) const {
    std::ofstream(SettingsPath(), std::ios::binary) << text;
  }
  // The file's text without the lines of the options other than keys, so
  // that a test of some options holds whatever other options a close stores.
  std::string SettingsTextOf(std::initializer_list<std::string_view> keys) const {
    std::istringstream in(SettingsText());
    std::string kept;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
      std::string_view text(line);
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      if (text.substr(0, 1) == "[") inSection = text == "[" + std::string(kSettingsSection) + "]";
      const std::string_view key = text.substr(0, text.find('='));
      bool other = false;
      for (const TOption& option : kOptions)
        other = other || (inSection && key == option.Setting->Key &&
                          std::find(keys.begin(), keys.end(), key) == keys.end());
      if (!other) kept += line + "\n";
    }
    return kept;
  }

  // A game of people (and computers) set up directly, as the setup would.
  void StartTable(std::vector<TSeatKind> kinds) {
    for (int i = 0; i < kSeats; ++i) {
      Table.Kind[i] = i < static_cast<int>(kinds.size()) ? kinds[i] : skNone;
      Table.Name[i] = "Seat" + std::to_string(i);
    }
    Table.Running = true;
    StartGame();
    Repaint();
  }

  QTemporaryDir configDir;
  QTemporaryDir runtimeDir;
  TNeverWaitingClock clock;
  // Scripted values first; then a generator seeded by the window's start-up.
  TScriptedRandom random{TScriptedRandom::kGenerate};
  std::vector<TBoxRecord> boxes;
  std::deque<int> answers;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TNewGameDialog> newGame;
  std::unique_ptr<TInfoDialog> info;
};

// Bounding box of the pixels of one colour in a rectangle; empty when none.
struct TBox {
  int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
  bool Empty() const { return Right < 0; }
  int CentreX2() const { return Left + Right; }  // twice the centre, to stay integral
};

inline TBox FindColour(const plat::TCanvas& canvas, plat::TColor colour, int left, int top,
                       int right, int bottom) {
  TBox box;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (canvas.Pixel(x, y) == colour) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x);
        box.Bottom = std::max(box.Bottom, y);
      }
  return box;
}

}  // namespace vorlik::test
