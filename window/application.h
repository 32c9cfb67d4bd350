// SPDX-License-Identifier: MIT
#pragma once
// The program's application object, which keeps an escaped exception from
// ending the game.

#include <QApplication>

namespace vorlik {

// An exception that escapes an event handler is shown in a warning box over
// the active window, and the program goes on.
class TApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace vorlik
