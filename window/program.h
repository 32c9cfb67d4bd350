// SPDX-License-Identifier: MIT
#pragma once
// The program's start: its windows and its message loop.

namespace vorlik {

// Creates the main window and the two dialogs, runs the message loop.
int RunProgram(int argc, char** argv);

}  // namespace vorlik
