// SPDX-License-Identifier: MIT
// The whole main window at QT_SCALE_FACTOR=2: the table keeps its layout in
// logical pixels, bitmaps double by whole device pixels, text uses them all.

#include <QPushButton>
#include <set>

#include "core/round.h"
#include "fixture.h"
#include "platform/bitmap.h"

namespace vorlik::test {
namespace {

using HiDpiWindowTest = WindowFixture;

plat::TColor At(const QImage& image, int dx, int dy) {
  return plat::FromQRgb(image.pixel(dx, dy));
}

// Device pixels of bitmap id in image with its logical corner at (x, y) that
// are not the bitmap pixel they scale from, nearest-neighbour by 2.
int WrongBitmapPixels(const QImage& image, int id, int x, int y) {
  plat::TBitmap bmp;
  if (!bmp.LoadFromResourceID(id)) return -1;
  int wrong = 0;
  for (int dy = 0; dy < 2 * bmp.Height(); ++dy)
    for (int dx = 0; dx < 2 * bmp.Width(); ++dx)
      wrong +=
          At(image, 2 * x + dx, 2 * y + dy) != plat::FromQRgb(bmp.Image().pixel(dx / 2, dy / 2));
  return wrong;
}

TEST_F(HiDpiWindowTest, DiceAndFrameAreSharpAndInPlace) {
  ASSERT_EQ(form->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
  // The layout stays in logical pixels.
  EXPECT_EQ(form->Button(1)->geometry(), QRect(496, 32, 121, 41));
  EXPECT_EQ(form->Button(24)->geometry(), QRect(112, 320, 265, 25));

  StartTable({skHuman, skHuman});
  Button1Click();
  Button3MouseDown();
  // What reaches the screen, not only the retained image.
  const QImage shown = form->ClientArea().grab().toImage();
  ASSERT_EQ(shown.devicePixelRatio(), 2.0);
  for (const QImage& image : {form->Canvas().Image(), shown}) {
    ASSERT_GE(image.width(), 2 * 632);
    for (int i = 0; i < 2; ++i) {
      const int x = Table.DieX[i];
      const int y = Table.DieY[i];
      EXPECT_EQ(WrongBitmapPixels(image, 299 + Table.Die[i], x, y), 0) << "die " << i;
      // Exactly 100 x 100 device pixels: green right outside on every side.
      for (int d = 0; d < 100; d += 7) {
        EXPECT_EQ(At(image, 2 * x - 1, 2 * y + d), plat::clGreen);
        EXPECT_EQ(At(image, 2 * x + 100, 2 * y + d), plat::clGreen);
        EXPECT_EQ(At(image, 2 * x + d, 2 * y - 1), plat::clGreen);
        EXPECT_EQ(At(image, 2 * x + d, 2 * y + 100), plat::clGreen);
      }
    }
    EXPECT_EQ(WrongBitmapPixels(image, 306, 13, 349), 0);
    EXPECT_EQ(WrongBitmapPixels(image, 309, 611, 355), 0);
  }
}

TEST_F(HiDpiWindowTest, ScoreboardTextHasDevicePixelDetail) {
  StartTable({skHuman, skHuman});
  const QImage& image = form->Canvas().Image();
  // Names and points, white for the seat to act and black for the other.
  std::set<plat::TColor> colours;
  int textPixels = 0;
  int splitBlocks = 0;  // 2 x 2 device blocks holding text and background both
  for (int dy = 2 * 361; dy < 2 * 409; dy += 2)
    for (int dx = 2 * 20; dx < 2 * 610; dx += 2) {
      int text = 0;
      for (int k = 0; k < 4; ++k) {
        const plat::TColor c = At(image, dx + k % 2, dy + k / 2);
        colours.insert(c);
        text += c != plat::clGreen;
      }
      textPixels += text;
      splitBlocks += text > 0 && text < 4;
    }
  EXPECT_EQ(colours, (std::set<plat::TColor>{plat::clGreen, plat::clWhite, plat::clBlack}))
      << "no blended colours";
  ASSERT_GT(textPixels, 200);
  // Text doubled from logical pixels would fill whole blocks only.
  EXPECT_GT(splitBlocks, textPixels / 20);
}

}  // namespace
}  // namespace vorlik::test

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_SCALE_FACTOR", "2", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
