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
// "name.hlp" and "name" stand for the document "name.html"; other names are
// the document's own. It is looked up in the interface language first, in the
// help search path: "<folder of the executable>/../share/
// <executable name>" and then the executable's own folder, which covers both
// an installed program and one run from its build tree. A name with a '/' is
// used as it is. The window belongs to owner and goes away with it. A missing
// document gives a warning box over owner, naming the English document in the
// first folder, and returns false.
// HELP_QUIT closes helpFile's help window if it is open.
// Other commands do nothing and return false.
bool WinHelp(QWidget* owner, const std::string& helpFile, unsigned command);

// Test seams: for tests and benchmarks only; the program never calls these.

// Folders searched in order in place of the help search path; an empty list
// restores it.
void SetHelpSearchPath(std::vector<std::string> dirs);

// The open, visible help window for helpFile, or nullptr.
QWidget* HelpWindow(const std::string& helpFile);

}  // namespace plat
