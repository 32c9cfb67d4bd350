// SPDX-License-Identifier: MIT
// What the table looks like: frame, call box, dice, scoreboard, blink.

#include "core/challenge.h"
#include "core/round.h"
#include "fixture.h"
#include "platform/bitmap.h"

namespace vorlik::test {
namespace {

using plat::clBlack;
using plat::clGreen;
using plat::clLime;
using plat::clRed;
using plat::clWhite;

using PaintingTest = WindowFixture;

// Every pixel of the bitmap with that id appears at (x, y) on the canvas.
void ExpectBitmapAt(const plat::TCanvas& canvas, int id, int x, int y) {
  plat::TBitmap bmp;
  ASSERT_TRUE(bmp.LoadFromResourceID(id)) << id;
  int wrong = 0;
  for (int by = 0; by < bmp.Height(); ++by)
    for (int bx = 0; bx < bmp.Width(); ++bx)
      wrong += canvas.Pixel(x + bx, y + by) != plat::FromQRgb(bmp.Image().pixel(bx, by));
  EXPECT_EQ(wrong, 0) << "bitmap " << id << " at " << x << "," << y;
}

bool AllColour(const plat::TCanvas& canvas, plat::TColor c, int l, int t, int r, int b) {
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x)
      if (canvas.Pixel(x, y) != c) return false;
  return true;
}

TEST_F(PaintingTest, StartUpShowsOnlyTheEmptyFrame) {
  const plat::TCanvas& c = form->Canvas();
  ExpectBitmapAt(c, 306, 13, 349);
  ExpectBitmapAt(c, 307, 13, 420);
  ExpectBitmapAt(c, 308, 13, 355);
  ExpectBitmapAt(c, 309, 611, 355);
  // The frame's colours: lime on top and right, black left and bottom.
  EXPECT_FALSE(FindColour(c, clLime, 13, 349, 600, 355).Empty());
  EXPECT_FALSE(FindColour(c, clLime, 611, 360, 617, 415).Empty());
  EXPECT_TRUE(FindColour(c, clLime, 13, 420, 600, 426).Empty());
  EXPECT_TRUE(AllColour(c, clBlack, 13, 360, 19, 415));
  // No game: the table and scoreboard are plain green, no call box.
  EXPECT_TRUE(AllColour(c, clGreen, 0, 0, 490, 250));
  EXPECT_TRUE(AllColour(c, clGreen, 20, 361, 610, 409));
  EXPECT_TRUE(AllColour(c, clGreen, 490, 265, 620, 320));
}

TEST_F(PaintingTest, CallBoxEdgesAndCentredValue) {
  StartTable({skHuman, skHuman});
  const plat::TCanvas& c = form->Canvas();
  EXPECT_TRUE(AllColour(c, clBlack, 510, 297, 512, 317));  // left, below the top edge
  EXPECT_TRUE(AllColour(c, clBlack, 510, 317, 602, 319));  // bottom
  EXPECT_TRUE(AllColour(c, clLime, 512, 295, 602, 297));   // top
  EXPECT_TRUE(AllColour(c, clLime, 602, 295, 604, 317));   // right
  EXPECT_TRUE(AllColour(c, clGreen, 490, 290, 510, 320));

  // "0" with no call standing, then the value of a call, centred on 557.
  for (int rank : {0, 7, 21}) {
    if (rank > 0) {
      Button1Click();
      CallButtonClick(rank);
    }
    const TBox value = FindColour(c, clBlack, 513, 298, 601, 316);
    ASSERT_FALSE(value.Empty()) << rank;
    EXPECT_NEAR(value.CentreX2(), 2 * 557, 3) << rank;
    EXPECT_FALSE(FindColour(c, clBlack, 515, 270, 620, 288).Empty());  // "Points to top:"
  }
  // Two digits are wider than one.
  const TBox two = FindColour(c, clBlack, 513, 298, 601, 316);
  EXPECT_GT(two.Right - two.Left, 8);
}

TEST_F(PaintingTest, DiceShownHiddenAndCleared) {
  StartTable({skHuman, skHuman});
  random.script = {2, 4, 100, 50, 300, 150};  // dice 3 and 5, then their places
  Button1Click();
  ASSERT_EQ(Table.DieX[0], 120);
  ASSERT_EQ(Table.DieY[0], 60);
  ASSERT_EQ(Table.DieX[1], 320);
  ASSERT_EQ(Table.DieY[1], 160);
  const plat::TCanvas& c = form->Canvas();
  ExpectBitmapAt(c, 299, 120, 60);
  ExpectBitmapAt(c, 299, 320, 160);
  // The old places were painted over.
  EXPECT_TRUE(AllColour(c, clGreen, 65, 40, 115, 60));

  Button3MouseDown();
  ExpectBitmapAt(c, 302, 120, 60);
  ExpectBitmapAt(c, 304, 320, 160);
  Button3MouseUp();
  ExpectBitmapAt(c, 299, 120, 60);
  ExpectBitmapAt(c, 299, 320, 160);

  // A whole repaint draws the same from the table state alone.
  Repaint();
  ExpectBitmapAt(c, 299, 120, 60);
  ExpectBitmapAt(c, 299, 320, 160);
  Table.Show[0] = Table.Show[1] = dsCleared;
  Repaint();
  EXPECT_TRUE(AllColour(c, clGreen, 120, 60, 170, 110));
  EXPECT_TRUE(AllColour(c, clGreen, 320, 160, 370, 210));
}

TEST_F(PaintingTest, ScoreboardNamesAndPointsCentredCurrentInWhite) {
  Table.Kind[0] = skHuman;
  Table.Kind[1] = skNone;
  Table.Kind[2] = skCpu;
  Table.Kind[3] = skHuman;
  Table.Name[0] = "Ann";
  Table.Name[2] = "Bartholomew";
  Table.Name[3] = "Cy";
  Table.Points[0] = 5;
  Table.Points[2] = 0;  // out, but still shown until the game ends
  Table.Points[3] = 3;
  Table.Current = 3;
  Table.Running = true;
  Repaint();
  const plat::TCanvas& c = form->Canvas();
  struct Column {
    int seat;
    plat::TColor colour;
  };
  for (Column col : {Column{0, clBlack}, Column{2, clBlack}, Column{3, clWhite}}) {
    const int x = 160 * col.seat + 75;
    const int l = std::max(20, x - 80), r = std::min(610, x + 80);
    const TBox name = FindColour(c, col.colour, l, 361, r, 378);
    const TBox points = FindColour(c, col.colour, l, 380, r, 398);
    ASSERT_FALSE(name.Empty()) << col.seat;
    ASSERT_FALSE(points.Empty()) << col.seat;
    EXPECT_NEAR(name.CentreX2(), 2 * x, 4) << col.seat;
    EXPECT_NEAR(points.CentreX2(), 2 * x, 4) << col.seat;
    const plat::TColor other = col.colour == clWhite ? clBlack : clWhite;
    EXPECT_TRUE(FindColour(c, other, l, 361, r, 398).Empty()) << col.seat;
  }
  // The empty seat's column stays blank.
  EXPECT_TRUE(AllColour(c, clGreen, 175, 361, 295, 409));
}

TEST_F(PaintingTest, WideNameOverlapsNeighboursUnclipped) {
  Table.Kind[0] = Table.Kind[1] = skHuman;
  Table.Name[0] = std::string(40, 'W');
  Table.Name[1] = "B";
  Table.Current = 1;
  Repaint();
  const TBox name = FindColour(form->Canvas(), clBlack, 20, 360, 610, 378);
  EXPECT_LT(name.Left, 40);
  EXPECT_GT(name.Right, 235);  // reaches past the next column's centre
}

class BlinkTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    StartTable({skHuman, skHuman, skHuman, skHuman});
  }
  TBox Red() const { return FindColour(form->Canvas(), clRed, 0, 395, 632, 425); }
};

TEST_F(BlinkTest, TwentyTicksAlternateAndEndErasedWithTimerOff) {
  form->StartChallengeMessage(true, 3);
  ASSERT_TRUE(form->Timer1().Enabled());
  for (int tick = 1; tick <= 20; ++tick) {
    form->Timer1().Tick();
    const TBox red = Red();
    if (tick % 2 == 1) {
      ASSERT_FALSE(red.Empty()) << tick;
      EXPECT_NEAR(red.CentreX2(), 2 * 555, 4);
      EXPECT_GE(red.Top, 400);
    } else {
      EXPECT_TRUE(red.Empty()) << tick;
    }
  }
  EXPECT_FALSE(form->Timer1().Enabled());
  EXPECT_EQ(form->Blink().BlinkTicks, 0);
  EXPECT_TRUE(form->Blink().BlinkOn);
  EXPECT_EQ(form->Canvas().Font.Color, clBlack);
}

TEST_F(BlinkTest, TextSaysLiarOrSorry) {
  form->StartChallengeMessage(true, 0);
  form->Timer1().Tick();
  const int liar = Red().Right - Red().Left;
  form->Timer1().Tick();
  form->StartChallengeMessage(false, 0);
  form->Timer1().Tick();
  const int sorry = Red().Right - Red().Left;
  EXPECT_GT(sorry, liar);  // "Sorry!" is the wider word
}

TEST_F(BlinkTest, SecondChallengeCarriesTheTickCountOn) {
  form->StartChallengeMessage(true, 0);
  for (int i = 0; i < 6; ++i) form->Timer1().Tick();
  form->StartChallengeMessage(false, 2);
  EXPECT_EQ(form->Blink().BlinkTicks, 6);
  EXPECT_EQ(form->Blink().BlinkSeat, 2);
  for (int i = 0; i < 13; ++i) form->Timer1().Tick();
  EXPECT_TRUE(form->Timer1().Enabled());
  form->Timer1().Tick();
  EXPECT_FALSE(form->Timer1().Enabled());
}

TEST_F(BlinkTest, UsesTheFontTheLastDrawingStepLeft) {
  // Red in the scoreboard's size 12, erased in it, then red again in the
  // size 11 a throw's table drawing left behind.
  form->DrawScoreboard();
  form->StartChallengeMessage(true, 1);
  form->Timer1().Tick();
  const TBox big = Red();
  ASSERT_FALSE(big.Empty());
  form->Timer1().Tick();
  ASSERT_TRUE(Red().Empty());
  Button1Click();
  EXPECT_EQ(form->Canvas().Font.Size, 11);
  form->Timer1().Tick();
  const TBox small = Red();
  ASSERT_FALSE(small.Empty());
  EXPECT_LT((small.Right - small.Left) + (small.Bottom - small.Top),
            (big.Right - big.Left) + (big.Bottom - big.Top));
  // Whatever a blink leaves is cleared by the next full repaint.
  Repaint();
  EXPECT_TRUE(Red().Empty());
}

}  // namespace
}  // namespace vorlik::test
