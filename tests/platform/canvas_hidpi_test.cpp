// SPDX-License-Identifier: MIT
// The canvas at device pixel ratio 2 (this program runs with QT_SCALE_FACTOR=2).

#include <gtest/gtest.h>

#include <set>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "widget_util.h"

namespace {

using namespace plat;
using plat_test::ScreenPixel;
using plat_test::ShowExposed;

// The fixture paints the area once before each test, so everything a test doesn't draw itself
// reads as green.
class HiDpiCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    area.resize(320, 240);
    area.SetBackground(clGreen);
    ASSERT_TRUE(ShowExposed(area));
    area.PaintNow();
    // Without the scale factor the device coordinates below would be wrong, so a failure here ends
    // the test before its body runs.
    ASSERT_EQ(area.devicePixelRatioF(), 2.0);
  }
  // Takes device pixels, while the canvas calls take logical ones: logical (10, 10) starts at
  // device (20, 20).
  TColor Device(int x, int y) const { return FromQRgb(canvas.Image().pixel(x, y)); }

  TClientArea area;
  // Bound from the area, so it must be declared after it.
  TCanvas& canvas = area.Canvas();
};

TEST_F(HiDpiCanvasTest, ImageHasDeviceResolution) {
  const QImage& img = canvas.Image();
  EXPECT_EQ(img.devicePixelRatio(), 2.0);
  EXPECT_GE(img.width(), 2 * TClientArea::kMinImageWidth);
  EXPECT_GE(img.height(), 2 * TClientArea::kMinImageHeight);
}

// The logical rectangle spans x 10 to 12 and y 10 to 11, which is device x 20 to 25 and y 20 to
// 23. Columns 19 and 26 and row 24 must therefore stay green.
TEST_F(HiDpiCanvasTest, FillRectCoversWholeDevicePixels) {
  canvas.Brush.Color = clRed;
  canvas.FillRect({10, 10, 13, 12});
  EXPECT_EQ(Device(20, 20), clRed);
  EXPECT_EQ(Device(25, 23), clRed);
  EXPECT_EQ(Device(26, 20), clGreen);
  EXPECT_EQ(Device(20, 24), clGreen);
  EXPECT_EQ(Device(19, 20), clGreen);
  EXPECT_EQ(canvas.Pixel(12, 11), clRed);
  EXPECT_EQ(canvas.Pixel(13, 11), clGreen);
  EXPECT_EQ(ScreenPixel(area, 12, 11), clRed);
}

TEST_F(HiDpiCanvasTest, CheckerBitmapStaysSharp) {
  TBitmap bmp;
  ASSERT_TRUE(bmp.LoadFromResourceID(7));
  canvas.Draw(10, 10, bmp);
  // Each bitmap pixel becomes a solid 2 x 2 block, with no blended colour.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      // Halving maps device pixels back to bitmap pixels: x of 4 and 5 both give column 2.
      const int bx = x / 2, by = y / 2;
      const TColor want = bx == 0 && by == 0 ? clRed : ((bx + by) % 2 ? clBlack : clWhite);
      EXPECT_EQ(Device(20 + x, 20 + y), want) << x << "," << y;
    }
  EXPECT_EQ(Device(30, 20), clGreen);
  EXPECT_EQ(Device(20, 26), clGreen);
}

TEST_F(HiDpiCanvasTest, TextIsDrawnAtFullDeviceResolution) {
  canvas.Brush.Color = clWhite;
  canvas.Font.Color = clBlack;
  canvas.Font.Size = 12;
  const std::string text = "Score: 0123456789";
  // The measures are logical, so the text box covers 2 * w by 2 * h device pixels.
  const int w = canvas.TextWidth(text), h = canvas.TextHeight();
  canvas.TextOut(10, 10, text);

  std::set<TColor> colours;
  int splitBlocks = 0;  // 2 x 2 device blocks holding both colours
  for (int y = 20; y < 20 + 2 * h; y += 2)
    for (int x = 20; x < 20 + 2 * w; x += 2) {
      const std::set<TColor> block{Device(x, y), Device(x + 1, y), Device(x, y + 1),
                                   Device(x + 1, y + 1)};
      colours.insert(block.begin(), block.end());
      // Text drawn small and then doubled would fill each 2 x 2 block with one colour. A block
      // with two colours shows that glyph edges fall on single device pixels.
      splitBlocks += block.size() > 1;
    }
  // Exactly two colours means that no antialiased shade was blended in.
  EXPECT_EQ(colours, (std::set<TColor>{clWhite, clBlack}));
  EXPECT_GT(splitBlocks, 0) << "text looks like a doubled low-resolution rendering";
  EXPECT_EQ(Device(20 + 2 * w, 20), clGreen);
  EXPECT_EQ(Device(20 + 2 * w - 1, 20), clWhite);
}

}  // namespace
