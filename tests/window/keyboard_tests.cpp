// SPDX-License-Identifier: MIT
// Playing from the keyboard: where the focus goes, and what Return, Enter,
// Space and Tab do, sent to the window as a keyboard would.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "fixture.h"

namespace vorlik::test {
namespace {

class KeyboardTest : public WindowFixture {
 protected:
  // Keys go to whatever has the focus in the window.
  void Key(Qt::Key key) { QTest::keyClick(form->windowHandle(), key); }
  QWidget* Focus() const { return form->focusWidget(); }
  QWidget* FirstEnabled() const {
    for (int b = 1; b <= kButtonCount; ++b)
      if (form->Button(b)->isEnabled()) return form->Button(b);
    return nullptr;
  }

  // Game, New with the dialog driven by act; a running game is given up.
  void NewGame(const std::function<void(TNewGameDialog&)>& act) {
    if (Table.Running) answers.push_back(plat::IDYES);
    bool shown = false;
    QTimer::singleShot(0, form.get(), [&] {
      shown = newGame->isVisible();
      if (shown) act(*newGame);
    });
    form->New1Click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown) << "the setup dialog did not open";
  }
  static QPushButton* DialogButton(TNewGameDialog& d, const char* name) {
    return d.findChild<QPushButton*>(name);
  }
};

// At start the keyboard is on the table, from where Tab goes on to the first
// enabled button once a game runs.
TEST_F(KeyboardTest, StartsOnTheTableAndTabMovesOn) {
  EXPECT_EQ(Focus(), &form->ClientArea());
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), &form->ClientArea()) << "with every button off, the table keeps it";
  StartTable({skHuman, skHuman});
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), form->Button(kThrowButton));
  // A button the core disables lets the keyboard go rather than pass it
  // along the row, which would walk it through every call button of a call.
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  form->Button(ButtonOfRank(1))->setFocus();
  int moves = 0;
  const QMetaObject::Connection counting =
      QObject::connect(qApp, &QApplication::focusChanged, [&] { ++moves; });
  for (int rank = 1; rank <= 5; ++rank) SetButtonEnabled(ButtonOfRank(rank), false);
  QObject::disconnect(counting);  // moves lives on this test's stack
  EXPECT_EQ(Focus(), nullptr);
  EXPECT_EQ(moves, 1);
  // When the game ends, the keyboard is back on the table rather than nowhere.
  Table.Points[0] = 1;
  Table.Die[0] = 3;  // seat 0 calls 54 on a 31 and is caught
  Table.Die[1] = 1;
  form->Button(ButtonOfRank(9))->click();
  form->Button(kLiarButton)->click();
  ASSERT_FALSE(Table.Running);
  EXPECT_EQ(Focus(), &form->ClientArea());
}

// F10 opens the first menu, Game; Escape closes it again.
TEST_F(KeyboardTest, F10OpensTheMenuBar) {
  // Shortcuts go to the active window only.
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  Key(Qt::Key_F10);
  auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(open, nullptr) << "no menu opened";
  EXPECT_EQ(open, form->menuBar()->actions().value(0)->menu());
  EXPECT_EQ(open->actions().value(0)->text(), QStringLiteral("&New"));
  QTest::keyClick(open, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Oskel (a person) against Vinta (the computer), from the setup dialog to the
// person's next turn: Return, Space and Tab only, the mouse only on Show Dice.
TEST_F(KeyboardTest, RoundAgainstTheComputerFromTheKeyboard) {
  form->ShowComputer1Click();  // no pauses
  NewGame([](TNewGameDialog& d) { QTest::keyClick(d.Edit(0), Qt::Key_Return); });
  ASSERT_TRUE(Table.Running);
  ASSERT_EQ(Table.Kind[1], skCpu);
  EXPECT_EQ(Focus(), form->Button(kThrowButton));

  Key(Qt::Key_Space);
  EXPECT_EQ(Table.Show[0], dsHidden) << "Space did not throw";
  QTest::mousePress(form->Button(kShowButton), Qt::LeftButton);
  QTest::mouseRelease(form->Button(kShowButton), Qt::LeftButton);
  // Tab finds the lowest call, the first enabled button after Show Dice.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), form->Button(ButtonOfRank(1)));
  Key(Qt::Key_Return);
  ASSERT_NE(Table.CallRank, 1) << "Return did not call, or the computer did not answer";
  // The computer has answered; the person is to act on the first enabled button.
  ASSERT_TRUE(Table.Running);
  EXPECT_EQ(Table.Current, 0);
  EXPECT_EQ(Focus(), FirstEnabled());
}

// Between two people the turn changes hands at every call and challenge; the
// keyboard follows it to the first enabled button.
TEST_F(KeyboardTest, EveryTurnStartsOnTheFirstEnabledButton) {
  StartTable({skHuman, skHuman});
  form->Button(kThrowButton)->setFocus();
  Key(Qt::Key_Space);
  Key(Qt::Key_Tab);  // Show Dice
  Key(Qt::Key_Tab);  // "31"
  Key(Qt::Key_Enter);
  ASSERT_EQ(Table.CallRank, 1);
  EXPECT_EQ(Focus(), form->Button(kThrowButton));
  // A raise to Vorlik leaves only "Liar !" to the next seat.
  form->Button(ButtonOfRank(21))->setFocus();
  Key(Qt::Key_Return);
  ASSERT_EQ(Table.CallRank, 21);
  EXPECT_EQ(Focus(), form->Button(kLiarButton));
  Key(Qt::Key_Return);
  EXPECT_EQ(Table.CallRank, 0) << "Return did not challenge";
  EXPECT_EQ(Focus(), form->Button(kThrowButton));
}

// A held Return presses once: its repeats, which queue up behind the
// computer's turns, never act for the seat that comes next.
TEST_F(KeyboardTest, HeldReturnPressesOnce) {
  StartTable({skHuman, skHuman});
  form->Button(kThrowButton)->setFocus();
  Key(Qt::Key_Space);
  form->Button(ButtonOfRank(21))->setFocus();
  Key(Qt::Key_Return);
  ASSERT_EQ(Table.CallRank, 21);
  ASSERT_EQ(Focus(), form->Button(kLiarButton));
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
  QCoreApplication::sendEvent(Focus(), &repeat);
  EXPECT_EQ(Table.CallRank, 21) << "a repeat of the held key challenged for the next seat";
}

// In the setup dialog Return presses the focused button; from a name box it
// is OK's. A focused Cancel cancels, and the running game goes on.
TEST_F(KeyboardTest, ReturnInTheSetupDialog) {
  struct Case {
    const char* focus;
    Qt::Key key;
    bool accepted;
  };
  for (const Case c :
       {Case{"CancelBtn", Qt::Key_Return, false}, Case{"CancelBtn", Qt::Key_Enter, false},
        Case{"OKBtn", Qt::Key_Return, true}, Case{"Edit3", Qt::Key_Return, true}}) {
    SCOPED_TRACE(c.focus);
    StartTable({skHuman, skHuman});
    form->Button(kThrowButton)->setFocus();
    Key(Qt::Key_Space);
    const TTableState before = Table;
    NewGame([&](TNewGameDialog& d) {
      QWidget* w = d.findChild<QWidget*>(c.focus);
      ASSERT_TRUE(w);
      w->setFocus();
      QTest::keyClick(w, c.key);
    });
    EXPECT_FALSE(newGame->isVisible());
    EXPECT_EQ(newGame->Confirmed, c.accepted);
    if (c.accepted) {
      EXPECT_EQ(Table.Show[0], dsCleared) << "no new game";
    } else {
      EXPECT_EQ(Table.Show[0], before.Show[0]);
      EXPECT_EQ(Table.Die[0], before.Die[0]);
      EXPECT_TRUE(form->Button(kShowButton)->isEnabled()) << "the game did not go on";
    }
    EXPECT_EQ(Focus(), form->Button(kThrowButton));
  }
}

// Each row of seat kinds is one Tab stop, entered on its checked choice; the
// arrows move the choice along the row and round from one end to the other.
// Every kind set up this way, from the keyboard alone.
TEST_F(KeyboardTest, SeatKindsByTabAndArrows) {
  const auto key = [this](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(newGame->windowHandle(), k, m);
  };
  NewGame([&](TNewGameDialog& d) {
    ASSERT_EQ(d.focusWidget(), d.Edit(0));
    for (int i = 0; i < 4; ++i) key(Qt::Key_Tab);  // past the names to row 1, Human
    EXPECT_EQ(d.focusWidget(), d.Radio(0, 0));
    key(Qt::Key_Left);  // round to None
    EXPECT_TRUE(d.Radio(0, 2)->isChecked());
    EXPECT_EQ(d.focusWidget(), d.Radio(0, 2));
    key(Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), d.Radio(1, 1)) << "row 2 not entered on its checked CPU";
    key(Qt::Key_Left);  // Human
    key(Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), d.Radio(2, 2));
    key(Qt::Key_Right);  // round to Human
    key(Qt::Key_Right);  // CPU
    key(Qt::Key_Tab);
    key(Qt::Key_Down);  // row 4: None round to Human
    // Back into row 1, which the focus left on None.
    for (int i = 0; i < 3; ++i) key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(d.focusWidget(), d.Radio(0, 2));
    for (int seat = 0; seat < 4; ++seat)
      EXPECT_EQ(d.Radio(seat, 0)->isChecked() + d.Radio(seat, 1)->isChecked() +
                    d.Radio(seat, 2)->isChecked(),
                1)
          << "seat " << seat + 1;
    key(Qt::Key_Return);  // the default button, OK
  });
  ASSERT_TRUE(Table.Running);
  EXPECT_EQ(Table.Kind[0], skNone);
  EXPECT_EQ(Table.Kind[1], skHuman);
  EXPECT_EQ(Table.Kind[2], skCpu);
  EXPECT_EQ(Table.Kind[3], skHuman);

  // The next setup keeps the choices; a choice made without the keyboard is
  // where Tab enters its row, here backwards from OK.
  NewGame([&](TNewGameDialog& d) {
    d.Radio(3, 1)->setChecked(true);
    d.findChild<QPushButton*>("OKBtn")->setFocus();
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(d.focusWidget(), d.Radio(3, 1));
    key(Qt::Key_Up);  // Human
    // A press on an unchecked choice let go beside it: the focus is there,
    // the check is not. Leaving the row gives its Tab stop back to the
    // check, and Space checks a focused choice.
    QRadioButton* human = d.Radio(2, 0);
    QTest::mousePress(human, Qt::LeftButton);
    QTest::mouseRelease(human, Qt::LeftButton, {}, QPoint(-20, -20));
    ASSERT_EQ(d.focusWidget(), human);
    ASSERT_TRUE(d.Radio(2, 1)->isChecked());
    key(Qt::Key_Tab);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(d.focusWidget(), d.Radio(2, 1));
    human->setFocus();
    key(Qt::Key_Space);
    EXPECT_TRUE(human->isChecked());
    key(Qt::Key_Escape);
  });
  EXPECT_TRUE(newGame->Radio(3, 0)->isChecked());
  EXPECT_EQ(Table.Kind[3], skHuman) << "a cancelled setup changed the game";
}

}  // namespace
}  // namespace vorlik::test
