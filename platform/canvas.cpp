#include "platform/canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/bitmap.h"

namespace plat {

namespace {

bool SameNameIgnoringCase(const std::string& a, const char* b) {
  return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A device coordinate for a logical one.
int ToDevice(int v, qreal dpr) { return static_cast<int>(std::floor(v * dpr)); }

}  // namespace

int FontPixelSize(int points) { return std::max(1, (points * 96 + 36) / 72); }

QFont MakeQFont(const TFont& font) {
  // Faces are fixed so text measures the same on every machine.
  QString family = QString::fromStdString(font.Name);
  if (SameNameIgnoringCase(font.Name, "Arial") || SameNameIgnoringCase(font.Name, "MS Sans Serif"))
    family = QStringLiteral("Liberation Sans");
  QFont f(family);
  f.setPixelSize(FontPixelSize(font.Size));
  f.setWeight(QFont::Normal);
  f.setItalic(false);
  return f;
}

// ---------------------------------------------------------------------------
// TCanvas

namespace {

// The painter for one draw: the paint handler's own while inside OnPaint,
// otherwise a short-lived one on the image.
class TDrawPainter {
 public:
  TDrawPainter(QImage& image, QPainter* active) : painter_(active) {
    if (!painter_) {
      local_.emplace(&image);
      painter_ = &*local_;
    }
  }
  QPainter* operator->() { return painter_; }
  void End() {
    if (local_) local_->end();
  }

 private:
  std::optional<QPainter> local_;
  QPainter* painter_;
};

}  // namespace

const TCanvas::TFontCache& TCanvas::CurrentFont() {
  // Building a QFont and its metrics costs far more than a draw, so keep the
  // last one while the name and size stay the same.
  if (!font_ || font_->Size != Font.Size || font_->Name != Font.Name) {
    QFont f = MakeQFont(Font);
    f.setStyleStrategy(QFont::NoAntialias);
    font_.emplace(TFontCache{Font.Name, Font.Size, f, QFontMetrics(f)});
  }
  return *font_;
}

void TCanvas::FillRect(const TRect& r) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  area_.EnsureImage();
  const QRect box(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  TDrawPainter p(area_.image_, area_.painter_);
  p->fillRect(box, ToQColor(Brush.Color));
  p.End();
  area_.Flush(box);
}

void TCanvas::Draw(int x, int y, const TBitmap& bmp) {
  const QImage& src = bmp.Image();
  if (src.isNull()) return;
  area_.EnsureImage();
  const QRect box(x, y, src.width(), src.height());
  TDrawPainter p(area_.image_, area_.painter_);
  // Bitmaps are pixel art: scale by whole device pixels, never blend.
  p->setRenderHint(QPainter::SmoothPixmapTransform, false);
  p->drawImage(box, src);
  p.End();
  area_.Flush(box);
}

void TCanvas::TextOut(int x, int y, const std::string& utf8) {
  area_.EnsureImage();
  const TFontCache& font = CurrentFont();
  const QString text = QString::fromStdString(utf8);
  const QRect box(x, y, font.Metrics.horizontalAdvance(text), font.Metrics.height());
  TDrawPainter p(area_.image_, area_.painter_);
  if (!box.isEmpty()) p->fillRect(box, ToQColor(Brush.Color));
  p->setFont(font.Font);
  p->setPen(ToQColor(Font.Color));
  p->drawText(QPoint(x, y + font.Metrics.ascent()), text);
  p.End();
  // Some glyphs reach a little past their advance box.
  const int pad = font.Metrics.height() / 2 + 1;
  area_.Flush(box.adjusted(-pad, -1, pad, 1));
}

int TCanvas::TextWidth(const std::string& utf8) {
  return CurrentFont().Metrics.horizontalAdvance(QString::fromStdString(utf8));
}

int TCanvas::TextHeight(const std::string&) { return CurrentFont().Metrics.height(); }

TColor TCanvas::Pixel(int x, int y) const {
  const QImage& img = area_.image_;
  const qreal dpr = img.devicePixelRatio();
  const int dx = ToDevice(x, dpr);
  const int dy = ToDevice(y, dpr);
  if (!img.valid(dx, dy)) return clBlack;
  return FromQRgb(img.pixel(dx, dy));
}

const QImage& TCanvas::Image() const { return area_.image_; }

// ---------------------------------------------------------------------------
// TClientArea

TClientArea::TClientArea(QWidget* parent) : QWidget(parent), canvas_(*this) {
  // The image covers every pixel, so Qt need not erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  EnsureImage();
}

TClientArea::~TClientArea() = default;

void TClientArea::EnsureImage() {
  // The paint handler's painter works on the current image; never swap it then.
  if (painting_) return;
  const qreal dpr = devicePixelRatioF();
  const int w = std::max(width(), kMinImageWidth);
  const int h = std::max(height(), kMinImageHeight);
  if (!image_.isNull() && image_.devicePixelRatio() == dpr) {
    const QSizeF logical = image_.deviceIndependentSize();
    if (logical.width() >= w && logical.height() >= h) return;
  }
  QImage next(static_cast<int>(std::ceil(w * dpr)), static_cast<int>(std::ceil(h * dpr)),
              QImage::Format_RGB32);
  next.setDevicePixelRatio(dpr);
  next.fill(ToQColor(background_));
  if (!image_.isNull() && image_.devicePixelRatio() == dpr) {
    // Keep what was drawn until the repaint replaces it.
    QPainter p(&next);
    p.drawImage(QPoint(0, 0), image_);
  }
  image_ = std::move(next);
  Invalidate();
}

void TClientArea::Invalidate() {
  pending_ = true;
  update();
}

void TClientArea::Render() {
  pending_ = false;
  image_.fill(ToQColor(background_));
  QPainter p(&image_);
  painter_ = &p;
  painting_ = true;
  struct TReset {
    TClientArea& a;
    ~TReset() {
      a.painting_ = false;
      a.painter_ = nullptr;
    }
  } reset{*this};
  // A copy, so the handler may replace OnPaint while it runs.
  if (std::function<void()> handler = OnPaint) handler();
}

void TClientArea::PaintNow() {
  if (painting_) return;
  EnsureImage();
  if (!pending_) return;
  if (isVisible()) repaint();
  // Hidden, or not yet exposed: render into the image; a later paint shows it.
  if (pending_) Render();
}

void TClientArea::Flush(const QRect& r) {
  // Inside OnPaint the paint event shows everything when it ends.
  if (painting_) return;
  const QRect visible = r & rect();
  if (visible.isEmpty() || !isVisible()) return;
  flushing_ = true;
  repaint(visible);
  flushing_ = false;
  // Qt may have folded a queued update into this repaint; ask again so a
  // pending full repaint is not lost.
  if (pending_) update();
}

void TClientArea::paintEvent(QPaintEvent* event) {
  EnsureImage();
  if (pending_ && !flushing_ && !painting_) Render();
  const qreal dpr = image_.devicePixelRatio();
  const QRect r = event->rect();
  QPainter p(this);
  p.drawImage(QRectF(r), image_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}

void TClientArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  EnsureImage();
}

}  // namespace plat
