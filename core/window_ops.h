// SPDX-License-Identifier: MIT
#pragma once
// What the game core asks of the main window. The window implements it; tests
// record the calls.

#include <cstdint>
#include <string>

namespace vorlik {

// Buttons are numbered as on the window: 1 "Throw Dice", 2 "Liar !",
// 3 "Show Dice", 4..24 the calls of ranks 1..21.
inline constexpr int kThrowButton = 1;
inline constexpr int kLiarButton = 2;
inline constexpr int kShowButton = 3;
inline constexpr int kButtonCount = 24;

// What one step of a round asks of the window, handed over in one call
// (TWindowOps::Show) and carried out in this order: the button requests, the
// green fills, the scoreboard drawn, the table drawn. Button requests and
// fills carry all they say in their arguments; the draws show the table as
// it is when the frame is handed over.
struct TWindowFrame {
  // As TWindowOps::SetButtonStates; one with no button in Mask asks nothing.
  struct TButtons {
    std::uint32_t Mask = 0;
    std::uint32_t On = 0;
  };
  // As TWindowOps::FillGreen.
  struct TFill {
    int Left, Top, Right, Bottom;
  };
  TButtons Buttons[2];
  int FillCount = 0;
  TFill Fills[2];
  bool DrawScoreboard = false;
  bool DrawTable = false;
};

class TWindowOps {
 public:
  virtual ~TWindowOps() = default;
  virtual void SetButtonEnabled(int button, bool enabled) = 0;
  // Sets the buttons whose bits are set in mask (bit b for button b), in
  // button order, each on if its bit in on is set. By default one
  // SetButtonEnabled call each.
  virtual void SetButtonStates(std::uint32_t mask, std::uint32_t on);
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
  // The frame's requests in its order; by default one call of the above
  // each, so a window that leaves it alone sees the same calls.
  virtual void Show(const TWindowFrame& frame);
};

// Installs the window; nullptr installs one that does nothing. Not owned.
void SetWindowOps(TWindowOps* ops);
namespace detail {
extern TWindowOps* installedWindow;  // never nullptr
}  // namespace detail
inline TWindowOps& Window() {
  return *detail::installedWindow;
}

namespace detail {
// A range reaching outside 1..kButtonCount, handed on one button at a time.
void SendButtonsOneByOne(int first, int last, bool enabled);
}  // namespace detail

// Bits first..last of a button mask; none if first > last. Both in 1..kButtonCount.
constexpr std::uint32_t ButtonRange(int first, int last) {
  return first > last ? 0u : ((2u << last) - 1u) & ~((1u << first) - 1u);
}
constexpr std::uint32_t ButtonBit(int button) {
  return 1u << button;
}

// The core sets buttons through these; every request reaches the window,
// which alone knows its buttons' states (a window may skip a request that
// changes nothing). Inline: the core's ranges are mostly constants, and
// requests that follow one another in button order go as one virtual call.

// The buttons of mask in button order, on where on has their bit.
inline void SetButtonStates(std::uint32_t mask, std::uint32_t on) {
  if (mask != 0) Window().SetButtonStates(mask, on & mask);
}
// Buttons first..last, in that order.
inline void SetButtonsEnabled(int first, int last, bool enabled) {
  if (first < 1 || last > kButtonCount) {
    detail::SendButtonsOneByOne(first, last, enabled);
    return;
  }
  const std::uint32_t mask = ButtonRange(first, last);
  SetButtonStates(mask, enabled ? mask : 0u);
}
inline void SetButtonEnabled(int button, bool enabled) {
  SetButtonsEnabled(button, button, enabled);
}

}  // namespace vorlik
