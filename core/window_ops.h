// SPDX-License-Identifier: MIT
#pragma once
// What the game core asks of the main window. The window implements it; tests
// record the calls.

#include <string>

namespace vorlik {

// Buttons are numbered as on the window: 1 "Throw Dice", 2 "Liar !",
// 3 "Show Dice", 4..24 the calls of ranks 1..21.
inline constexpr int kThrowButton = 1;
inline constexpr int kLiarButton = 2;
inline constexpr int kShowButton = 3;
inline constexpr int kButtonCount = 24;

class TWindowOps {
 public:
  virtual ~TWindowOps() = default;
  virtual void SetButtonEnabled(int button, bool enabled) = 0;
  // Buttons first..last, in that order; by default one SetButtonEnabled each.
  virtual void SetButtonsEnabled(int first, int last, bool enabled);
  virtual void DrawTable() = 0;
  virtual void DrawScoreboard() = 0;
  // Fill (left, top, right, bottom), right and bottom exclusive, with clGreen.
  virtual void FillGreen(int left, int top, int right, int bottom) = 0;
  // Ask for a later full repaint.
  virtual void InvalidateWindow() = 0;
  virtual void StartChallengeMessage(bool liar, int seat) = 0;
  // Modal OK box with the warning icon and an empty title; returns once dismissed.
  virtual void ShowWarning(const std::string& text) = 0;
  // The winner message: ShowWarning(WinnerText(name)) unless the window words
  // it in the user's language.
  virtual void ShowWinner(const std::string& name);
};

// Installs the window; nullptr installs one that does nothing. Not owned.
void SetWindowOps(TWindowOps* ops);
namespace detail {
extern TWindowOps* installedWindow;  // never nullptr
}  // namespace detail
inline TWindowOps& Window() {
  return *detail::installedWindow;
}

// Every request reaches the window, which alone knows its buttons' states
// (a window may skip a request that changes nothing).
inline void SetButtonEnabled(int button, bool enabled) {
  Window().SetButtonEnabled(button, enabled);
}
// Buttons first..last, in that order.
inline void SetButtonsEnabled(int first, int last, bool enabled) {
  Window().SetButtonsEnabled(first, last, enabled);
}

}  // namespace vorlik
