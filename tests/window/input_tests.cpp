// SPDX-License-Identifier: MIT
// Every way into the window obeys the game's order: accessibility actions
// and setters wait out a wait and are judged when handled, a modal box
// refuses them for what it blocks, a held key presses once, and Show Dice's
// accessible press tells the faces to the person to act only.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>

#include "fixture.h"
#include "platform/help.h"
#include "platform/input.h"
#include "platform/wait.h"

namespace vorlik::test {
namespace {

using namespace std::chrono_literals;

class InputTest : public WindowFixture {
 protected:
  static QAccessibleInterface* Iface(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
  }
  static void Press(QObject* o) {
    Iface(o)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  // Lets held input through, as the event loop does once no wait runs.
  static void Settle() {
    for (int i = 0; i < 10 && plat::HeldInput() > 0; ++i) QCoreApplication::processEvents();
  }
  // The look is the last of the table's parts, before its buttons.
  QAccessibleInterface* LookIface() const { return Iface(&form->ClientArea())->child(7); }
  QString Look() const { return LookIface()->text(QAccessible::Name); }
  bool LookShown() const { return !LookIface()->state().invisible; }
  QString ShowDiceDescription() const {
    return Iface(form->Button(kShowButton))->text(QAccessible::Description);
  }
};

// A press that comes during a wait acts after it, if its button is still
// enabled by then; one disabled meanwhile does nothing.
TEST_F(InputTest, ActionsDuringAWaitActAfterItIfStillEnabled) {
  for (const bool disabledMeanwhile : {false, true}) {
    SCOPED_TRACE(disabledMeanwhile ? "disabled during the wait" : "enabled throughout");
    StartTable({skHuman, skHuman});
    QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
    QPushButton* lowest = form->Button(ButtonOfRank(1));
    ASSERT_TRUE(lowest->isEnabled());
    int rankDuringWait = -1;
    // Posted calls are delivered during a wait, as the bus's are.
    QMetaObject::invokeMethod(
        form.get(),
        [&] {
          Press(lowest);
          QMetaObject::invokeMethod(
              form.get(),
              [&] {
                rankDuringWait = Table.CallRank;
                if (disabledMeanwhile) lowest->setEnabled(false);
              },
              Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    plat::Wait(200ms);
    EXPECT_EQ(rankDuringWait, 0) << "the press acted during the wait";
    EXPECT_EQ(plat::HeldInput(), 1);
    Settle();
    EXPECT_EQ(Table.CallRank, disabledMeanwhile ? 0 : 1);
    EXPECT_EQ(plat::HeldInput(), 0);
  }
}

// Under a modal box the window it blocks takes no accessibility action, the
// box's own buttons do; once it is gone the window acts again.
TEST_F(InputTest, ModalBoxRefusesActionsOnWhatItBlocks) {
  StartTable({skHuman, skHuman});
  QDialog box(form.get());
  box.setWindowModality(Qt::ApplicationModal);
  auto* ok = new QPushButton(QStringLiteral("OK"), &box);
  int okPressed = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++okPressed; });
  box.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &box);

  Press(form->Button(kThrowButton));
  Press(form->ShowComputerItem());
  Press(ok);
  Settle();
  EXPECT_EQ(Table.Show[0], dsCleared) << "Throw Dice acted under the box";
  EXPECT_EQ(Table.Delay, kShowComputerPause) << "Show Computer acted under the box";
  EXPECT_EQ(okPressed, 1) << "the box's own button";

  box.hide();
  Press(form->Button(kThrowButton));
  Settle();
  EXPECT_EQ(Table.Show[0], dsHidden) << "no throw once the box was gone";
}

// The ways a client changes a name box, each with what it leaves behind. The
// box starts as "Ann" with its last letter selected, the caret at its end,
// and without the focus.
struct TBoxDoor {
  const char* Name;
  std::function<void(QAccessibleInterface&)> Use;
  std::function<bool(const QLineEdit&)> Acted;
};

const std::vector<TBoxDoor>& BoxDoors() {
  static const std::vector<TBoxDoor> doors = {
      {"set the value", [](QAccessibleInterface& i) { i.setText(QAccessible::Value, "Bea"); },
       [](const QLineEdit& e) { return e.text() == "Bea"; }},
      {"set the contents",  // what the bus's SetTextContents asks
       [](QAccessibleInterface& i) { i.editableTextInterface()->replaceText(0, 3, "Cy"); },
       [](const QLineEdit& e) { return e.text() == "Cy"; }},
      {"insert", [](QAccessibleInterface& i) { i.editableTextInterface()->insertText(0, "Jo"); },
       [](const QLineEdit& e) { return e.text() == "JoAnn"; }},
      {"delete", [](QAccessibleInterface& i) { i.editableTextInterface()->deleteText(0, 1); },
       [](const QLineEdit& e) { return e.text() == "nn"; }},
      {"move the caret", [](QAccessibleInterface& i) { i.textInterface()->setCursorPosition(1); },
       [](const QLineEdit& e) { return e.cursorPosition() == 1; }},
      {"move the selection",
       [](QAccessibleInterface& i) { i.textInterface()->setSelection(0, 0, 2); },
       [](const QLineEdit& e) { return e.selectedText() == "An"; }},
      {"focus",
       [](QAccessibleInterface& i) {
         i.actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
       },
       [](const QLineEdit& e) { return e.hasFocus(); }},
  };
  return doors;
}

class NameBoxInputTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    newGame->EnsureControls();
    newGame->show();  // modal, as Game > New shows it
    newGame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(newGame.get()));
    ASSERT_EQ(QApplication::activeModalWidget(), newGame.get());
  }
  void TearDown() override {
    newGame->hide();
    InputTest::TearDown();
  }
  // The second box: the dialog gives the first the focus. Its last letter is
  // selected, so that a client moves a selection there is.
  QLineEdit* Reset() {
    QLineEdit* box = newGame->Edit(1);
    box->setEnabled(true);
    box->setText("Ann");
    box->setSelection(2, 1);
    newGame->Edit(0)->setFocus();
    return box;
  }
};

// A change through the bus during a wait lands only after it, unless the box
// was disabled meanwhile; the reads answer during the wait.
TEST_F(NameBoxInputTest, ChangesDuringAWaitLandAfterItIfStillEnabled) {
  for (const TBoxDoor& door : BoxDoors()) {
    for (const bool disabledMeanwhile : {false, true}) {
      SCOPED_TRACE(std::string(door.Name) + (disabledMeanwhile ? ", disabled meanwhile" : ""));
      QLineEdit* box = Reset();
      QAccessibleInterface* iface = Iface(box);
      ASSERT_TRUE(iface && iface->textInterface() && iface->editableTextInterface());
      bool actedDuringWait = true;
      QString readDuringWait;
      QMetaObject::invokeMethod(
          newGame.get(),
          [&] {
            door.Use(*iface);
            actedDuringWait = door.Acted(*box);
            readDuringWait = iface->text(QAccessible::Value);
            if (disabledMeanwhile) box->setEnabled(false);
          },
          Qt::QueuedConnection);
      plat::Wait(100ms);
      EXPECT_FALSE(actedDuringWait) << "acted during the wait";
      EXPECT_EQ(readDuringWait, "Ann");
      EXPECT_EQ(plat::HeldInput(), 1);
      Settle();
      EXPECT_EQ(door.Acted(*box), !disabledMeanwhile);
    }
  }
}

// A box over the setup dialog refuses every change to its name boxes; once
// the box is gone a change acts at once, with no wait.
TEST_F(NameBoxInputTest, ModalBoxRefusesChangesAndAtRestTheyActAtOnce) {
  for (const TBoxDoor& door : BoxDoors()) {
    SCOPED_TRACE(door.Name);
    QLineEdit* box = Reset();
    {
      QDialog over(newGame.get());
      over.setWindowModality(Qt::ApplicationModal);
      over.show();
      ASSERT_EQ(QApplication::activeModalWidget(), &over);
      door.Use(*Iface(box));
      Settle();
      EXPECT_FALSE(door.Acted(*box)) << "acted under the box";
    }
    newGame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(newGame.get()));
    door.Use(*Iface(box));
    QCoreApplication::processEvents();
    EXPECT_TRUE(door.Acted(*box)) << "at rest";
  }
}

// Every action and setter the program's windows offer a client is held
// during a wait, whatever the control: none acts from inside the call.
TEST_F(InputTest, EveryDoorIsHeldDuringAWait) {
  plat::SetHelpSearchPath({VORLIK_HELP_DIR});
  ASSERT_TRUE(plat::WinHelp(form.get(), "vorlik.hlp", plat::HELP_CONTENTS));
  newGame->EnsureControls();
  StartTable({skHuman, skHuman});  // the throw and menu items enabled

  std::vector<QAccessibleInterface*> ifaces;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
      QAccessibleInterface* iface = Iface(w);
      // A dialog is a window of its own and a child of the main window.
      if (!iface || std::find(ifaces.begin(), ifaces.end(), iface) != ifaces.end()) continue;
      ifaces.push_back(iface);
      // Menu items and parts of the table, which are no widgets.
      for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* c = iface->child(i);
            c && (!c->object() || !c->object()->isWidgetType()))
          ifaces.push_back(c);
    }
  }

  std::vector<std::function<void()>> uses;
  std::vector<std::string> names;
  std::vector<QAccessibleTextInterface*> adds;
  for (QAccessibleInterface* iface : ifaces) {
    const std::string name =
        iface->text(QAccessible::Name).toStdString() + " (" +
        (iface->object() ? iface->object()->metaObject()->className() : "part") + ")";
    if (auto* a = iface->actionInterface())
      for (const QString& action : a->actionNames()) {
        uses.push_back([a, action] { a->doAction(action); });
        names.push_back(name + " " + action.toStdString());
      }
    if (auto* t = iface->textInterface()) {
      uses.push_back([t] { t->setCursorPosition(0); });
      names.push_back(name + " caret");
      // A selection added is answered by the count of selections: refused.
      if (t->selectionCount() == 0) adds.push_back(t);
    }
    if (auto* e = iface->editableTextInterface()) {
      uses.push_back([e] { e->insertText(0, "x"); });
      names.push_back(name + " insert");
    }
    if (auto* v = iface->valueInterface()) {
      uses.push_back([v] { v->setCurrentValue(v->maximumValue()); });
      names.push_back(name + " value");
    }
  }
  ASSERT_GT(uses.size(), 40u);

  std::vector<std::string> unheld;
  QMetaObject::invokeMethod(
      form.get(),
      [&] {
        for (std::size_t i = 0; i < uses.size(); ++i) {
          const int before = plat::HeldInput();
          uses[i]();
          if (plat::HeldInput() != before + 1) unheld.push_back(names[i]);
        }
        for (QAccessibleTextInterface* t : adds) {
          t->addSelection(0, 1);
          if (t->selectionCount() != 0) unheld.push_back("a selection added");
        }
      },
      Qt::QueuedConnection);
  plat::Wait(50ms);
  EXPECT_TRUE(unheld.empty()) << ::testing::PrintToString(unheld);
  ASSERT_GE(adds.size(), 5u) << "the name boxes and the help document";
  // Refused, all of them, under a box that blocks every window.
  QDialog over;
  over.setWindowModality(Qt::ApplicationModal);
  over.show();
  while (plat::HeldInput() > 0) QCoreApplication::processEvents();
  over.hide();
  for (QAccessibleTextInterface* t : adds)
    EXPECT_EQ(t->selectionCount(), 0) << "a refused selection made later";
  plat::WinHelp(form.get(), "vorlik.hlp", plat::HELP_QUIT);
  plat::SetHelpSearchPath({});
}

// An action is judged against what is shown: once OK has closed the setup
// dialog, the changes queued behind it for its controls do nothing, as a
// click cannot reach a hidden window.
TEST_F(InputTest, HiddenWindowTakesNoInput) {
  newGame->EnsureControls();
  newGame->show();
  QRadioButton* human2 = newGame->Radio(1, 0);
  ASSERT_FALSE(human2->isChecked());
  const QString name3 = newGame->Edit(2)->text();
  Press(newGame->findChild<QPushButton*>("OKBtn"));
  Iface(human2)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  Iface(newGame->Edit(2))->setText(QAccessible::Value, "Zed");
  Settle();
  ASSERT_FALSE(newGame->isVisible());
  ASSERT_TRUE(newGame->Confirmed);
  EXPECT_FALSE(human2->isChecked()) << "the hidden dialog's seat kind changed";
  EXPECT_EQ(newGame->Edit(2)->text(), name3) << "the hidden dialog's name changed";
}

// While a popup menu is open an action elsewhere waits, as a click outside
// the menu would only close it; once the menu is gone it is judged.
TEST_F(InputTest, ActionsWaitWhileAPopupMenuIsOpen) {
  StartTable({skHuman, skHuman});
  QMenu* game = form->menuBar()->actions().value(0)->menu();
  ASSERT_TRUE(game);
  game->popup(form->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(game));
  ASSERT_EQ(QApplication::activePopupWidget(), game);
  Press(form->Button(kThrowButton));
  for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(Table.Show[0], dsCleared) << "thrown under the open menu";
  EXPECT_EQ(plat::HeldInput(), 1);
  game->hide();
  Settle();
  EXPECT_EQ(Table.Show[0], dsHidden);
}

// A selection a client adds answers by the selections there are: at rest it
// is made at once; during a wait it is refused, and never made later.
TEST_F(InputTest, AddedSelectionIsMadeAtOnceOrRefused) {
  newGame->EnsureControls();
  newGame->show();
  QLineEdit* box = newGame->Edit(0);
  box->setText("Ann");
  box->deselect();
  QAccessibleTextInterface* text = Iface(box)->textInterface();
  QMetaObject::invokeMethod(
      form.get(), [&] { text->addSelection(0, 2); }, Qt::QueuedConnection);
  plat::Wait(50ms);
  Settle();
  EXPECT_EQ(text->selectionCount(), 0) << "refused during the wait, made later";
  text->addSelection(0, 2);
  EXPECT_EQ(text->selectionCount(), 1) << "not made at once at rest";
  EXPECT_EQ(box->selectedText(), "An");
  newGame->hide();
}

// Show Computer is a check box in the menu with its checked state.
TEST_F(InputTest, ShowComputerCarriesItsCheckedState) {
  QAccessibleInterface* item = Iface(form->ShowComputerItem());
  ASSERT_TRUE(item);
  EXPECT_EQ(item->role(), QAccessible::CheckBox);
  EXPECT_TRUE(item->state().checkable);
  const bool before = item->state().checked;
  EXPECT_EQ(before, Table.Delay == kShowComputerPause);
  Press(form->ShowComputerItem());
  Settle();
  EXPECT_NE(item->state().checked, before);
  EXPECT_EQ(item->text(QAccessible::Name), "Show Computer");
}

// The window system's repeats of a key held down, which come without a
// release between them, press once however late the first repeat comes; the
// next real press presses again.
TEST_F(InputTest, HeldKeyPressesOnce) {
  plat::TrackKeysDown();  // as on X
  StartTable({skHuman, skHuman});
  QPushButton* throwDice = form->Button(kThrowButton);
  int throws = 0;
  QObject::connect(throwDice, &QPushButton::clicked, [&] { ++throws; });
  throwDice->setFocus();
  const auto key = [&](QEvent::Type type, quint64 at, bool flagged = false) {
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, QStringLiteral("\r"), flagged);
    event.setTimestamp(at);
    QCoreApplication::sendEvent(throwDice, &event);
  };
  // A delay before the first repeat longer than two seconds, as people set
  // it who cannot let go of a key at once.
  key(QEvent::KeyPress, 10000);
  for (quint64 at = 12050; at < 13000; at += 40) key(QEvent::KeyPress, at);
  key(QEvent::KeyPress, 13100, true);  // a repeat as Qt marks it
  key(QEvent::KeyRelease, 13200);
  EXPECT_EQ(throws, 1);
  key(QEvent::KeyPress, 14000);
  key(QEvent::KeyRelease, 14100);
  EXPECT_EQ(throws, 2);
}

// Show Dice's accessible press tells the faces to the person to act, after
// the throw and until the call, without turning the dice for the room; it
// ends the throwing, as a look does.
TEST_F(InputTest, ShowDiceTellsThePersonToActOnly) {
  StartTable({skHuman, skHuman});
  ASSERT_FALSE(form->Button(kShowButton)->isEnabled());
  // Before the throw Show Dice offers no press.
  EXPECT_FALSE(Iface(form->Button(kShowButton))
                   ->actionInterface()
                   ->actionNames()
                   .contains(QAccessibleActionInterface::pressAction()));
  random.script = {4, 1, 0, 0, 100, 0};  // faces 5 and 2
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  EXPECT_FALSE(LookShown());

  Press(form->Button(kShowButton));
  Settle();
  EXPECT_TRUE(LookShown());
  EXPECT_EQ(Look(), "Your dice: 5 and 2");
  EXPECT_TRUE(ShowDiceDescription().isEmpty()) << "a reader's cache could keep the faces";
  EXPECT_EQ(Table.Show[0], dsHidden) << "the room saw the dice";
  EXPECT_FALSE(form->Button(kThrowButton)->isEnabled()) << "throwing again after a look";

  QTest::mouseClick(form->Button(ButtonOfRank(6)), Qt::LeftButton);
  EXPECT_FALSE(LookShown());
  EXPECT_FALSE(Look().contains(u'5'));
  EXPECT_TRUE(form->Button(kThrowButton)->isEnabled());

  // A computer's thrown dice are never told, even with Show Dice enabled.
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  Table.Kind[Table.Current] = skCpu;
  Press(form->Button(kShowButton));
  Settle();
  EXPECT_FALSE(LookShown());
}

// While the mouse holds Show Dice the dice themselves read face up, for the
// room sees them; nothing is announced as a look.
TEST_F(InputTest, ShowDiceHeldByTheMouseShowsTheFacesToAll) {
  StartTable({skHuman, skHuman});
  random.script = {2, 5, 0, 0, 100, 0};  // faces 3 and 6
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  QAccessibleInterface* die1 = Iface(&form->ClientArea())->child(1);
  QTest::mousePress(form->Button(kShowButton), Qt::LeftButton);
  EXPECT_EQ(die1->text(QAccessible::Name), "Die 1: 3");
  QTest::mouseRelease(form->Button(kShowButton), Qt::LeftButton);
  EXPECT_EQ(die1->text(QAccessible::Name), "Die 1: face down");
  EXPECT_FALSE(LookShown()) << "the mouse's look is not announced";
  EXPECT_TRUE(ShowDiceDescription().isEmpty());
}

}  // namespace
}  // namespace vorlik::test
