// SPDX-License-Identifier: MIT
// The table and the dialogs as a screen reader reads them through Qt's
// accessibility interfaces: names, roles, visibility and places.

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "fixture.h"

namespace vorlik::test {
namespace {

// The parts of the table in the order they are its children; the seats are
// the scoreboard's children.
// The last notifications, each a part of its own, follow the others.
enum Part { kTurn, kDie1, kDie2, kCall, kScoreboard, kOutcome, kWinner, kLook, kNews };
constexpr int kParts = kNews + TTableAccess::kNewsKept;

struct Read {
  std::string Name;
  bool Shown;
  bool operator==(const Read&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Read& r) {
  return out << '"' << r.Name << '"' << (r.Shown ? "" : " (hidden)");
}

Read ReadOf(QAccessibleInterface* iface) {
  if (!iface) return {"<none>", false};
  return {iface->text(QAccessible::Name).toStdString(), !iface->state().invisible};
}

class AccessibleTest : public WindowFixture {
 protected:
  QAccessibleInterface* TableIface() const {
    return QAccessible::queryAccessibleInterface(&form->ClientArea());
  }
  QAccessibleInterface* PartIface(Part part) const { return TableIface()->child(part); }
  Read PartRead(Part part) const { return ReadOf(PartIface(part)); }
  Read Seat(int seat) const { return ReadOf(PartIface(kScoreboard)->child(seat)); }
  std::string Description() const {
    return TableIface()->text(QAccessible::Description).toStdString();
  }
  // A die's rectangle on the screen.
  QRect ScreenRect(int x, int y) const {
    return QRect(form->ClientArea().mapToGlobal(QPoint(x, y)), QSize(kDieSize, kDieSize));
  }
};

TEST_F(AccessibleTest, TableChildrenFindTheirWayBack) {
  QAccessibleInterface* table = TableIface();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->role(), QAccessible::Pane);
  EXPECT_EQ(table->text(QAccessible::Name).toStdString(), "Table");
  ASSERT_EQ(table->childCount(), kParts + kButtonCount);
  // Screen readers walk both ways: every child knows its parent and index.
  for (int i = 0; i < table->childCount(); ++i) {
    QAccessibleInterface* child = table->child(i);
    ASSERT_TRUE(child) << i;
    EXPECT_EQ(child->parent(), table) << i;
    EXPECT_EQ(table->indexOfChild(child), i) << i;
  }
  QAccessibleInterface* board = PartIface(kScoreboard);
  ASSERT_EQ(board->childCount(), kSeats);
  for (int i = 0; i < kSeats; ++i) {
    EXPECT_EQ(board->child(i)->parent(), board);
    EXPECT_EQ(board->indexOfChild(board->child(i)), i);
  }
  EXPECT_EQ(table->child(kParts)->object(), form->Button(kThrowButton));
  EXPECT_EQ(table->child(kParts + kButtonCount - 1)->object(), form->Button(24));
  EXPECT_EQ(PartIface(kDie1)->role(), QAccessible::Graphic);
  EXPECT_EQ(PartIface(kOutcome)->role(), QAccessible::AlertMessage);
  EXPECT_EQ(PartIface(kWinner)->role(), QAccessible::AlertMessage);
}

TEST_F(AccessibleTest, EveryControlHasAName) {
  newGame->EnsureControls();
  for (QWidget* top : std::initializer_list<QWidget*>{form.get(), newGame.get(), info.get()}) {
    for (QWidget* w : top->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QGroupBox*>(w) || qobject_cast<QLabel*>(w) ||
                           qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w);
      if (!control) continue;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
      ASSERT_TRUE(iface) << w->objectName().toStdString();
      EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
          << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
  }
  // The menu items, which are actions rather than widgets.
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form->menuBar());
  for (int i = 0; i < bar->childCount(); ++i) {
    QAccessibleInterface* menu = bar->child(i)->child(0);
    ASSERT_TRUE(menu);
    for (int j = 0; j < menu->childCount(); ++j) {
      QAccessibleInterface* item = menu->child(j);
      if (item->role() == QAccessible::Separator) continue;
      EXPECT_FALSE(item->text(QAccessible::Name).isEmpty()) << i << "/" << j;
    }
  }
  // The seat rows name their seat. No column head labels the first row: a
  // screen reader speaks a label in place of the name, which would make the
  // first row "Name" and "Human" where the others say which seat they set.
  for (int seat = 0; seat < 4; ++seat) {
    const QString player = QString::number(seat + 1);
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(newGame->Edit(seat));
    EXPECT_EQ(edit->text(QAccessible::Name), "Name of player " + player);
    EXPECT_TRUE(edit->relations(QAccessible::Label).isEmpty()) << seat;
    const char* const kinds[] = {"Human", "Computer", "None"};
    for (int kind = 0; kind < 3; ++kind) {
      QAccessibleInterface* radio =
          QAccessible::queryAccessibleInterface(newGame->Radio(seat, kind));
      EXPECT_EQ(radio->text(QAccessible::Name), "Player " + player + ": " + kinds[kind]);
      EXPECT_TRUE(radio->relations(QAccessible::Label).isEmpty()) << seat << "/" << kind;
    }
  }
}

// A whole round between two people, read after every step: the hidden dice
// are never named, and each part shows what was last drawn.
TEST_F(AccessibleTest, RoundAsTheScreenReaderFollowsIt) {
  StartTable({skHuman, skHuman});
  EXPECT_EQ(PartRead(kTurn), (Read{"Seat0 to act", true}));
  EXPECT_EQ(PartRead(kDie1), (Read{"Die 1: not on the table", false}));
  EXPECT_EQ(PartRead(kCall), (Read{"No call stands", true}));
  EXPECT_EQ(Seat(0), (Read{"Seat0, points: 5, to act", true}));
  EXPECT_EQ(Seat(1), (Read{"Seat1, points: 5", true}));
  EXPECT_FALSE(Seat(2).Shown);
  EXPECT_FALSE(PartRead(kOutcome).Shown);

  // Faces 5 and 2; the dice land at (20, 10) and (120, 10).
  random.script = {4, 1, 0, 0, 100, 0};
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  ASSERT_EQ(Table.Die[0], 5);
  ASSERT_EQ(Table.Die[1], 2);
  EXPECT_EQ(PartRead(kDie1), (Read{"Die 1: face down", true}));
  EXPECT_EQ(PartRead(kDie2), (Read{"Die 2: face down", true}));
  EXPECT_EQ(Description(), "Seat0 to act; No call stands; Die 1: face down; Die 2: face down");
  EXPECT_EQ(PartIface(kDie1)->rect(), ScreenRect(20, 10));
  EXPECT_EQ(PartIface(kDie2)->rect(), ScreenRect(120, 10));

  QTest::mousePress(form->Button(kShowButton), Qt::LeftButton);
  EXPECT_EQ(PartRead(kDie1), (Read{"Die 1: 5", true}));
  EXPECT_EQ(PartRead(kDie2), (Read{"Die 2: 2", true}));
  QTest::mouseRelease(form->Button(kShowButton), Qt::LeftButton);
  EXPECT_EQ(PartRead(kDie1), (Read{"Die 1: face down", true}));
  EXPECT_EQ(Description().find('5'), std::string::npos) << Description();

  QTest::mouseClick(form->Button(ButtonOfRank(7)), Qt::LeftButton);  // "52", the truth
  EXPECT_EQ(PartRead(kCall), (Read{"Standing call: 52", true}));
  EXPECT_EQ(PartRead(kTurn), (Read{"Seat1 to act", true}));
  EXPECT_EQ(Seat(1), (Read{"Seat1, points: 5, to act", true}));

  QTest::mouseClick(form->Button(kLiarButton), Qt::LeftButton);
  // The challenger was wrong. The outcome is out at once; the rest follows
  // the picture, which the repaint brings.
  EXPECT_EQ(PartRead(kOutcome), (Read{"Sorry! Seat1 loses a point. The dice were 5 and 2.", true}));
  EXPECT_EQ(Seat(1), (Read{"Seat1, points: 5, to act", true}));
  EXPECT_EQ(PartRead(kDie1), (Read{"Die 1: not on the table", false}));
  EXPECT_EQ(PartRead(kCall), (Read{"Standing call: 52", true}));
  Repaint();
  EXPECT_EQ(Seat(1), (Read{"Seat1, points: 4, to act", true}));
  EXPECT_EQ(PartRead(kCall), (Read{"No call stands", true}));
  for (int tick = 0; tick < 20; ++tick) form->Timer1Timer();
  EXPECT_EQ(PartRead(kOutcome),
            (Read{"Sorry! Seat1 loses a point. The dice were 5 and 2.", false}));
}

// What happens is told as one notification for each event, once the core
// has drawn it: the turn, each call with its caller, the challenge with its
// outcome and the points, the winner instead of a turn. Hidden faces never.
TEST_F(AccessibleTest, NewsTellsEachEventOnce) {
  // The one notification shown, and how many there are.
  const auto shownNews = [this] {
    std::vector<Read> shown;
    for (int i = kNews; i < kParts; ++i) {
      EXPECT_EQ(TableIface()->child(i)->role(), QAccessible::Notification);
      if (const Read r = ReadOf(TableIface()->child(i)); r.Shown) shown.push_back(r);
    }
    return shown;
  };
  const auto news = [&] {
    QCoreApplication::processEvents();
    const std::vector<Read> shown = shownNews();
    EXPECT_LE(shown.size(), 1u);
    return shown.empty() ? Read{"", false} : shown.back();
  };
  EXPECT_FALSE(news().Shown);
  StartTable({skHuman, skHuman});
  EXPECT_EQ(news(), (Read{"Seat0 to act.", true}));
  random.script = {4, 1, 0, 0, 100, 0};  // faces 5 and 2
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  EXPECT_EQ(news().Name, "Seat0 to act.") << "a throw is no news";
  QTest::mouseClick(form->Button(ButtonOfRank(7)), Qt::LeftButton);  // "52", the truth
  EXPECT_EQ(news(), (Read{"Seat0 calls 52. Seat1 to act.", true}));
  QTest::mouseClick(form->Button(kLiarButton), Qt::LeftButton);
  EXPECT_EQ(news().Name,
            "Seat1 doubts the call. Sorry! Seat1 loses a point. The dice were 5 and 2. "
            "Points: Seat0 5, Seat1 4. Seat1 to act.");

  // The last point: the winner, told while the box is up, and nobody to act.
  Table.Points[1] = 1;
  random.script = {2, 0, 0, 0, 100, 0};  // faces 3 and 1
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  QTest::mouseClick(form->Button(ButtonOfRank(4)), Qt::LeftButton);  // "42": Seat1 lies
  news();
  std::string duringBox;
  plat::SetMessageBoxHook([&](const std::string&, const std::string&, unsigned) {
    duringBox = shownNews().at(0).Name;
    return plat::IDOK;
  });
  QTest::mouseClick(form->Button(kLiarButton), Qt::LeftButton);
  EXPECT_EQ(duringBox,
            "Seat0 doubts the call. Liar! Seat1 loses a point. The dice were 3 and 1. "
            "Points: Seat0 5, Seat1 0. Seat0 wins the game.");
  EXPECT_EQ(news().Name, duringBox) << "told again after the box";
}

TEST_F(AccessibleTest, CallsReadAsTheirButtons) {
  StartTable({skHuman, skHuman});
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  QTest::mouseClick(form->Button(ButtonOfRank(15)), Qt::LeftButton);
  EXPECT_EQ(PartRead(kCall).Name, "Standing call: 11");
  QTest::mouseClick(form->Button(ButtonOfRank(21)), Qt::LeftButton);
  EXPECT_EQ(PartRead(kCall).Name, "Standing call: Vorlik (21)");
}

// The winner part is out while the winner's box is up; after the game the
// table reads as empty as it is drawn.
TEST_F(AccessibleTest, WinnerAnnouncedThenTheTableEmpties) {
  StartTable({skHuman, skHuman});
  Table.Points[0] = 1;
  random.script = {0, 1, 0, 0, 100, 0};  // 1 and 2: Vorlik
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  QTest::mouseClick(form->Button(ButtonOfRank(21)), Qt::LeftButton);
  Table.Die[0] = 3;  // a blind call on other dice: seat 0 lied
  Table.Die[1] = 1;
  std::vector<Read> duringBox;
  plat::SetMessageBoxHook([&](const std::string&, const std::string&, unsigned) {
    duringBox = {PartRead(kWinner), PartRead(kOutcome)};
    return plat::IDOK;
  });
  QTest::mouseClick(form->Button(kLiarButton), Qt::LeftButton);
  ASSERT_EQ(duringBox.size(), 2u);
  EXPECT_EQ(duringBox[0], (Read{"Seat1 wins the game.", true}));
  EXPECT_EQ(duringBox[1], (Read{"Liar! Seat0 loses a point. The dice were 3 and 1.", true}));
  EXPECT_FALSE(PartRead(kWinner).Shown);
  Repaint();
  EXPECT_EQ(PartRead(kTurn).Name, "No game");
  EXPECT_FALSE(PartRead(kCall).Shown);
  EXPECT_FALSE(PartRead(kDie1).Shown);
  EXPECT_FALSE(Seat(0).Shown);
}

}  // namespace
}  // namespace vorlik::test
