// SPDX-License-Identifier: MIT
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPaintEvent>
#include <QPushButton>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "platform/bitmap.h"
#include "widget_util.h"

namespace {

using namespace plat;
using plat_test::ScreenPixel;
using plat_test::ShowExposed;

// Colours hold red in the high byte and blue in the low one, the same order as the low 24 bits of
// a QRgb. That is why masked image pixels can be compared with them directly.
constexpr TColor kBlue = 0x0000FF;

// Counts paint events reaching a widget.
class TPaintCounter : public QObject {
 public:
  // An event filter sees events before the widget does, so paints are counted without subclassing
  // the widget.
  explicit TPaintCounter(QWidget& w) { w.installEventFilter(this); }
  int Count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++Count;
    // Returning false passes the event on; true would swallow it and the widget would never paint.
    return false;
  }
};

// A shown, exposed and fully painted client area on a green background.
class CanvasTest : public ::testing::Test {
 protected:
  // The first paint and any events left from showing the window are finished before the counter is
  // cleared, so a test sees only the repaints it caused itself.
  void SetUp() override {
    area.resize(320, 240);
    area.SetBackground(clGreen);
    // The handler only counts and draws nothing, so a full repaint leaves plain background unless
    // a test installs its own handler.
    area.OnPaint = [this] { ++paints; };
    ASSERT_TRUE(ShowExposed(area));
    area.PaintNow();
    QApplication::processEvents();
    paints = 0;
    ASSERT_EQ(canvas.Pixel(0, 0), clGreen);
  }

  TClientArea area;
  // Bound from the area, so the area has to be declared first.
  TCanvas& canvas = area.Canvas();
  int paints = 0;
};

TEST_F(CanvasTest, FillRectCoversLeftTopInclusiveRightBottomExclusive) {
  // The second case is a single pixel and the third a single column, where an edge that is off by
  // one would double the width or draw nothing.
  const TRect cases[] = {{10, 20, 30, 25}, {0, 0, 1, 1}, {100, 50, 101, 200}};
  for (const TRect& r : cases) {
    SCOPED_TRACE(testing::Message() << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom);
    canvas.Brush.Color = clRed;
    canvas.FillRect(r);
    EXPECT_EQ(canvas.Pixel(r.Left, r.Top), clRed);
    EXPECT_EQ(canvas.Pixel(r.Right - 1, r.Bottom - 1), clRed);
    EXPECT_EQ(canvas.Pixel(r.Right, r.Top), clGreen);
    EXPECT_EQ(canvas.Pixel(r.Left, r.Bottom), clGreen);
    // A rectangle at the left edge has no pixel to its left to look at, and likewise at the top.
    if (r.Left > 0) {
      EXPECT_EQ(canvas.Pixel(r.Left - 1, r.Top), clGreen);
    }
    if (r.Top > 0) {
      EXPECT_EQ(canvas.Pixel(r.Left, r.Top - 1), clGreen);
    }
    // Filling with the background colour clears the rectangle again for the next case.
    canvas.Brush.Color = clGreen;
    canvas.FillRect(r);
  }
}

TEST_F(CanvasTest, EmptyOrInvertedRectDrawsNothing) {
  // A deep copy, so that later drawing on the canvas can't change the picture it is compared with.
  const QImage before = canvas.Image().copy();
  canvas.Brush.Color = clRed;
  // The three have no width, no height, and both edges reversed.
  for (const TRect& r : {TRect{10, 10, 10, 20}, TRect{10, 10, 20, 10}, TRect{30, 30, 20, 20}})
    canvas.FillRect(r);
  EXPECT_EQ(canvas.Image(), before);
}

TEST_F(CanvasTest, TextOutPaintsOpaqueBoxThenGlyphsInPureColours) {
  canvas.Brush.Color = clSilver;
  canvas.Font.Color = clRed;
  const std::string text = "Hag";
  const int x = 20, y = 30;
  // The size is measured after the font is set up and before drawing, so the box edges checked
  // below rest on the same measures a caller would use for layout.
  const int w = canvas.TextWidth(text), h = canvas.TextHeight();
  ASSERT_GT(w, 0);
  canvas.TextOut(x, y, text);

  // Collecting each colour in the box once lets a single comparison prove that both colours occur
  // and that no other does.
  std::set<TColor> inside;
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) inside.insert(canvas.Pixel(px, py));
  EXPECT_EQ(inside, (std::set<TColor>{clSilver, clRed})) << "no antialiased shades";
  // The box ends exactly at the measured width and height.
  EXPECT_EQ(canvas.Pixel(x + w - 1, y), clSilver);
  EXPECT_EQ(canvas.Pixel(x + w, y), clGreen);
  EXPECT_EQ(canvas.Pixel(x, y + h - 1), clSilver);
  EXPECT_EQ(canvas.Pixel(x, y + h), clGreen);
  EXPECT_EQ(canvas.Pixel(x - 1, y), clGreen);
}

// Colours and size are set once, then a fill and two texts follow. The second text must still come
// out at size 12 in white on blue although nothing was set again.
TEST_F(CanvasTest, BrushAndFontPersistBetweenCalls) {
  canvas.Brush.Color = kBlue;
  canvas.Font.Color = clWhite;
  canvas.Font.Size = 12;
  canvas.TextOut(10, 10, "X");
  const int h12 = canvas.TextHeight();
  canvas.FillRect({100, 100, 110, 110});
  EXPECT_EQ(canvas.Pixel(105, 105), kBlue);
  canvas.TextOut(10, 60, "X");
  EXPECT_EQ(canvas.TextHeight(), h12);
  // Any white pixel inside the second text's box is enough, since only the glyphs are white.
  bool white = false;
  for (int py = 60; py < 60 + h12; ++py)
    for (int px = 10; px < 10 + canvas.TextWidth("X"); ++px)
      white |= canvas.Pixel(px, py) == clWhite;
  EXPECT_TRUE(white);
}

TEST_F(CanvasTest, MeasuresFollowFontChanges) {
  // Measured before any size is set, so matching it again at size 8 also shows that 8 is the size
  // a canvas starts with.
  const int h8 = canvas.TextHeight();
  canvas.Font.Size = 12;
  EXPECT_GT(canvas.TextHeight(), h8);
  canvas.Font.Size = 8;
  EXPECT_EQ(canvas.TextHeight(), h8);

  EXPECT_LT(canvas.TextWidth("iii"), canvas.TextWidth("WWW"));
  // In a fixed-pitch face three narrow letters are as wide as three broad ones, so equal widths
  // show that the new name took effect.
  canvas.Font.Name = "Liberation Mono";
  EXPECT_EQ(canvas.TextWidth("iii"), canvas.TextWidth("WWW"));
}

TEST_F(CanvasTest, TextWidthGrowsWithText) {
  EXPECT_EQ(canvas.TextWidth(""), 0);
  EXPECT_GT(canvas.TextWidth("a"), 0);
  EXPECT_GT(canvas.TextWidth("ab"), canvas.TextWidth("a"));
  EXPECT_GT(canvas.TextWidth("Liar !"), canvas.TextWidth("Liar"));
  EXPECT_GT(canvas.TextWidth("\xC3\xA4\xC3\xA4"), canvas.TextWidth("\xC3\xA4")) << "UTF-8";
}

// The expected pixels are points * 96 / 72, rounded: 8 points give 10.67, so 11; 11 give 14.67, so
// 15; and 10 give 13.33, so 13. The lower-case name shows that the face is matched without regard
// to case.
TEST(FontMapping, FacesAndPixelSizesAreFixed) {
  struct TCase {
    const char* name;
    int points;
    const char* family;
    int pixels;
  } const cases[] = {
      {"MS Sans Serif", 8, "Liberation Sans", 11},
      {"Arial", 11, "Liberation Sans", 15},
      {"arial", 12, "Liberation Sans", 16},
      {"Liberation Serif", 10, "Liberation Serif", 13},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // QFontInfo reports the font Qt actually chose, not the one asked for, so a missing face shows
    // up as a different family.
    const QFontInfo info(MakeQFont({c.name, c.points, clBlack}));
    EXPECT_EQ(info.family().toStdString(), c.family);
    EXPECT_EQ(info.pixelSize(), c.pixels);
    EXPECT_FALSE(info.italic());
    EXPECT_EQ(info.weight(), QFont::Normal);
  }
}

TEST_F(CanvasTest, DrawPutsBitmapAtItsTopLeftCorner) {
  TBitmap bmp;
  ASSERT_TRUE(bmp.LoadFromResourceID(7));
  ASSERT_EQ(bmp.Width(), 5);
  ASSERT_EQ(bmp.Height(), 3);
  canvas.Draw(40, 30, bmp);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      // The test bitmap is a checkerboard with a red corner: (1, 0) is black, (1, 1) white and (0,
      // 0) red. The odd corner would reveal an image drawn mirrored or upside down.
      const TColor want = x == 0 && y == 0 ? clRed : ((x + y) % 2 ? clBlack : clWhite);
      EXPECT_EQ(canvas.Pixel(40 + x, 30 + y), want) << x << "," << y;
    }
  EXPECT_EQ(canvas.Pixel(45, 30), clGreen);
  EXPECT_EQ(canvas.Pixel(40, 33), clGreen);
  EXPECT_EQ(canvas.Pixel(39, 30), clGreen);
}

TEST(Bitmap, MissingResourceLeavesBitmapEmpty) {
  TBitmap bmp;
  // A good image is loaded first, so the failed load has to clear it rather than merely leave an
  // empty bitmap as it was.
  ASSERT_TRUE(bmp.LoadFromResourceID(7));
  EXPECT_FALSE(bmp.LoadFromResourceID(9999));
  EXPECT_EQ(bmp.Width(), 0);
  EXPECT_TRUE(bmp.Image().isNull());
}

TEST(Bitmap, EachResourceIsDecodedOnce) {
  TBitmap a, b;
  ASSERT_TRUE(a.LoadFromResourceID(7));
  ASSERT_TRUE(b.LoadFromResourceID(7));
  // QImages that share the same pixel data have the same cache key, while two separate decodes
  // would give different keys even for equal pixels.
  EXPECT_EQ(a.Image().cacheKey(), b.Image().cacheKey()) << "the same decoded pixels";
  EXPECT_EQ(a.Image().pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(CanvasTest, InvalidateErasesAndRunsOnPaintOnceAtNextPaint) {
  canvas.Brush.Color = clRed;
  canvas.FillRect({0, 0, 10, 10});  // drawn outside paint: erased by the repaint
  // Starting at -1 makes the later check for 0 fail if the handler never ran.
  int nestedPaints = -1;
  TPaintCounter counter(area);
  area.OnPaint = [&] {
    ++paints;
    const int before = counter.Count;
    canvas.Brush.Color = kBlue;
    canvas.FillRect({50, 50, 60, 60});
    canvas.TextOut(70, 50, "in paint");
    // The difference leaves out the paint event that is already running and counts only further
    // ones set off by the draws.
    nestedPaints = counter.Count - before;
  };
  area.Invalidate();
  EXPECT_TRUE(area.PaintPending());
  EXPECT_EQ(paints, 0) << "nothing runs before the event loop does";
  // Both effects of the repaint show here: the background is laid first, which wipes the red
  // square, and then the handler's own drawing goes on top.
  QApplication::processEvents();

  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(area.PaintPending());
  EXPECT_EQ(nestedPaints, 0) << "draws inside OnPaint must not repaint";
  EXPECT_EQ(canvas.Pixel(5, 5), clGreen);
  EXPECT_EQ(canvas.Pixel(55, 55), kBlue);
  EXPECT_EQ(ScreenPixel(area, 55, 55), kBlue);
  EXPECT_EQ(ScreenPixel(area, 5, 5), clGreen);
}

// Plain Qt paint events, whether queued by update() or immediate from repaint(), only show the
// retained image again. Erasing and calling OnPaint need Invalidate.
TEST_F(CanvasTest, PaintWithoutInvalidateKeepsWhatWasDrawn) {
  canvas.Brush.Color = clRed;
  canvas.TextOut(10, 10, "left behind");
  area.update();
  QApplication::processEvents();
  area.repaint();
  EXPECT_EQ(paints, 0);
  // The corner of the text box is read, where the opaque brush colour lies and not a glyph.
  EXPECT_EQ(canvas.Pixel(10, 10), clRed);
  EXPECT_EQ(ScreenPixel(area, 10, 10), clRed);
}

TEST_F(CanvasTest, DrawOutsidePaintReachesTheWindowAtOnce) {
  canvas.Brush.Color = clRed;
  canvas.FillRect({30, 30, 40, 40});
  // No events are processed between the draw and this read, so the draw itself must have put the
  // pixels on the screen.
  EXPECT_EQ(ScreenPixel(area, 35, 35), clRed);
  EXPECT_EQ(area.grab().toImage().pixel(35, 35) & 0xFFFFFF, clRed);

  canvas.Brush.Color = kBlue;
  canvas.TextOut(100, 30, "shown");
  EXPECT_EQ(ScreenPixel(area, 100, 30), kBlue);

  TBitmap bmp;
  ASSERT_TRUE(bmp.LoadFromResourceID(7));
  canvas.Draw(200, 30, bmp);
  EXPECT_EQ(ScreenPixel(area, 200, 30), clRed);
  EXPECT_EQ(ScreenPixel(area, 201, 30), clBlack);
  EXPECT_EQ(paints, 0);
}

TEST_F(CanvasTest, DrawWhileRepaintIsPendingShowsAndKeepsThePendingRepaint) {
  area.Invalidate();
  canvas.Brush.Color = clRed;
  canvas.FillRect({30, 30, 40, 40});
  EXPECT_EQ(ScreenPixel(area, 35, 35), clRed);
  EXPECT_EQ(paints, 0);
  EXPECT_TRUE(area.PaintPending());

  QApplication::processEvents();
  EXPECT_EQ(paints, 1);
  // The pending repaint still erases the whole area, and the handler draws nothing back, so the
  // red square is gone.
  EXPECT_EQ(ScreenPixel(area, 35, 35), clGreen);
}

// The area with buttons on it, as the main window has: a draw while a full
// repaint is pending pushes its own pixels only, so no button repaints, and
// the screen shows exactly the retained image after each draw.
TEST_F(CanvasTest, DrawWithRepaintPendingPushesOnlyItsPixels) {
  // The buttons are locals and go before the fixture's area does. Each takes itself off its
  // parent, so the area doesn't delete it a second time.
  std::vector<std::unique_ptr<QPushButton>> buttons;
  // Held by pointer because a QObject can't be copied or moved when the vector grows.
  std::vector<std::unique_ptr<TPaintCounter>> buttonPaints;
  for (const QRect& g :
       {QRect(200, 10, 60, 25), QRect(200, 100, 60, 25), QRect(10, 200, 250, 25)}) {
    buttons.push_back(std::make_unique<QPushButton>("B", &area));
    buttons.back()->setGeometry(g);
    buttons.back()->show();
    buttonPaints.push_back(std::make_unique<TPaintCounter>(*buttons.back()));
  }
  // Shown buttons are painted over a few rounds of the loop.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  // Proves that the counters see button paints at all; without it the zeros checked later would
  // mean nothing.
  ASSERT_GT(buttonPaints[0]->Count, 0);
  // Compares the whole area pixel by pixel, leaving out those under a button, where the screen
  // rightly shows the button and not the canvas. It returns a result instead of asserting, so the
  // caller's trace names the draw.
  const auto onScreenAsInImage = [&] {
    for (int y = 0; y < area.height(); ++y)
      for (int x = 0; x < area.width(); ++x) {
        bool underButton = false;
        for (const auto& b : buttons) underButton |= b->geometry().contains(x, y);
        if (!underButton && ScreenPixel(area, x, y) != canvas.Pixel(x, y))
          return testing::AssertionFailure() << "screen differs at " << x << "," << y;
      }
    return testing::AssertionSuccess();
  };
  for (auto& counter : buttonPaints) counter->Count = 0;

  TBitmap bmp;
  ASSERT_TRUE(bmp.LoadFromResourceID(7));
  area.Invalidate();
  // The second fill ends at column 198, one short of the column next to the button that starts at
  // x = 200, and its rows run past the button above and below. Pushing a larger region than was
  // drawn could make that button repaint.
  const std::vector<std::pair<const char*, std::function<void()>>> draws = {
      {"fill",
       [&] {
         canvas.FillRect({20, 20, 120, 90});
       }},
      {"fill beside a button",
       [&] {
         canvas.FillRect({150, 95, 199, 130});
       }},
      {"text", [&] { canvas.TextOut(30, 150, "Points to top:"); }},
      {"bitmap", [&] { canvas.Draw(60, 40, bmp); }},
  };
  TColor colour = clRed;
  for (const auto& [name, draw] : draws) {
    SCOPED_TRACE(name);
    canvas.Brush.Color = colour;
    canvas.Font.Color = clWhite;
    // Alternating makes each draw differ from the one before, so stale screen pixels can't match
    // by chance.
    colour = colour == clRed ? kBlue : clRed;
    draw();
    EXPECT_TRUE(onScreenAsInImage());
    for (std::size_t i = 0; i < buttonPaints.size(); ++i)
      EXPECT_EQ(buttonPaints[i]->Count, 0) << "button " << i;
    // Checked after each draw, since showing pixels early must neither run the waiting repaint nor
    // cancel it.
    EXPECT_TRUE(area.PaintPending());
    EXPECT_EQ(paints, 0);
  }
  // Red comes from the first fill; the later draws don't touch this pixel.
  EXPECT_EQ(ScreenPixel(area, 25, 25), clRed);

  QApplication::processEvents();
  EXPECT_EQ(paints, 1) << "the event loop runs the repaint, once";
  EXPECT_FALSE(area.PaintPending());
  EXPECT_TRUE(onScreenAsInImage());
  EXPECT_EQ(ScreenPixel(area, 25, 25), clGreen);
}

TEST_F(CanvasTest, PaintNowRunsPendingRepaintSynchronously) {
  area.Invalidate();
  area.PaintNow();
  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(area.PaintPending());
  // With nothing invalidated since, a second call must not run the handler again.
  area.PaintNow();
  EXPECT_EQ(paints, 1) << "nothing pending";
}

// A new area starts with a repaint pending, so no Invalidate is needed, and the image can be
// painted and read though the widget is never shown.
TEST(ClientArea, HiddenAreaPaintsIntoImageOnPaintNow) {
  TClientArea area;
  area.SetBackground(clRed);
  int paints = 0;
  area.OnPaint = [&] {
    ++paints;
    area.Canvas().Brush.Color = clLime;
    // Only pixel (1, 1) is filled, which leaves (0, 0) to show the background.
    area.Canvas().FillRect({1, 1, 2, 2});
  };
  EXPECT_TRUE(area.PaintPending());
  area.PaintNow();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(area.Canvas().Pixel(0, 0), clRed);
  EXPECT_EQ(area.Canvas().Pixel(1, 1), clLime);
}

TEST_F(CanvasTest, ImageKeepsFixedCoordinatesAndGrowsWithTheWidget) {
  // Shrinking must not shrink the image: a fill far outside the visible 100 x 80 still lands in
  // it.
  area.resize(100, 80);
  QApplication::processEvents();
  canvas.Brush.Color = clRed;
  canvas.FillRect({600, 450, 640, 480});
  EXPECT_EQ(canvas.Pixel(639, 479), clRed) << "the image stays 640 x 480 at least";

  // Finishes anything still waiting, so the pending repaint seen next can only come from the
  // resize. The count of 1 at the end also shows that shrinking asked for none.
  area.PaintNow();
  area.resize(800, 600);
  EXPECT_TRUE(area.PaintPending()) << "a larger image needs a full repaint";
  QApplication::processEvents();
  EXPECT_EQ(paints, 1);
  // The logical size is compared, as the raw pixel size would grow with the screen's scale factor.
  EXPECT_GE(canvas.Image().deviceIndependentSize().width(), 800);
  EXPECT_GE(canvas.Image().deviceIndependentSize().height(), 600);
  EXPECT_EQ(canvas.Pixel(799, 599), clGreen);
}

}  // namespace
