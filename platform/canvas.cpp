// SPDX-License-Identifier: MIT
#include "platform/canvas.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/bitmap.h"
#include "platform/wait.h"

namespace plat {

namespace {

bool SameNameIgnoringCase(const std::string& a, const char* b) {
  return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A device coordinate for a logical one.
int ToDevice(int v, qreal dpr) {
  return static_cast<int>(std::floor(v * dpr));
}

}  // namespace

int FontPixelSize(int points) {
  return std::max(1, (points * 96 + 36) / 72);
}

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

TCanvas::TFontEntry& TCanvas::CurrentFont() {
  // Building a QFont and its metrics costs far more than a draw.
  constexpr std::size_t kKeepFonts = 8;
  for (std::size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i].Size == Font.Size && fonts_[i].Name == Font.Name) {
      if (i > 0) std::swap(fonts_[i], fonts_[0]);
      return fonts_[0];
    }
  }
  QFont f = MakeQFont(Font);
  f.setStyleStrategy(QFont::NoAntialias);
  if (fonts_.size() == kKeepFonts) fonts_.pop_back();
  fonts_.insert(fonts_.begin(), TFontEntry{Font.Name, Font.Size, f, QFontMetrics(f), {}});
  return fonts_[0];
}

TCanvas::TTextEntry& TCanvas::Text(TFontEntry& font, const std::string& utf8) {
  // Bounded: changing texts (scores, names) must not grow it without end.
  constexpr std::size_t kKeepTexts = 256;
  auto it = font.Texts.find(utf8);
  if (it != font.Texts.end()) return it->second;
  if (font.Texts.size() >= kKeepTexts) font.Texts.clear();
  const int width = font.Metrics.horizontalAdvance(QString::fromStdString(utf8));
  return font.Texts.emplace(utf8, TTextEntry{width, std::nullopt}).first->second;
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
  TFontEntry& font = CurrentFont();
  TTextEntry& text = Text(font, utf8);
  if (!text.Layout) {
    QStaticText layout(QString::fromStdString(utf8));
    layout.setTextFormat(Qt::PlainText);
    layout.setPerformanceHint(QStaticText::AggressiveCaching);
    text.Layout = std::move(layout);
  }
  const QRect box(x, y, text.Width, font.Metrics.height());
  TDrawPainter p(area_.image_, area_.painter_);
  if (!box.isEmpty()) p->fillRect(box, ToQColor(Brush.Color));
  p->setFont(font.Font);
  p->setPen(ToQColor(Font.Color));
  // QStaticText is placed by the top of its line.
  p->drawStaticText(QPoint(x, y), *text.Layout);
  p.End();
  // Some glyphs reach a little past their advance box.
  const int pad = font.Metrics.height() / 2 + 1;
  area_.Flush(box.adjusted(-pad, -1, pad, 1));
}

int TCanvas::TextWidth(const std::string& utf8) {
  return Text(CurrentFont(), utf8).Width;
}

int TCanvas::TextHeight() {
  return CurrentFont().Metrics.height();
}

TColor TCanvas::Pixel(int x, int y) const {
  const QImage& img = area_.image_;
  const qreal dpr = img.devicePixelRatio();
  const int dx = ToDevice(x, dpr);
  const int dy = ToDevice(y, dpr);
  if (!img.valid(dx, dy)) return clBlack;
  return FromQRgb(img.pixel(dx, dy));
}

const QImage& TCanvas::Image() const {
  return area_.image_;
}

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

namespace {
// Posted by Invalidate; handled by the event loop.
const QEvent::Type kRepaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());
}  // namespace

void TClientArea::Invalidate() {
  // Not update(): a region Qt holds dirty would be painted by the next draw's
  // push, with every button over it, for as long as a handler keeps drawing.
  pending_ = true;
  RequestRepaint();
}

void TClientArea::RequestRepaint() {
  if (requested_) return;
  requested_ = true;
  QCoreApplication::postEvent(this, new QEvent(kRepaintRequest), Qt::LowEventPriority);
}

bool TClientArea::event(QEvent* event) {
  if (event->type() != kRepaintRequest) return QWidget::event(event);
  requested_ = false;
  if (!pending_) return true;
  if (plat::Waiting()) {
    // The wait delivers posted events too; the repaint waits for the loop.
    AfterWait(this, [this] { RequestRepaint(); });
    return true;
  }
  // Hidden: the next expose paints.
  if (isVisible()) repaint();
  return true;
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

TClientArea::TDrawStep::TDrawStep(TClientArea& area) : area_(area) {
  ++area_.steps_;
}

TClientArea::TDrawStep::~TDrawStep() {
  if (--area_.steps_ > 0) return;
  QRegion drawn;
  drawn.swap(area_.stepped_);
  area_.Push(drawn);
}

void TClientArea::Flush(const QRect& r) {
  // Inside OnPaint the paint event shows everything when it ends.
  if (painting_) return;
  const QRect visible = r & rect();
  if (visible.isEmpty()) return;
  if (steps_ > 0) {
    stepped_ += visible;
    return;
  }
  Push(visible);
}

void TClientArea::Push(const QRegion& region) {
  if (region.isEmpty() || !isVisible()) return;
  flushing_ = true;
  repaint(region);
  flushing_ = false;
  // Qt may have folded a region it held dirty into this push; a full repaint
  // still pending then needs asking for again.
  if (pending_) RequestRepaint();
}

void TClientArea::paintEvent(QPaintEvent* event) {
  EnsureImage();
  if (pending_ && !flushing_ && !painting_) {
    // A full repaint must reach the whole screen, so only a paint of the whole
    // area runs it, and never during a wait. Any other paint shows the image
    // as it stands and leaves the repaint to the request.
    if (Waiting() || !(visibleRegion() - event->region()).isEmpty())
      RequestRepaint();
    else
      Render();
  }
  const qreal dpr = image_.devicePixelRatio();
  QPainter p(this);
  // Rectangle by rectangle: the bounding box of a drawing step's scattered
  // parts would copy far more than was drawn.
  for (const QRect& r : event->region())
    p.drawImage(QRectF(r), image_,
                QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
}

void TClientArea::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  EnsureImage();
}

}  // namespace plat
