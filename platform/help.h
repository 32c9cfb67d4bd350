// SPDX-License-Identifier: MIT
#pragma once
// The help viewer: a window showing the program's HTML help document.

#include <string>
#include <vector>

class QWidget;

namespace plat {

inline constexpr unsigned HELP_QUIT = 0x0002;
inline constexpr unsigned HELP_CONTENTS = 0x0003;

// HELP_CONTENTS shows the help window for helpFile, or raises it if open.
// "name.hlp" is shown from the document "name.html", looked up in the help
// search path (a name with a '/' is used as it is, with the same renaming).
// The window belongs to owner and goes away with it. A missing document gives
// a warning box over owner and returns false.
// HELP_QUIT closes helpFile's help window if it is open.
// Other commands do nothing and return false.
bool WinHelp(QWidget* owner, const std::string& helpFile, unsigned command);

// Folders searched in order for help documents. By default
// "<folder of the executable>/../share/<executable name>" and then the
// executable's own folder, which covers both an installed program and one
// run from its build tree. An empty list restores the default.
void SetHelpSearchPath(std::vector<std::string> dirs);
std::vector<std::string> HelpSearchPath();

// The open, visible help window for helpFile, or nullptr.
QWidget* HelpWindow(const std::string& helpFile);

}  // namespace plat
