// SPDX-License-Identifier: MIT
// Who sees what: a seat sees its own throw from its look to its call, the
// room only what lies face up, and no seat ever another's dice.

#include "core/sight.h"

#include "core/challenge.h"
#include "core/round.h"
#include "fakes.h"

namespace vorlik::test {
namespace {

constexpr TSeatKind H = skHuman;

class Sight : public CoreTest {
 protected:
  void TearDown() override {
    ResetSight();
    CoreTest::TearDown();
  }
  // Nobody but seat sees the faces a and b; seat sees them only if it may.
  void Expect(int seat, bool sees, int a, int b, const char* when) {
    for (int s = 0; s < kSeats; ++s) {
      const TSight own = OwnSight(s);
      if (s == seat && sees) {
        EXPECT_EQ(own.Face[0], a) << when;
        EXPECT_EQ(own.Face[1], b) << when;
      } else {
        EXPECT_FALSE(own.Seen()) << when << ": seat " << s;
      }
    }
    EXPECT_FALSE(RoomSight().Seen()) << when;
  }
};

TEST_F(Sight, ASeatSeesItsOwnThrowFromItsLookToItsCallAndNeverAgain) {
  Seats({H, H});
  StartGame();
  random.Push(ThrowOf(6, 5));
  Button1Click();
  Expect(0, false, 6, 5, "thrown, not looked at");
  LookAtOwnDice();
  Expect(0, true, 6, 5, "looked at");
  EXPECT_EQ(window.State()[kThrowButton - 1], TRecordingWindow::kOff) << "a look ends the throwing";
  EXPECT_EQ(TableLookSight().Face[0], 6);
  // A seat a phone plays is told nothing at the table.
  SetPlayedByPhone(0, true);
  EXPECT_FALSE(TableLookSight().Seen());
  EXPECT_EQ(OwnSight(0).Face[0], 6);
  SetPlayedByPhone(0, false);

  CallButtonClick(1);
  Expect(1, false, 6, 5, "called; the next seat may raise blind on them");
  // The next seat looking without a throw of its own sees nothing.
  LookAtOwnDice();
  Expect(1, false, 6, 5, "a look without a throw");
  CallButtonClick(2);

  // Seat 0 doubts; the round that follows starts with a throw and no look.
  Button2Click();
  random.Push(ThrowOf(3, 1));
  Button1Click();
  UpdateLook();
  Expect(Table.Current, false, 3, 1, "a new round's throw before any look");
}

TEST_F(Sight, TheRoomSeesWhatLiesFaceUp) {
  Seats({H, H});
  StartGame();
  random.Push(ThrowOf(4, 2));
  Button1Click();
  Button3MouseDown();
  EXPECT_EQ(RoomSight().Face[0], 4);
  EXPECT_EQ(RoomSight().Face[1], 2);
  Button3MouseUp();
  EXPECT_FALSE(RoomSight().Seen());
}

}  // namespace
}  // namespace vorlik::test
