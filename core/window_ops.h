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
  virtual void DrawTable() = 0;
  virtual void DrawScoreboard() = 0;
  // Fill (left, top, right, bottom), right and bottom exclusive, with clGreen.
  virtual void FillGreen(int left, int top, int right, int bottom) = 0;
  // Ask for a later full repaint.
  virtual void InvalidateWindow() = 0;
  virtual void StartChallengeMessage(bool liar, int seat) = 0;
  // Modal OK box with the warning icon and an empty title; returns once dismissed.
  virtual void ShowWarning(const std::string& text) = 0;
};

// Installs the window; nullptr installs one that does nothing. Not owned.
void SetWindowOps(TWindowOps* ops);
TWindowOps& Window();

}  // namespace vorlik
