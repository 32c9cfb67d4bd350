// SPDX-License-Identifier: MIT
#pragma once
// The command line: what it answers before any window system is touched.

#include <optional>

namespace vorlik {

// The exit status when there is no display to open the window on.
inline constexpr int kNoDisplayExit = 1;

// Answers --help and --version, and refuses unknown options and arguments,
// before any window system is touched; then refuses to start without a
// display, with one line on standard error. Returns the exit code when the
// program should end here (0 after help or version, 2 after a usage error,
// kNoDisplayExit), nothing when the game should start. The options of Qt
// itself (-platform, -style and the rest) pass through for QApplication to
// take.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace vorlik
