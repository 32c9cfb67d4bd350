// SPDX-License-Identifier: MIT
#pragma once
// Helpers for widget tests on the offscreen platform.

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include "platform/colors.h"

namespace plat_test {

// Shows w and lets the platform expose it, so repaints really reach its window.
inline bool ShowExposed(QWidget& w) {
  w.show();
  for (int i = 0; i < 1000; ++i) {
    QWidget* top = w.window();
    if (top->windowHandle() && top->windowHandle()->isExposed()) return true;
    QApplication::processEvents();
  }
  return false;
}

// What w's window currently shows at logical (x, y) of w: the pixel in the
// window's backing store, which only a paint that reached the window changes.
inline plat::TColor ScreenPixel(QWidget& w, int x, int y) {
  QBackingStore* store = w.window()->backingStore();
  if (!store || !store->paintDevice() || store->paintDevice()->devType() != QInternal::Image)
    return 0xFFFFFFFF;
  const auto* image = static_cast<const QImage*>(store->paintDevice());
  const QPoint p = w.mapTo(w.window(), QPoint(x, y));
  const qreal dpr = image->devicePixelRatio();
  return plat::FromQRgb(image->pixel(static_cast<int>(p.x() * dpr), static_cast<int>(p.y() * dpr)));
}

}  // namespace plat_test
