// SPDX-License-Identifier: MIT
#include "window/window_icon.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>

namespace vorlik {

namespace {

// The window icon's sizes, each read from the resources the first time a
// window system asks for it. Qt 6.4's QIcon::addFile looks for an icon engine
// plugin for each file first, which costs more than decoding them all; the
// engine is as right on any later release, so it is used on all of them.
class TWindowIconEngine final : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    // The smallest drawn size that covers the request, else the largest.
    std::size_t i = 0;
    while (i + 1 < kSizes.size() && (kSizes[i] < size.width() || kSizes[i] < size.height())) ++i;
    QPixmap& drawn = pixmaps_[i];
    if (drawn.isNull())
      drawn.load(QStringLiteral(":/window-icon/%1x%1/apps/org.talvo.Vorlik.png").arg(kSizes[i]),
                 "PNG");
    if (drawn.size() == size || drawn.isNull()) return drawn;
    return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int size : kSizes) sizes.append(QSize(size, size));
    return sizes;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return QSize(std::min(side, kSizes.back()), std::min(side, kSizes.back()));
  }
  QIconEngine* clone() const override { return new TWindowIconEngine(*this); }
  QString key() const override { return QStringLiteral("TWindowIconEngine"); }

 private:
  // The sizes built in, which title bars and task bars use.
  static constexpr std::array kSizes{VORLIK_WINDOW_ICON_SIZES};
  std::array<QPixmap, kSizes.size()> pixmaps_;
};

}  // namespace

QIcon ApplicationIcon() {
  return QIcon(new TWindowIconEngine);
}

namespace {

// Waits for the first paint of one widget, then sets the icon and goes. A
// window that starts minimised is not painted: then a second is the limit.
class TIconAfterPaint final : public QObject {
 public:
  explicit TIconAfterPaint(QWidget& painted) : QObject(&painted) {
    painted.installEventFilter(this);
    QTimer::singleShot(1000, this, [this] { SetIcon(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued: runs once this paint and its flush to the screen are done.
      QTimer::singleShot(0, this, [this] { SetIcon(); });
    }
    return false;
  }

 private:
  void SetIcon() {
    if (done_) return;
    done_ = true;
    QApplication::setWindowIcon(ApplicationIcon());
    deleteLater();
  }
  bool done_ = false;
};

}  // namespace

void SetApplicationIconAfterFirstPaint(QWidget& painted) {
  new TIconAfterPaint(painted);
}

}  // namespace vorlik
