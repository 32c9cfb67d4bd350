// SPDX-License-Identifier: MIT
#pragma once
// The window icon: its sizes, and when it is handed to the window system.

class QIcon;
class QWidget;

namespace vorlik {

// The window icon, in the sizes drawn for title bars and task bars.
QIcon ApplicationIcon();

// Makes ApplicationIcon the application's icon once painted has shown its
// first picture: decoding the icon's sizes cannot hold up the table. Windows
// made later get it from the application.
void SetApplicationIconAfterFirstPaint(QWidget& painted);

}  // namespace vorlik
