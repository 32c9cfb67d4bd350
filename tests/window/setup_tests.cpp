// SPDX-License-Identifier: MIT
// Game, New, the close request, help and About at the window.

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/round.h"
#include "fixture.h"
#include "platform/help.h"

namespace vorlik::test {
namespace {

// Drives the main window, the setup dialog and the About box as a user would, then checks the
// shared Table, the recorded message boxes and the settings text. Tests queue replies in answers
// before an action that asks something, and read what was shown from boxes afterwards. NewGame is
// the path into the setup dialog: it schedules a callback, opens the dialog through the menu
// handler and lets the callback fill it in and dismiss it. Each callback therefore has to end with
// Ok, Cancel or another way of closing, or the menu handler would not return.
class SetupTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    plat::SetHelpSearchPath({VORLIK_HELP_DIR});
  }
  void TearDown() override {
    // Needs form, so it runs before the base fixture's TearDown; otherwise a help window opened by
    // one test could still be up in the next.
    plat::WinHelp(form.get(), "vorlik.hlp", plat::HELP_QUIT);
    WindowFixture::TearDown();
  }

  // Runs Game, New; fill acts on the dialog while it is up. Over a running
  // game the question is answered Yes unless the test queued an answer.
  void NewGame(const std::function<void(TNewGameDialog&)>& fill) {
    if (Table.Running && answers.empty()) answers.push_back(plat::IDYES);
    bool shown = false;
    // The timer is set before New1Click because that call returns only once the dialog is
    // dismissed; the dialog's own event loop fires it.
    QTimer::singleShot(0, form.get(), [&] {
      // Without a dialog there is nothing to fill in, and shown stays false as the sign of that.
      if (!newGame->isVisible()) return;
      shown = true;
      fill(*newGame);
    });
    form->New1Click();
    // If no dialog opened, the timer is still pending here. It must fire before this method
    // returns, because its lambda holds references to the locals shown and fill.
    QCoreApplication::processEvents();
    dialogShown = shown;
    if (expectShown) {
      EXPECT_TRUE(shown) << "the setup dialog did not open";
    }
  }
  static void Ok(TNewGameDialog& d) {
    QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  }
  static void Cancel(TNewGameDialog& d) {
    QTest::mouseClick(d.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
  }
  std::string Names() const {
    return Table.Name[0] + "|" + Table.Name[1] + "|" + Table.Name[2] + "|" + Table.Name[3];
  }
  // Buttons are numbered from 1 to kButtonCount, not from 0.
  bool AnyButtonEnabled() const {
    for (int b = 1; b <= kButtonCount; ++b)
      if (form->Button(b)->isEnabled()) return true;
    return false;
  }

  // Tells of the latest NewGame call only.
  bool dialogShown = false;
  // A test that expects the dialog to stay closed clears this first, or NewGame itself reports a
  // failure.
  bool expectShown = true;
};

TEST_F(SetupTest, DialogLayout) {
  EXPECT_EQ(newGame->windowTitle().toStdString(), "New Game Setup");
  EXPECT_EQ(newGame->size(), QSize(355, 235));
  EXPECT_TRUE(newGame->windowFlags() & Qt::WindowStaysOnTopHint);
  // A close button (counting as Cancel) and no minimise or maximise.
  EXPECT_TRUE(newGame->windowFlags() & Qt::WindowCloseButtonHint);
  // The mask joins both flags, so the check passes only if neither is set.
  EXPECT_FALSE(newGame->windowFlags() &
               (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(newGame->Edit(0)->geometry(), QRect(24, 40, 121, 21));
  // Four boxes 32 pixels apart: 40 + 3 * 32 = 136.
  EXPECT_EQ(newGame->Edit(3)->geometry(), QRect(24, 136, 121, 21));
  EXPECT_EQ(newGame->findChild<QPushButton*>("OKBtn")->geometry(), QRect(95, 196, 75, 25));
  EXPECT_TRUE(newGame->findChild<QPushButton*>("OKBtn")->isDefault());
  EXPECT_EQ(newGame->findChild<QPushButton*>("OKBtn")->nextInFocusChain(),
            newGame->findChild<QPushButton*>("CancelBtn"));
  EXPECT_EQ(newGame->Radio(1, 0)->parentWidget()->geometry(), QRect(160, 64, 161, 33));
  // Relative to the radio's parent: 64 + 8 = 72, level with the second name box at 40 + 32.
  EXPECT_EQ(newGame->Radio(1, 2)->geometry(), QRect(128, 8, 17, 17));
  EXPECT_EQ(info->windowTitle().toStdString(), "Information");
  EXPECT_EQ(info->size(), QSize(313, 214));
}

TEST_F(SetupTest, DefaultSetupWithEmptyBoxes) {
  // The dialog's own focus is what the keyboard reaches once it is active,
  // whether or not the platform activated it: the first name, every time.
  NewGame([](TNewGameDialog& d) {
    EXPECT_EQ(d.focusWidget(), d.Edit(0));
    // Moves the focus away before cancelling, so the next opening shows that it is put back on the
    // first box.
    d.Edit(2)->setFocus();
    Cancel(d);
  });
  NewGame([](TNewGameDialog& d) {
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(d.Edit(i)->text().isEmpty());
    EXPECT_EQ(d.focusWidget(), d.Edit(0));
    Ok(d);
  });
  ASSERT_TRUE(dialogShown);
  EXPECT_TRUE(Table.Running);
  EXPECT_EQ(Names(), "Oskel|Vinta|Parvo|Tuvek");
  EXPECT_EQ(Table.Kind[0], skHuman);
  EXPECT_EQ(Table.Kind[1], skCpu);
  EXPECT_EQ(Table.Kind[2], skNone);
  EXPECT_EQ(Table.Kind[3], skNone);
  EXPECT_EQ(Table.Current, 0);
  EXPECT_TRUE(form->Button(kThrowButton)->isEnabled());
  // Accepting the setup with nothing typed writes no settings file.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(SettingsPath())));
}

TEST_F(SetupTest, TypedNamesAreStoredAndComeBack) {
  // With the "y" in front, 61 characters are typed and 49 are kept: the "y" and 48 of the 60 x's.
  const std::string longName(60, 'x');
  NewGame([&](TNewGameDialog& d) {
    d.Edit(0)->setText("Zoë");
    d.Edit(2)->setText(QString::fromStdString("y" + longName));
    Ok(d);
  });
  EXPECT_EQ(Table.Name[0], "Zoë");
  EXPECT_EQ(Table.Name[2], "y" + std::string(48, 'x'));
  // The newline in the pattern proves the stored name ends there; without it a longer name would
  // match too.
  EXPECT_NE(SettingsText().find("Player3=y" + std::string(48, 'x') + "\n"), std::string::npos);

  // The boxes come back from the file; a cleared box keeps the stored name.
  const std::string before = SettingsText();
  NewGame([&](TNewGameDialog& d) {
    EXPECT_EQ(d.Edit(0)->text().toStdString(), "Zoë");
    EXPECT_EQ(d.Edit(2)->text().toStdString(), "y" + std::string(48, 'x'));
    d.Edit(0)->clear();
    Ok(d);
  });
  // The cleared box gives the seat its default name in this game, while the settings file stays as
  // it was.
  EXPECT_EQ(Table.Name[0], "Oskel");
  EXPECT_EQ(SettingsText(), before);

  // Typed and then cancelled: gone next time.
  NewGame([&](TNewGameDialog& d) {
    d.Edit(1)->setText("Temp");
    Cancel(d);
  });
  NewGame([&](TNewGameDialog& d) {
    EXPECT_TRUE(d.Edit(1)->text().isEmpty());
    Cancel(d);
  });
}

TEST_F(SetupTest, TooFewPlayersWarnsStartsNothingButStoresNames) {
  NewGame([](TNewGameDialog& d) {
    d.Edit(0)->setText("Solo");
    d.Radio(1, 2)->setChecked(true);  // seat 2 None: only seat 1 plays
    Ok(d);
  });
  // One box only: no game was running, so no question came before the warning.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "You need at least two players");
  EXPECT_EQ(boxes[0].Caption, "");
  EXPECT_EQ(boxes[0].Flags, plat::MB_OK | plat::MB_ICONEXCLAMATION);
  EXPECT_FALSE(Table.Running);
  EXPECT_FALSE(AnyButtonEnabled());
  // Names are stored although the setup was rejected.
  EXPECT_NE(SettingsText().find("Player1=Solo"), std::string::npos);
}

TEST_F(SetupTest, RejectedSetupOverARunningGameLeavesNoPlay) {
  StartTable({skHuman, skHuman});
  Button1Click();
  CallButtonClick(5);
  // Some button has to be enabled now, or the check after the rejected setup would prove nothing.
  ASSERT_TRUE(AnyButtonEnabled());
  answers = {plat::IDYES};
  NewGame([](TNewGameDialog& d) {
    for (int i = 0; i < 4; ++i) d.Radio(i, 2)->setChecked(true);
    Ok(d);
  });
  EXPECT_FALSE(Table.Running);
  EXPECT_FALSE(AnyButtonEnabled());
  // The repaint shows no call box any more.
  EXPECT_EQ(Pixel(511, 300), plat::clGreen);
}

// Agreeing to the question does not end the game yet; that takes OK in the dialog, as the rejected
// setup above shows.
TEST_F(SetupTest, CancelAfterAgreeingToDropKeepsTheOldGame) {
  StartTable({skHuman, skHuman, skHuman});
  Button1Click();
  CallButtonClick(9);
  const TTableState before = Table;
  bool enabled[kButtonCount];
  for (int b = 1; b <= kButtonCount; ++b) enabled[b - 1] = form->Button(b)->isEnabled();

  for (int way = 0; way < 3; ++way) {
    answers = {plat::IDYES};
    // Cleared each round, so the count below covers this way of closing alone.
    boxes.clear();
    NewGame([way](TNewGameDialog& d) {
      // Changes seat 1 to None, so a cancelled choice that leaked into the table would show up in
      // Table.Kind[0].
      d.Radio(0, 2)->setChecked(true);
      if (way == 0) Cancel(d);
      if (way == 1) QTest::keyClick(&d, Qt::Key_Escape);
      if (way == 2) d.close();  // the window manager's close
    });
    ASSERT_TRUE(dialogShown);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "Do you want to cancel the current game ?");
    EXPECT_EQ(boxes[0].Flags, plat::MB_YESNO | plat::MB_ICONQUESTION);
    EXPECT_FALSE(newGame->Confirmed);
    EXPECT_TRUE(Table.Running);
    EXPECT_EQ(Table.CallRank, before.CallRank);
    EXPECT_EQ(Table.Current, before.Current);
    EXPECT_EQ(Table.Kind[0], skHuman);
    for (int b = 1; b <= kButtonCount; ++b)
      EXPECT_EQ(form->Button(b)->isEnabled(), enabled[b - 1]) << way << " " << b;
  }
  // No to the question: the dialog never opens.
  answers = {plat::IDNO};
  // The callback passed next is never run, since its dialog stays closed.
  expectShown = false;
  NewGame([](TNewGameDialog& d) { Ok(d); });
  EXPECT_FALSE(dialogShown);
  EXPECT_EQ(Table.CallRank, before.CallRank);
}

TEST_F(SetupTest, FirstSeatEmptySecondSeatThrowsFirst) {
  // The second index of Radio is the kind of player: 0 human, 1 computer, 2 none. Seats 2 and 3
  // play here, so Current starts at index 1.
  NewGame([](TNewGameDialog& d) {
    d.Radio(0, 2)->setChecked(true);
    d.Radio(1, 0)->setChecked(true);
    d.Radio(2, 0)->setChecked(true);
    Ok(d);
  });
  EXPECT_TRUE(Table.Running);
  EXPECT_EQ(Table.Current, 1);
  EXPECT_TRUE(form->Button(kThrowButton)->isEnabled());
  // The radio buttons keep their state for the next setup.
  NewGame([](TNewGameDialog& d) {
    EXPECT_TRUE(d.Radio(0, 2)->isChecked());
    EXPECT_TRUE(d.Radio(2, 0)->isChecked());
    Cancel(d);
  });
}

TEST_F(SetupTest, AllComputersPlayTheWholeGameInsideGameNew) {
  form->ShowComputer1Click();  // off
  // With no pause between the computers' moves, the whole game is over by the time NewGame
  // returns.
  ASSERT_EQ(Table.Delay, 0);
  NewGame([](TNewGameDialog& d) {
    for (int i = 0; i < 4; ++i) d.Radio(i, 1)->setChecked(true);
    Ok(d);
  });
  EXPECT_FALSE(Table.Running);
  ASSERT_FALSE(boxes.empty());
  // Finding the text at position 0 means the message starts with it.
  EXPECT_EQ(boxes.back().Text.rfind(WinnerTextStart(), 0), 0u);
  EXPECT_EQ(boxes.back().Flags, plat::MB_OK | plat::MB_ICONEXCLAMATION);
  // Exactly one seat may end with points, and the last box must name that seat.
  int withPoints = 0;
  for (int i = 0; i < 4; ++i) {
    if (Table.Points[i] == 0) continue;
    ++withPoints;
    EXPECT_EQ(boxes.back().Text, WinnerText(Table.Name[i]));
  }
  EXPECT_EQ(withPoints, 1);
  EXPECT_FALSE(AnyButtonEnabled());
}

TEST_F(SetupTest, ClosingWithoutAGameAsksNothingAndSendsNoHelpQuit) {
  form->Contents1Click();
  ASSERT_NE(plat::HelpWindow("vorlik.hlp"), nullptr);
  form->ShowComputer1Click();  // pause 0
  // Asks the close query directly, which leaves the window open, so the effects of the query can
  // be told from those of closing.
  EXPECT_TRUE(form->FormCloseQuery());
  EXPECT_TRUE(boxes.empty());
  EXPECT_NE(plat::HelpWindow("vorlik.hlp"), nullptr);
  // The pause setting is saved by the query, before the window closes.
  EXPECT_NE(SettingsText().find("Delay=0"), std::string::npos);
  // The window then closes, and its help window with it.
  EXPECT_TRUE(form->close());
  EXPECT_EQ(plat::HelpWindow("vorlik.hlp"), nullptr);
}

TEST_F(SetupTest, ClosingOverAGameNoKeepsAllYesClosesHelpAndWindow) {
  form->Contents1Click();
  StartTable({skHuman, skHuman});
  Button1Click();
  CallButtonClick(3);
  const TTableState before = Table;
  answers = {plat::IDNO};
  form->End1Click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Text, "Do you want to cancel the current game ?");
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(Table.Running);
  EXPECT_EQ(Table.CallRank, before.CallRank);
  EXPECT_EQ(Table.Current, before.Current);
  // The settings are saved even when the answer is No.
  EXPECT_NE(SettingsText().find("Delay=" + std::to_string(kShowComputerPause)), std::string::npos);
  EXPECT_NE(plat::HelpWindow("vorlik.hlp"), nullptr);

  // Yes closes the help window itself, before the main window goes (which
  // would take its help window with it).
  answers = {plat::IDYES};
  EXPECT_TRUE(form->FormCloseQuery());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(plat::HelpWindow("vorlik.hlp"), nullptr);

  // Opens the help again, so that the full way out through End1Click is tested with a help window
  // up.
  form->Contents1Click();
  answers = {plat::IDYES};
  form->End1Click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(plat::HelpWindow("vorlik.hlp"), nullptr);
}

TEST_F(SetupTest, AboutBoxIsModelessBesideTheTable) {
  form->About1Click();
  EXPECT_TRUE(info->isVisible());
  EXPECT_FALSE(info->isModal());
  EXPECT_TRUE(form->isEnabled());
  StartTable({skHuman, skHuman});
  // Clicks the button itself rather than calling its handler, so the throw also shows that the
  // open About box does not block the table.
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  EXPECT_EQ(Table.Show[0], dsHidden);
  QTest::mouseClick(info->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  EXPECT_FALSE(info->isVisible());
}

}  // namespace
}  // namespace vorlik::test
