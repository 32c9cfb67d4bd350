// SPDX-License-Identifier: MIT
#pragma once
// Drives the whole main window with random actions on whatever is enabled at
// the moment, and checks the table and the controls after each one.
//
// The clock never waits, so the computer's turns run to the next person's
// turn (or to the end of the game) inside the action that handed them on.
// A close the user accepts ends the "process": the table is reset and a new
// window starts from the settings file, which must hold what was stored.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "common/fake_seams.h"
#include "core/calls.h"
#include "core/clock.h"
#include "core/table.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "setup/info.h"
#include "setup/newgame.h"
#include "setup/settings.h"
#include "window/vorlik95.h"

namespace vorlik::test {

struct TMonkeyCounts {
  long Actions = 0;
  long GamesStarted = 0;
  long GamesWon = 0;
  long ComputerOnlyGames = 0;
  long Dialogs = 0;
  long Restarts = 0;
};

inline constexpr const char* kDefaultNames[kSeats] = {"Oskel", "Vinta", "Parvo", "Tuvek"};

class TMonkey {
 public:
  explicit TMonkey(std::uint32_t seed)
      : rng_(seed), random_(TScriptedRandom::kGenerate, seed * 2654435761u) {
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/vorlik-monkey-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/vorlik-monkey-XXXXXX");
    dir_ = std::make_unique<QTemporaryDir>(base);
    EXPECT_TRUE(dir_->isValid());
    setenv("XDG_CONFIG_HOME", dir_->path().toUtf8().constData(), 1);
    Table = TTableState{};
    SetClock(&clock_);
    SetRandomSource(&random_);
    plat::SetMessageBoxHook([this](const std::string& text, const std::string&, unsigned flags) {
      return AnswerBox(text, flags);
    });
    StartWindow();
  }

  ~TMonkey() {
    info_.reset();
    newGame_.reset();
    form_.reset();
    plat::SetMessageBoxHook({});
    SetRandomSource(nullptr);
    SetClock(nullptr);
    Table = TTableState{};
  }

  TMonkey(const TMonkey&) = delete;
  TMonkey& operator=(const TMonkey&) = delete;

  const TMonkeyCounts& Counts() const { return counts_; }
  TForm1& Form() { return *form_; }

  // One random action on an enabled control, then the checks. False once a
  // check failed; the last actions are then in the failure message.
  bool Step() {
    ++counts_.Actions;
    const int roll = Below(1000);
    if (!Table.Running && roll < 300) {
      NewGame();
    } else if (roll < 20) {
      NewGame();
    } else if (roll < 30) {
      Note("Show Computer");
      form_->ShowComputerItem()->trigger();
    } else if (roll < 40) {
      About();
    } else if (roll < 48) {
      End();
    } else if (roll < 130) {
      Note("tick");
      form_->Timer1().Tick();
    } else if (roll < 140) {
      Note("events");
      QCoreApplication::processEvents();
    } else {
      ClickSomeButton();
    }
    QCoreApplication::processEvents();
    return Check();
  }

  // Game, New with every seat the computer's: it plays to the end at once.
  bool ComputerGame(int seats) {
    ++counts_.Actions;
    std::string kinds;
    for (int i = 0; i < kSeats; ++i) kinds += i < seats ? 'c' : 'n';
    RunNewGame(kinds, /*finish=*/0);
    QCoreApplication::processEvents();
    return Check();
  }

 private:
  int Below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  void Note(std::string what) {
    recent_.push_back(std::to_string(counts_.Actions) + ": " + std::move(what));
    if (recent_.size() > 25) recent_.pop_front();
  }

  std::string Recent() const {
    std::string s;
    for (const std::string& line : recent_) s += "\n  " + line;
    return s;
  }

  void StartWindow() {
    form_ = std::make_unique<TForm1>();
    newGame_ = std::make_unique<TNewGameDialog>(form_.get());
    info_ = std::make_unique<TInfoDialog>(form_.get());
    form_->SetDialogs(newGame_.get(), info_.get());
    form_->show();
    threw_ = looked_ = false;
  }

  int AnswerBox(const std::string& text, unsigned flags) {
    if (text.rfind(WinnerTextStart(), 0) == 0) {
      ++counts_.GamesWon;
    } else if (text != "Do you want to cancel the current game ?" &&
               text != "You need at least two players") {
      ADD_FAILURE() << "unexpected message box: " << text << Recent();
    }
    if ((flags & 0xF) != plat::MB_YESNO) return plat::IDOK;
    return Below(2) ? plat::IDYES : plat::IDNO;
  }

  // ---- actions

  void ClickSomeButton() {
    std::vector<int> enabled;
    for (int b = 1; b <= kButtonCount; ++b)
      if (form_->Button(b)->isEnabled()) enabled.push_back(b);
    if (enabled.empty()) {
      Note("no button enabled");
      return;
    }
    int b = enabled[static_cast<std::size_t>(Below(static_cast<int>(enabled.size())))];
    // Calls mostly just above the standing one, so rounds last a while.
    if (b > kShowButton && Below(10) < 7) {
      std::vector<int> calls;
      for (int e : enabled)
        if (e > kShowButton) calls.push_back(e);
      b = calls[static_cast<std::size_t>(Below(std::min<int>(3, static_cast<int>(calls.size()))))];
    }
    Note("button " + std::to_string(b));
    if (b == kShowButton) {
      QTest::mousePress(form_->Button(b), Qt::LeftButton);
      EXPECT_TRUE(Table.Show[0] == dsFace && Table.Show[1] == dsFace) << Recent();
      EXPECT_FALSE(form_->Button(kThrowButton)->isEnabled()) << Recent();
      QTest::mouseRelease(form_->Button(b), Qt::LeftButton);
      looked_ = true;
      return;
    }
    QTest::mouseClick(form_->Button(b), Qt::LeftButton);
    if (b == kThrowButton) {
      threw_ = true;
    } else {
      threw_ = looked_ = false;  // a call or a challenge hands the turn on
    }
  }

  void About() {
    if (info_->isVisible() && Below(2)) {
      Note("About OK");
      QTest::mouseClick(info_->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
      EXPECT_FALSE(info_->isVisible()) << Recent();
      return;
    }
    Note("About");
    form_->About1Click();
    EXPECT_TRUE(info_->isVisible()) << Recent();
  }

  void End() {
    const bool running = Table.Running;
    const int delay = Table.Delay;
    Note(running ? "End over a game" : "End");
    form_->End1Click();
    // The close request stores the pause whether or not the window closes.
    const TSetting& key = kDelaySetting;
    EXPECT_EQ(plat::GetPrivateProfileString(std::string(key.Section), std::string(key.Key), "",
                                            key.ReadChars, kSettingsFile),
              std::to_string(delay))
        << Recent();
    if (form_->isVisible()) {
      EXPECT_TRUE(running) << "only a running game keeps the window open" << Recent();
      return;
    }
    // The program ends here; the next start reads back what it stored.
    ++counts_.Restarts;
    info_.reset();
    newGame_.reset();
    form_.reset();
    Table = TTableState{};
    StartWindow();
    EXPECT_EQ(Table.Delay, delay) << Recent();
    EXPECT_EQ(form_->ShowComputerItem()->isChecked(), delay == 2) << Recent();
  }

  QString RandomName() {
    static const char* const kNames[] = {"Ann",
                                         "Zoë ☃ 名前",
                                         "a=b",
                                         "[Game]",
                                         "]x[",
                                         ";comment",
                                         "\"quoted\" 'too'",
                                         "tab\there",
                                         "line\nbreak",
                                         "cr\rhere",
                                         "  padded  ",
                                         "   ",
                                         "\t",
                                         "Player1=Eve",
                                         "\xF0\x9F\x8E\xB2 dice",
                                         "e\xCC\x81",
                                         "עִבְרִית",
                                         "Ωμέγα"};
    switch (Below(6)) {
      case 0:
        return QString();
      case 1:
        return QString::fromStdString(std::string(static_cast<std::size_t>(45 + Below(10)), 'x'));
      case 2: {
        QString s;
        const char32_t ranges[][2] = {{0x20, 0x7E},     {0xA0, 0x17F},      {0x400, 0x4FF},
                                      {0x4E00, 0x4FFF}, {0x1F300, 0x1F64F}, {0x300, 0x36F},
                                      {0x1, 0x1F}};
        const int n = Below(70);
        for (int i = 0; i < n; ++i) {
          const auto& r = ranges[Below(static_cast<int>(std::size(ranges)))];
          const char32_t c = r[0] + static_cast<char32_t>(Below(static_cast<int>(r[1] - r[0] + 1)));
          s += QString::fromUcs4(&c, 1);
        }
        return s;
      }
      default:
        return QString::fromStdString(kNames[Below(static_cast<int>(std::size(kNames)))]);
    }
  }

  void NewGame() {
    std::string kinds;
    for (int i = 0; i < kSeats; ++i) kinds += "hcn"[Below(3)];
    RunNewGame(kinds, Below(10));
  }

  // kinds: one of h, c, n per seat. finish 0..5 OK by button, 6 Enter,
  // 7 Cancel, 8 Esc, 9 the window manager's close.
  void RunNewGame(const std::string& kinds, int finish) {
    Note("New " + kinds + " finish " + std::to_string(finish));
    const bool wasRunning = Table.Running;
    const long winsBefore = counts_.GamesWon;
    bool shown = false;
    std::string typed[kSeats];
    QTimer::singleShot(0, form_.get(), [&] {
      if (!newGame_->isVisible()) return;
      shown = true;
      ++counts_.Dialogs;
      TNewGameDialog& d = *newGame_;
      for (int i = 0; i < kSeats; ++i) {
        // The boxes come from the file: what the last OK stored, mended.
        EXPECT_EQ(d.Edit(i)->text().toStdString(), stored_[i]) << "seat " << i << Recent();
        if (Below(3) == 0) {
          // Leave the stored name.
        } else if (Below(4) == 0) {
          d.Edit(i)->clear();
          QTest::keyClicks(d.Edit(i), QStringLiteral("Typed %1").arg(Below(100)));
        } else {
          d.Edit(i)->setText(RandomName());
        }
        const int column = kinds[static_cast<std::size_t>(i)] == 'h'   ? 0
                           : kinds[static_cast<std::size_t>(i)] == 'c' ? 1
                                                                       : 2;
        QTest::mouseClick(d.Radio(i, column), Qt::LeftButton);
        EXPECT_TRUE(d.Radio(i, column)->isChecked()) << Recent();
        typed[i] = d.Edit(i)->text().toStdString();
      }
      if (finish <= 5)
        QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
      else if (finish == 6)
        QTest::keyClick(&d, Qt::Key_Return);
      else if (finish == 7)
        QTest::mouseClick(d.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
      else if (finish == 8)
        QTest::keyClick(&d, Qt::Key_Escape);
      else
        d.close();
    });
    form_->New1Click();
    QCoreApplication::processEvents();  // runs the timer when no dialog opened
    if (!shown) {
      EXPECT_TRUE(wasRunning) << "Game, New opened no dialog without a game" << Recent();
      return;
    }
    if (!newGame_->Confirmed) {
      EXPECT_TRUE(finish >= 7) << Recent();
      return;
    }
    EXPECT_TRUE(finish <= 6) << Recent();
    threw_ = looked_ = false;
    int players = 0, people = 0;
    for (int i = 0; i < kSeats; ++i) {
      const char k = kinds[static_cast<std::size_t>(i)];
      players += k != 'n';
      people += k == 'h';
      // A game that ended inside Game, New left every seat empty.
      const bool ended = counts_.GamesWon > winsBefore;
      EXPECT_EQ(Table.Kind[i], ended      ? skNone
                               : k == 'h' ? skHuman
                               : k == 'c' ? skCpu
                                          : skNone)
          << Recent();
      // The scoreboard shows the first 49 characters as typed.
      const std::string name = FirstChars(typed[i], kNameMaxChars);
      EXPECT_EQ(Table.Name[i], name.empty() ? kDefaultNames[i] : name) << Recent();
      // A name blank by the settings file's rule ("\r", say) is not stored.
      if (!plat::IsBlankValue(name)) stored_[i] = Mended(name);
    }
    if (players >= 2) {
      ++counts_.GamesStarted;
      if (people == 0) ++counts_.ComputerOnlyGames;
      // Without a person the computers play the whole game inside Game, New.
      if (people == 0) {
        EXPECT_TRUE(!Table.Running && counts_.GamesWon == winsBefore + 1) << Recent();
      }
    } else {
      EXPECT_FALSE(Table.Running) << Recent();
    }
  }

  // What the file gives back for a stored name.
  static std::string Mended(std::string name) {
    for (char& c : name)
      if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    const char* blanks = " \t\r\v\f";
    const std::size_t b = name.find_first_not_of(blanks);
    return b == std::string::npos ? "" : name.substr(b, name.find_last_not_of(blanks) - b + 1);
  }

  // ---- checks

  bool Check() {
    const TTableState& t = Table;
    EXPECT_EQ(t.Show[0], t.Show[1]) << Recent();
    if (t.CallRank == 0) {
      EXPECT_EQ(t.CallValue, 0) << Recent();
    } else if (t.CallRank >= 1 && t.CallRank <= kRankCount) {
      EXPECT_EQ(t.CallValue, CallTable[t.CallRank - 1].Value) << Recent();
    } else {
      ADD_FAILURE() << "call rank " << t.CallRank << Recent();
    }
    for (int i = 0; i < kSeats; ++i) EXPECT_TRUE(t.Points[i] >= 0 && t.Points[i] <= kStartPoints);
    EXPECT_EQ(form_->ShowComputerItem()->isChecked(), t.Delay == 2) << Recent();
    EXPECT_TRUE(t.Delay == 0 || t.Delay == 2) << t.Delay << Recent();
    const int blinkTicks = form_->Blink().BlinkTicks;
    EXPECT_TRUE(blinkTicks >= 0 && blinkTicks < 20) << blinkTicks << Recent();

    bool want[kButtonCount + 1] = {};
    if (t.Running) {
      EXPECT_GE(LiveSeatCount(), 2) << Recent();
      EXPECT_TRUE(t.Current >= 0 && t.Current < kSeats && IsLive(t.Current) &&
                  t.Kind[t.Current] == skHuman)
          << "the turn is not with a person: seat " << t.Current << Recent();
      for (int i = 0; i < kSeats; ++i)
        EXPECT_EQ(FirstChars(t.Name[i], kNameMaxChars), t.Name[i]) << "name too long" << Recent();
      // The controls follow from the round: the standing call, whether this
      // round saw a throw, and what the person at the table did since the
      // last call.
      const bool thrownThisRound = t.Show[0] != dsCleared;
      want[kThrowButton] = !looked_ && t.CallRank != kTopRank;
      want[kLiarButton] = t.CallRank > 0 && !threw_;
      want[kShowButton] = threw_;
      for (int r = 1; r <= kRankCount; ++r)
        want[ButtonOfRank(r)] = thrownThisRound && r > t.CallRank;
    }
    std::string got, expected;
    for (int b = 1; b <= kButtonCount; ++b) {
      got += form_->Button(b)->isEnabled() ? '1' : '0';
      expected += want[b] ? '1' : '0';
    }
    EXPECT_EQ(got, expected) << "enabled buttons 1..24, call rank " << t.CallRank << ", running "
                             << t.Running << Recent();
    return !::testing::Test::HasFailure();
  }

  std::mt19937 rng_;
  TScriptedRandom random_;  // no script: the dice come from the run's seed
  TNeverWaitingClock clock_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TNewGameDialog> newGame_;
  std::unique_ptr<TInfoDialog> info_;
  TMonkeyCounts counts_;
  std::deque<std::string> recent_;
  std::string stored_[kSeats];  // the names the file should give back
  bool threw_ = false;          // the person at the table threw since the last call
  bool looked_ = false;         // ... and looked at the dice
};

}  // namespace vorlik::test
