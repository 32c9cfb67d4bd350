// SPDX-License-Identifier: MIT
#include "core/window_ops.h"

#include <bit>
#include <cstdint>

#include "core/challenge.h"

namespace vorlik {

namespace {

// Routes the core's window requests to whichever window is installed, and to a do-nothing one from
// start-up on or after SetWindowOps(nullptr), so callers need no null check. The base class breaks
// the batched requests, Show and SetButtonStates, down into the single virtual calls a window has
// to implement.
class TNoWindow final : public TWindowOps {
 public:
  void SetButtonEnabled(int, bool) override {}
  void SetButtonStates(std::uint32_t, std::uint32_t) override {}
  void DrawTable() override {}
  void DrawScoreboard() override {}
  void FillGreen(int, int, int, int) override {}
  void InvalidateWindow() override {}
  void StartChallengeMessage(bool, int) override {}
  void ShowWarning(const std::string&) override {}
  // Nothing to show, so no text to make.
  void ShowWinner(const std::string&) override {}
  void Show(const TWindowFrame&) override {}
};

TNoWindow noWindow;
}  // namespace

// The address of a static object is a constant, so this pointer is set before any dynamic
// initialisation runs.
TWindowOps* detail::installedWindow = &noWindow;

void TWindowOps::SetButtonStates(std::uint32_t mask, std::uint32_t on) {
  // Each pass clears the lowest set bit, so mask 0b10110 yields buttons 1, 2 and 4 and then stops
  // at 0.
  for (; mask != 0; mask &= mask - 1u) {
    const int button = std::countr_zero(mask);
    SetButtonEnabled(button, (on >> button & 1u) != 0);
  }
}

void TWindowOps::Show(const TWindowFrame& frame) {
  for (const TWindowFrame::TButtons& b : frame.Buttons)
    if (b.Mask != 0) SetButtonStates(b.Mask, b.On & b.Mask);
  for (int i = 0; i < frame.FillCount; ++i) {
    const TWindowFrame::TFill& f = frame.Fills[i];
    FillGreen(f.Left, f.Top, f.Right, f.Bottom);
  }
  if (frame.DrawScoreboard) DrawScoreboard();
  if (frame.DrawTable) DrawTable();
}

void TWindowOps::ShowWinner(const std::string& name) {
  ShowWarning(WinnerText(name));
}

void SetWindowOps(TWindowOps* ops) {
  detail::installedWindow = ops ? ops : &noWindow;
}

void detail::SendButtonsOneByOne(int first, int last, bool enabled) {
  for (int b = first; b <= last; ++b) Window().SetButtonEnabled(b, enabled);
}

}  // namespace vorlik
