// SPDX-License-Identifier: MIT
#pragma once

class QIcon;

namespace vorlik {

// The window icon, in every size drawn for it.
QIcon ApplicationIcon();

// Creates the main window and the two dialogs, runs the message loop.
int RunProgram(int argc, char** argv);

}  // namespace vorlik
