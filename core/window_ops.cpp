// SPDX-License-Identifier: MIT
#include "core/window_ops.h"

#include "core/challenge.h"

namespace vorlik {

namespace {

// Lets the core call Window() when no real window is installed: the pointer starts at a window
// that ignores every request, and SetWindowOps(nullptr) brings it back, so callers need no null
// check.
class TNoWindow final : public TWindowOps {
 public:
  void SetButtonEnabled(int, bool) override {}
  void SetButtonsEnabled(int, int, bool) override {}
  void DrawTable() override {}
  void DrawScoreboard() override {}
  void FillGreen(int, int, int, int) override {}
  void InvalidateWindow() override {}
  void StartChallengeMessage(bool, int) override {}
  void ShowWarning(const std::string&) override {}
  // Nothing to show, so no text to make.
  void ShowWinner(const std::string&) override {}
};

TNoWindow noWindow;
}  // namespace

TWindowOps* detail::installedWindow = &noWindow;

// Goes through the virtual SetButtonEnabled, lowest button first, so a window need implement only
// that one; with first above last it does nothing.
void TWindowOps::SetButtonsEnabled(int first, int last, bool enabled) {
  for (int b = first; b <= last; ++b) SetButtonEnabled(b, enabled);
}

void TWindowOps::ShowWinner(const std::string& name) {
  ShowWarning(WinnerText(name));
}

void SetWindowOps(TWindowOps* ops) {
  detail::installedWindow = ops ? ops : &noWindow;
}

}  // namespace vorlik
