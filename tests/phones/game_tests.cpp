// SPDX-License-Identifier: MIT
// Whole games played from phones: every frame each page receives is kept,
// and none ever carries dice its observer may not see.

#include <QJsonArray>
#include <QPushButton>
#include <map>
#include <random>
#include <utility>

#include "core/challenge.h"
#include "tests/phones/pages.h"

namespace vorlik::test {
namespace {

// Passes every window call on, and notes who threw the dice on the table.
class TThrowSpy final : public TWindowOps {
 public:
  // The wrapped window is borrowed, so it must outlive the spy; each call below ends by going on
  // to it unchanged.
  explicit TThrowSpy(TWindowOps& next) : next_(next) {}
  // Stays -1 until a throw is seen, then keeps the last thrower after the turn has passed on,
  // until the next throw.
  int Thrower = -1;

  void SetButtonEnabled(int b, bool e) override { next_.SetButtonEnabled(b, e); }
  void SetButtonsEnabled(int f, int l, bool e) override { next_.SetButtonsEnabled(f, l, e); }
  void DrawTable() override { next_.DrawTable(); }
  void DrawScoreboard() override { next_.DrawScoreboard(); }
  // The table is read before the call goes on. A fill while the first die is in another state
  // leaves the earlier thrower standing.
  void FillGreen(int l, int t, int r, int b) override {
    // Only a throw fills the squares the dice leave.
    if (Table.Show[0] == dsHidden) Thrower = Table.Current;
    next_.FillGreen(l, t, r, b);
  }
  void InvalidateWindow() override { next_.InvalidateWindow(); }
  void StartChallengeMessage(bool liar, int seat) override {
    next_.StartChallengeMessage(liar, seat);
  }
  void ShowWarning(const std::string& text) override { next_.ShowWarning(text); }
  void ShowWinner(const std::string& name) override { next_.ShowWinner(name); }

 private:
  TWindowOps& next_;
};

// The table as it was when a state left for a page.
struct TTruth {
  int Current = 0;
  int Thrower = -1;
  int Die[2] = {0, 0};
  TDieShow Show[2] = {dsCleared, dsCleared};
};

class PhoneGames : public PhoneFixture {};

TEST_F(PhoneGames, NoPageEverReceivesDiceItsObserverMayNotSee) {
  // A fixed seed gives the same sequence of choices on each run; the dice do not draw from it.
  std::mt19937 choices(7);
  int games = 0, looks = 0, challenges = 0;
  for (int game = 0; game < 3; ++game) {
    // Join hands out references to pages owned here, so they are dropped only now, when the last
    // round's references are out of scope.
    pages.clear();
    Play({skHuman, skCpu, skHuman, skHuman});
    // Wrapped after Play, so the spy sits in front of whatever the started game draws through.
    TThrowSpy spy(Window());
    SetWindowOps(&spy);
    struct TRestore {
      TForm1* Form;
      // Runs on a failed ASSERT's early return too. It is declared after the spy and so destroyed
      // before it, and the game never draws through a dead spy.
      ~TRestore() { SetWindowOps(Form); }
    } restore{form.get()};
    // Seat 3 is played at the table, so the room sees its looks.
    std::map<std::pair<int, qint64>, TTruth> truths;
    Server()->OnStateSent = [&](int seat, qint64 seq) {
      TTruth t;
      t.Current = Table.Current;
      t.Thrower = spy.Thrower;
      for (int i = 0; i < 2; ++i) {
        t.Die[i] = Table.Die[i];
        t.Show[i] = Table.Show[i];
      }
      // The state frame carries the same seq, so seat and seq together find this record again when
      // the frames are checked.
      truths[{seat, seq}] = t;
    };
    TPage& watch = Join(kWatchSeat);
    std::map<int, TPage*> phones{{0, &Join(0)}, {2, &Join(2)}};
    int steps = 0;
    // Rounds spent waiting for a computer's turn count as steps too. A game that runs out of its
    // 300 steps fails the check on Table.Running after the loop.
    while (Table.Running && steps++ < 300) {
      Settle(5);
      const int seat = Table.Current;
      if (Table.Kind[seat] != skHuman) continue;
      if (seat == 3) {
        // At the table: throw, hold Show Dice, call the lowest, or doubt.
        if (form->Button(kLiarButton)->isEnabled() && choices() % 3 == 0) {
          form->Button(kLiarButton)->click();
        } else if (form->Button(kThrowButton)->isEnabled() &&
                   !form->Button(kShowButton)->isEnabled()) {
          form->Button(kThrowButton)->click();
        } else if (form->Button(kShowButton)->isEnabled() &&
                   form->Button(kThrowButton)->isEnabled()) {
          // Both buttons on means thrown but not yet looked at. The look needs a press and a
          // release with the event loop running in between.
          Button3MouseDown();
          Settle(20);
          Button3MouseUp();
        } else {
          bool called = false;
          // Goes upward from 1: with ranks 1 to 4 off, the click lands on 5. If none is on,
          // doubting is what remains.
          for (int rank = 1; rank <= 21 && !called; ++rank)
            if (form->Button(ButtonOfRank(rank))->isEnabled()) {
              form->Button(ButtonOfRank(rank))->click();
              called = true;
            }
          if (!called) form->Button(kLiarButton)->click();
        }
        continue;
      }
      TPage& page = *phones[seat];
      // A quick player, but within the pages' limit of messages a second.
      Settle(1000 / kMessagesPerSecond + 10);
      // Counted before the press, so that an older state frame is not taken for its answer.
      const std::size_t n = page.frames.size();
      const QJsonObject s = page.LastState();
      // The page may not have heard of the turn yet. An empty state reads as -1, which matches no
      // seat, and the round is tried again.
      if (s.value("current").toInt(-1) != seat) continue;
      const QJsonObject b = s.value("buttons").toObject();
      const QJsonArray calls = b.value("calls").toArray();
      if (b.value("liar").toBool() && choices() % 3 == 0) {
        page.Press("liar");
      } else if (b.value("throw").toBool() && !b.value("show").toBool()) {
        page.Press("throw");
      } else if (b.value("show").toBool() && s.value("dice").isNull()) {
        // Dice that are still null mean this page has not looked yet; once they arrive, the next
        // round goes on to a call.
        page.Press("show");
        ++looks;
      } else if (!calls.isEmpty()) {
        page.Press("call", calls.at(0).toString());
      } else if (b.value("liar").toBool()) {
        page.Press("liar");
      } else {
        continue;
      }
      ASSERT_TRUE(page.WaitFrame("state", n))
          << "no answer to a press: "
          << (page.frames.size() > n ? QJsonDocument(page.frames.back()).toJson().toStdString()
                                     : "nothing")
          << QJsonDocument(s).toJson().toStdString() << " running " << Table.Running << " game "
          << game;
    }
    ASSERT_FALSE(Table.Running)
        << "the game did not end: seat " << Table.Current << " show " << Table.Show[0] << " "
        << (phones.count(Table.Current)
                ? QJsonDocument(phones[Table.Current]->LastState()).toJson().toStdString()
                : "");
    ++games;
    Settle(100);

    std::vector<std::pair<int, TPage*>> all{{kWatchSeat, &watch}, {0, phones[0]}, {2, phones[2]}};
    for (auto [seat, page] : all) {
      EXPECT_EQ(page->closeCode, kCloseGameOver);
      EXPECT_FALSE(page->LastState().value("running").toBool());
      for (const QJsonObject& f : page->Of("state")) {
        const auto found = truths.find({seat, qint64(f.value("seq").toInteger())});
        ASSERT_NE(found, truths.end());
        const TTruth& t = found->second;
        const QJsonValue dice = f.value("dice");
        if (!dice.isNull()) {
          // Only a seat's own throw, on its own page, on its turn.
          EXPECT_NE(seat, kWatchSeat);
          EXPECT_EQ(t.Current, seat);
          // The turn alone is not enough: after seat 3 calls, seat 0 can be current while the
          // thrower is still 3, and its page must not have the dice then.
          EXPECT_EQ(t.Thrower, seat);
          EXPECT_EQ(dice.toArray().at(0).toInt(), t.Die[0]);
          EXPECT_EQ(dice.toArray().at(1).toInt(), t.Die[1]);
        }
        const QJsonValue shown = f.value("shown");
        if (!shown.isNull()) {
          // Only what the room sees face up.
          EXPECT_EQ(t.Show[0], dsFace);
          EXPECT_EQ(shown.toArray().at(0).toInt(), t.Die[0]);
        }
        const QJsonValue challenge = f.value("last").toObject().value("challenge");
        // Counts frames, not challenges: one challenge may be counted on several pages. The test
        // needs only to know that some occurred.
        if (challenge.isObject()) ++challenges;
      }
    }
  }
  EXPECT_EQ(games, 3);
  // Without looks and challenges in the games, the checks on the frames would pass with nothing to
  // check.
  EXPECT_GT(looks, 4);
  EXPECT_GT(challenges, 0);
}

}  // namespace
}  // namespace vorlik::test
