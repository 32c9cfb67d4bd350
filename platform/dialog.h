// SPDX-License-Identifier: MIT
#pragma once
// Window manager behaviour of dialogs.

#include <Qt>

class QDialog;

namespace plat {

// The program's dialogs: a title and a close button only, always on top.
// With a close button X11 window managers are told the buttons too, and so
// offer no minimise or maximise.
inline constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                Qt::WindowStaysOnTopHint;

// While the dialog is up modally, a minimise of it is undone at once, and of
// its owner too. Some X11 window managers offer minimise on every dialog
// whatever its hints say, and minimise the owner with it, which would leave
// the program hidden behind a dialog no one can see.
void RefuseMinimiseWhileModal(QDialog* dialog);

}  // namespace plat
