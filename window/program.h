// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

class QIcon;
class QWidget;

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

// Makes ApplicationIcon the application's icon once painted has shown its
// first picture: decoding the icon's sizes cannot hold up the table. Windows
// made later get it from the application.
void SetApplicationIconAfterFirstPaint(QWidget& painted);

// Creates the main window and the two dialogs, runs the message loop.
int RunProgram(int argc, char** argv);

}  // namespace vorlik
