// SPDX-License-Identifier: MIT
#pragma once
// A window's client area with a retained image, and the canvas that draws on it.
//
// Drawing goes into the retained image first. Outside the paint handler every
// draw also pushes the pixels it changed to the screen at once
// (synchronously), so callers that block the event loop for a while still
// show what they draw; such a push repaints nothing else. Invalidate() asks
// for a full repaint, which the event loop runs later: the image is erased to
// the background colour and OnPaint runs. A pending full repaint never runs
// during a draw or a blocking wait (platform/wait.h); there the screen is
// repainted from the image as it stands.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRegion>
#include <QStaticText>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/colors.h"

class QPainter;

namespace plat {

class TBitmap;
class TClientArea;

// Right and Bottom are exclusive.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;  // points, at 96 pixels per inch
  TColor Color = clWindowText;
};

struct TBrush {
  TColor Color = clWhite;
};

// Pixel size for a point size at 96 pixels per inch, rounded to nearest
// (8 pt is 11 px). Never less than 1.
int FontPixelSize(int points);

// The Qt font for a canvas font: the face name mapped to an installed face
// ("Arial" and "MS Sans Serif" become "Liberation Sans", other names are kept),
// pixel size from FontPixelSize, regular weight, upright. Antialiasing is left
// to Qt's default; the canvas itself turns it off.
QFont MakeQFont(const TFont& font);

class TCanvas {
 public:
  // Both persist between calls; each draw uses their current values.
  TBrush Brush;
  TFont Font;

  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // Fills r with Brush.Color. An empty or inverted rectangle draws nothing.
  void FillRect(const TRect& r);
  // Draws bmp unscaled in logical pixels with its top-left corner at (x, y).
  // Above device pixel ratio 1 it is scaled nearest-neighbour.
  void Draw(int x, int y, const TBitmap& bmp);
  // Fills the text box (x, y, x + TextWidth, y + TextHeight) with Brush.Color,
  // then draws the text in Font.Color without antialiasing.
  void TextOut(int x, int y, const std::string& utf8);
  int TextWidth(const std::string& utf8);
  // The font's line height: the same for every single-line text.
  int TextHeight();

  // Test seams: for tests and benchmarks only; the program never calls these.
  // The colour of the device pixel at (x * dpr, y * dpr); clBlack outside the image.
  TColor Pixel(int x, int y) const;
  const QImage& Image() const;

 private:
  friend class TClientArea;
  explicit TCanvas(TClientArea& area) : area_(area) {}

  // Laying out a string costs several times more than drawing it, and a
  // window draws the same few strings over and over; so each font keeps the
  // strings it measured and laid out lately.
  struct TTextEntry {
    int Width = 0;
    std::optional<QStaticText> Layout;  // made on first draw
  };
  struct TFontEntry {
    std::string Name;
    int Size = 0;
    QFont Font;
    QFontMetrics Metrics;
    std::unordered_map<std::string, TTextEntry> Texts;
  };
  TFontEntry& CurrentFont();
  TTextEntry& Text(TFontEntry& font, const std::string& utf8);

  TClientArea& area_;
  // The fonts used lately, most recent first. A window draws with a handful
  // of fonts in turn, so a single entry would be rebuilt on every switch.
  std::vector<TFontEntry> fonts_;
};

class TClientArea : public QWidget {
  Q_OBJECT

 public:
  // The image never gets smaller than this (logical pixels), so drawing at
  // fixed coordinates is kept even while the window is smaller.
  static constexpr int kMinImageWidth = 640;
  static constexpr int kMinImageHeight = 480;

  explicit TClientArea(QWidget* parent = nullptr);
  ~TClientArea() override;

  TCanvas& Canvas() { return canvas_; }
  // Colour the image is erased to before OnPaint runs. Takes effect at the
  // next full repaint.
  void SetBackground(TColor color) { background_ = color; }

  // Runs on a full repaint, after the image was erased. Draws made here go
  // into the image only and reach the screen when the paint event ends.
  std::function<void()> OnPaint;

  // Asks for a full repaint, run once the event loop gets to it.
  void Invalidate();

  // While one lives, the draws outside the paint handler reach the screen
  // together when the outermost one ends: one drawing step, one push.
  class TDrawStep {
   public:
    explicit TDrawStep(TClientArea& area);
    ~TDrawStep();
    TDrawStep(const TDrawStep&) = delete;
    TDrawStep& operator=(const TDrawStep&) = delete;

   private:
    TClientArea& area_;
  };

  // Test seams: for tests and benchmarks only; the program never calls these.
  // True while a full repaint is owed: from the start, an Invalidate or a new
  // image size until the repaint has run.
  bool PaintPending() const { return pending_; }
  // Runs a pending full repaint now (also when the widget is hidden).
  void PaintNow();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TCanvas;

  // Makes the image match the widget size and device pixel ratio; a new image
  // means a full repaint is pending.
  void EnsureImage();
  // Erases the image and runs OnPaint.
  void Render();
  // Makes a logical rectangle of the image reach the screen now, or at the
  // end of the drawing step.
  void Flush(const QRect& r);
  void Push(const QRegion& region);
  // Posts one request for the full repaint, however often it is asked for.
  void RequestRepaint();

  TCanvas canvas_;
  QImage image_;
  TColor background_ = clWhite;
  bool pending_ = true;
  bool painting_ = false;   // inside Render: draws go to painter_ only
  bool flushing_ = false;   // inside Flush: a paint event only copies the image
  bool requested_ = false;  // a repaint request is posted and not yet handled
  int steps_ = 0;           // TDrawStep nesting
  QRegion stepped_;         // drawn during the current step, not yet pushed
  QPainter* painter_ = nullptr;
};

}  // namespace plat
