// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

class QIcon;

namespace vorlik {

// The program's application object. An exception that escapes an event
// handler is shown in a warning box over the active window, and the program
// goes on.
class TApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override;
};

// The window icon, in the sizes drawn for title bars and task bars.
QIcon ApplicationIcon();

// Creates the main window and the two dialogs, runs the message loop.
int RunProgram(int argc, char** argv);

}  // namespace vorlik
