// SPDX-License-Identifier: MIT
#pragma once
// Modal message boxes.

#include <functional>
#include <string>

class QWidget;

namespace plat {

// Buttons (low four bits of the flags).
inline constexpr unsigned MB_TYPEMASK = 0x0F;
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_YESNO = 0x4;
// Icons (bits 4..7 of the flags).
inline constexpr unsigned MB_ICONMASK = 0xF0;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
// The program's warnings and the winner message.
inline constexpr unsigned MB_WARNING = MB_OK | MB_ICONEXCLAMATION;

// Results.
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Shows an application-modal box over owner (may be nullptr) and returns
// the button pressed. Runs a nested event loop, so repaints and timers go on meanwhile.
// Yes/No boxes default to Yes; Esc or closing the box counts as No, or as OK
// for an OK box. Text and caption are UTF-8 plain text; an empty caption
// gives a blank title. Unknown button bits give an OK box.
int MessageBox(QWidget* owner, const std::string& text, const std::string& caption, unsigned flags);
// A warning: OK button, warning icon, empty title.
void WarningBox(QWidget* owner, const std::string& text);

// Test seams: for tests and benchmarks only; the program never calls these.

// While set, MessageBox shows nothing and returns what the hook returns.
// An empty function removes the hook.
using TMessageBoxHook =
    std::function<int(const std::string& text, const std::string& caption, unsigned flags)>;
void SetMessageBoxHook(TMessageBoxHook hook);

}  // namespace plat
