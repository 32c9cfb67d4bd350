// SPDX-License-Identifier: MIT
// The window's controls: start-up state, Show Dice, disabled buttons, menu.

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "core/round.h"
#include "core/strong.h"
#include "fixture.h"

namespace vorlik::test {
namespace {

using ControlsTest = WindowFixture;

TEST_F(ControlsTest, FirstStartWithoutSettingsFile) {
  MakeWindow();  // a start of its own: the fixture sets the pause after its start
  EXPECT_FALSE(Table.Running);
  for (int b = 1; b <= kButtonCount; ++b) EXPECT_FALSE(form->Button(b)->isEnabled()) << b;
  for (TSeatKind kind : Table.Kind) EXPECT_EQ(kind, skNone);
  EXPECT_TRUE(form->ShowComputerItem()->isChecked());
  EXPECT_EQ(Table.Delay, kShowComputerPause);
  EXPECT_FALSE(form->Timer1().Enabled());
  EXPECT_EQ(form->Timer1().Interval(), 100);
  EXPECT_EQ(form->windowTitle().toStdString(), "TALVO! Vorlik");
  EXPECT_GE(form->ClientArea().width(), 620);
  EXPECT_GE(form->ClientArea().height(), 430);
}

TEST_F(ControlsTest, LayoutCaptionsAndTabOrder) {
  struct Row {
    int button, x, y, w, h;
    const char* caption;
  };
  // A sample that pins the corners of the grid: call buttons are 41 wide and stand 48 apart, so
  // button 13 lies at 8 + 9 * 48 = 440 and button 18, fifth in its line, at 8 + 4 * 48 = 200.
  const Row rows[] = {{1, 496, 32, 121, 41, "Throw Dice"},   {2, 496, 112, 121, 41, "Liar !"},
                      {3, 496, 192, 121, 41, "Show Dice"},   {4, 8, 256, 41, 25, "31"},
                      {13, 440, 256, 41, 25, "61"},          {14, 8, 288, 41, 25, "62"},
                      {18, 200, 288, 41, 25, "11"},          {23, 440, 288, 41, 25, "66"},
                      {24, 112, 320, 265, 25, "Vorlik (21)"}};
  for (const Row& r : rows) {
    QPushButton* b = form->Button(r.button);
    EXPECT_EQ(b->geometry(), QRect(r.x, r.y, r.w, r.h)) << r.button;
    EXPECT_EQ(b->text().toStdString(), r.caption);
  }
  // Stops one short of the last button, since b + 1 must still be a valid button number.
  for (int b = 1; b < kButtonCount; ++b)
    EXPECT_EQ(form->Button(b)->nextInFocusChain(), form->Button(b + 1)) << b;
  QStringList menus;
  for (QAction* a : form->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus.join('|').toStdString(), "&Game|&Options|&Help");
}

// No key presses "Show Dice", neither those that press other buttons nor any
// other: it does not even go down. The mouse, any button of it, does.
TEST_F(ControlsTest, ShowDiceByAnyMouseButtonNeverByKeyboard) {
  StartTable({skHuman, skHuman});
  // The throw comes first because Show Dice is disabled at the round start, and a disabled button
  // would ignore the keys for the wrong reason.
  Button1Click();
  QPushButton* show = form->Button(kShowButton);
  ASSERT_TRUE(show->isEnabled());
  QSignalSpy pressed(show, &QPushButton::pressed);
  QSignalSpy clicked(show, &QPushButton::clicked);

  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Select, Qt::Key_D}) {
    SCOPED_TRACE(key);
    show->setFocus();
    // Press and release are checked apart: a push button goes down on the press and clicks on the
    // release, so dice shown just while the key is held would be missed by a check after the
    // release.
    QTest::keyPress(show, key);
    EXPECT_FALSE(show->isDown());
    EXPECT_EQ(Table.Show[0], dsHidden);
    QTest::keyRelease(show, key);
    EXPECT_EQ(Table.Show[0], dsHidden);
    EXPECT_TRUE(form->Button(kThrowButton)->isEnabled());
  }
  // Read before the mouse loop, whose presses could add to these counts.
  EXPECT_EQ(pressed.count(), 0);
  EXPECT_EQ(clicked.count(), 0);

  // The dice show while the button is held and hide on release. The second pass relies on that, as
  // it starts from the state the first release leaves.
  for (Qt::MouseButton mb : {Qt::RightButton, Qt::LeftButton}) {
    QTest::mousePress(show, mb);
    EXPECT_EQ(Table.Show[0], dsFace);
    EXPECT_EQ(Table.Show[1], dsFace);
    EXPECT_FALSE(form->Button(kThrowButton)->isEnabled());
    QTest::mouseRelease(show, mb);
    EXPECT_EQ(Table.Show[0], dsHidden);
  }
}

// While a real message box is up, clicks and keys that the platform delivers
// to the main window do nothing; once it is gone, the same click throws.
TEST_F(ControlsTest, WindowTakesNoInputWhileAMessageBoxIsUp) {
  StartTable({skHuman, skHuman});
  QPushButton* throwButton = form->Button(kThrowButton);
  throwButton->setFocus();
  const QPoint centre = throwButton->mapTo(form.get(), throwButton->rect().center());
  // Sent to the native window rather than to the button: QTest hands a widget's events straight to
  // that widget, past the modal blocking this test is about. The position is therefore in window
  // coordinates.
  const auto click = [&] { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, centre); };
  // Without the fixture's hook a real QMessageBox opens; the hook would answer at once and no box
  // would ever be up.
  plat::SetMessageBoxHook({});

  bool boxSeen = false;
  // Starts as a value the check below does not accept, so a handler that never ran cannot pass for
  // a blocked click.
  TDieShow duringBox = dsFace;
  QTimer poll;
  int polls = 0;
  poll.setInterval(1);
  // End1Click does not return until the box closes, so the probing has to run from a timer inside
  // the box's own event loop. Ticks without a visible box are counted, and the 5000th gives up,
  // leaving boxSeen false.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
    if (!box && ++polls < 5000) return;
    // Stopped before the processEvents call below, which could otherwise fire the timer again and
    // re-enter this handler.
    poll.stop();
    if (!box) return;
    boxSeen = true;
    click();
    QTest::keyClick(form->windowHandle(), Qt::Key_Space);
    QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    QCoreApplication::processEvents();
    duringBox = Table.Show[0];
    box->reject();  // No
  });
  poll.start();
  form->End1Click();  // over a game: asks whether to cancel it

  ASSERT_TRUE(boxSeen);
  EXPECT_EQ(duringBox, dsCleared) << "the window threw the dice under the box";
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Table.Show[0], dsCleared);
  click();
  EXPECT_EQ(Table.Show[0], dsHidden) << "the click does reach the window without a box";
}

TEST_F(ControlsTest, DisabledButtonsTakeNoClicks) {
  StartTable({skHuman, skHuman});
  const TTableState before = Table;
  // "Liar !", "Show Dice" and every call are off at the round start.
  for (int b = 2; b <= kButtonCount; ++b) {
    QTest::mouseClick(form->Button(b), Qt::LeftButton);
    // The right button is tried too because Show Dice reacts to it when enabled.
    QTest::mousePress(form->Button(b), Qt::RightButton);
  }
  EXPECT_EQ(Table.Show[0], before.Show[0]);
  EXPECT_EQ(Table.CallRank, 0);
  EXPECT_EQ(Table.Current, before.Current);
  EXPECT_EQ(Table.Points[0], 5);
  // The one enabled button does take its click.
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  EXPECT_EQ(Table.Show[0], dsHidden);
  QTest::mouseClick(form->Button(ButtonOfRank(7)), Qt::LeftButton);
  EXPECT_EQ(Table.CallRank, 7);
  EXPECT_EQ(Table.Current, 1);
}

TEST_F(ControlsTest, ShowComputerTogglesBothWays) {
  QAction* item = form->ShowComputerItem();
  struct Case {
    int startDelay;
    bool startChecked;
  };
  for (Case c : {Case{kShowComputerPause, true}, Case{0, false}}) {
    Table.Delay = c.startDelay;
    item->setChecked(c.startChecked);
    item->trigger();
    EXPECT_EQ(Table.Delay, c.startDelay == kShowComputerPause ? 0 : kShowComputerPause);
    EXPECT_EQ(item->isChecked(), !c.startChecked);
    item->trigger();
    EXPECT_EQ(Table.Delay, c.startDelay);
    EXPECT_EQ(item->isChecked(), c.startChecked);
  }
  // Any other pause turns into Show Computer's.
  Table.Delay = 7;
  form->ShowComputer1Click();
  EXPECT_EQ(Table.Delay, kShowComputerPause);
  EXPECT_TRUE(item->isChecked());
}

TEST_F(ControlsTest, StrongComputerFollowsShowComputerAndTogglesTheCoreSwitch) {
  auto* options = form->findChild<QMenu*>("Options1");
  ASSERT_NE(options, nullptr);
  const QList<QAction*> items = options->actions();
  QAction* item = form->StrongComputerItem();
  ASSERT_EQ(items.indexOf(item), items.indexOf(form->ShowComputerItem()) + 1);
  EXPECT_EQ(item->text().toStdString(), "Strong &Computer");
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(StrongComputer());

  // The menu as drawn: only the item's own row changes with its check.
  options->ensurePolished();
  options->adjustSize();
  const QImage off = options->grab().toImage();
  item->trigger();
  EXPECT_TRUE(StrongComputer());
  EXPECT_TRUE(item->isChecked());
  const QImage on = options->grab().toImage();
  ASSERT_EQ(on.size(), off.size());
  const qreal ratio = on.devicePixelRatio();
  const QRect row = options->actionGeometry(item);
  int changedInRow = 0, changedElsewhere = 0;
  for (int y = 0; y < on.height(); ++y)
    for (int x = 0; x < on.width(); ++x) {
      if (on.pixel(x, y) == off.pixel(x, y)) continue;
      const QPoint logical(static_cast<int>(x / ratio), static_cast<int>(y / ratio));
      (row.contains(logical) ? changedInRow : changedElsewhere) += 1;
    }
  EXPECT_GT(changedInRow, 0);
  EXPECT_EQ(changedElsewhere, 0);

  item->trigger();
  EXPECT_FALSE(StrongComputer());
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(options->grab().toImage(), off);
}

TEST_F(ControlsTest, StrongComputerReadAtStartAndWrittenOnClose) {
  // Read at start-up: shown checked, the core's switch on.
  const std::string file = "; mine\n[Game]\nStrong=1\nDelay=0\nOwn=x\n[Other]\nStrong=0\n";
  WriteSettings(file);
  MakeWindow();
  EXPECT_TRUE(form->StrongComputerItem()->isChecked());
  EXPECT_TRUE(StrongComputer());

  // Written on every close request, every other line kept.
  form->StrongComputerItem()->trigger();
  form->End1Click();
  ASSERT_FALSE(form->isVisible());
  EXPECT_EQ(SettingsTextOf({"Delay", "Strong"}),
            "; mine\n[Game]\nStrong=0\nDelay=0\nOwn=x\n[Other]\nStrong=0\n");

  // Without the key it starts off, and the close stores it.
  WriteSettings("[Game]\nDelay=0\n");
  SetStrongComputer(true);
  MakeWindow();
  EXPECT_FALSE(form->StrongComputerItem()->isChecked());
  EXPECT_FALSE(StrongComputer());
  form->StrongComputerItem()->trigger();
  form->End1Click();
  EXPECT_EQ(SettingsTextOf({"Delay", "Strong"}), "[Game]\nDelay=0\nStrong=1\n");
  SetStrongComputer(false);
}

TEST_F(ControlsTest, StoredDelayDecidesTheCheckAtStart) {
  WriteSettings("[Game]\nDelay=0\n");
  MakeWindow();
  EXPECT_FALSE(form->ShowComputerItem()->isChecked());
  EXPECT_EQ(Table.Delay, 0);
  WriteSettings("[game]\r\ndelay=-0.5\r\n");
  MakeWindow();
  EXPECT_TRUE(form->ShowComputerItem()->isChecked());
  EXPECT_EQ(Table.Delay, kShowComputerPause);
}

TEST_F(ControlsTest, PersonsCallHandsTheTurnToTheComputerAtOnce) {
  // Seat 0 a person, seat 1 empty, seat 2 the computer.
  StartTable({skHuman, skNone, skCpu});
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  // Must be in place before the call is clicked, because the computer takes its whole turn inside
  // that click.
  random.script = {19};  // the computer's draw; rank 19 standing: it challenges
  QTest::mouseClick(form->Button(ButtonOfRank(19)), Qt::LeftButton);
  // The computer's challenge has run inside the click.
  EXPECT_EQ(Table.CallRank, 0);
  EXPECT_TRUE(form->Timer1().Enabled());
  // Two seats start with 5 points each and the challenge costs one of them a point, so the sum is
  // 9 whichever side loses; the check need not know the dice.
  EXPECT_EQ(Table.Points[0] + Table.Points[2], 9);
}

}  // namespace
}  // namespace vorlik::test
