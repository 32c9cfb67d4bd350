// SPDX-License-Identifier: MIT
#pragma once
// Window manager behaviour of dialogs.

class QDialog;

namespace plat {

// While the dialog is up modally, a minimise of it is undone at once, and of
// its owner too. Some X11 window managers offer minimise on every dialog
// whatever its hints say, and minimise the owner with it, which would leave
// the program hidden behind a dialog no one can see.
void RefuseMinimiseWhileModal(QDialog* dialog);

}  // namespace plat
