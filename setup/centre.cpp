// SPDX-License-Identifier: MIT
#include "setup/centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vorlik {

// Centres the window by its frame, title bar included, within the screen area left free by panels;
// without a screen it stays put.
void CentreOnScreen(QWidget& window) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
  }
}

}  // namespace vorlik
