// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace vorlik {

// Answers --help and --version, and refuses unknown options and arguments,
// before any window system is touched. Returns the exit code when the program
// should end here (0 after help or version, 2 after a usage error), nothing
// when the game should start. The options of Qt itself (-platform, -style
// and the rest) pass through for QApplication to take.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace vorlik
