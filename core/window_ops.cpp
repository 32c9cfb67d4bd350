// SPDX-License-Identifier: MIT
#include "core/window_ops.h"

namespace vorlik {

namespace {

class TNoWindow final : public TWindowOps {
 public:
  void SetButtonEnabled(int, bool) override {}
  void DrawTable() override {}
  void DrawScoreboard() override {}
  void FillGreen(int, int, int, int) override {}
  void InvalidateWindow() override {}
  void StartChallengeMessage(bool, int) override {}
  void ShowWarning(const std::string&) override {}
};

TNoWindow noWindow;
TWindowOps* window = &noWindow;

}  // namespace

void SetWindowOps(TWindowOps* ops) {
  window = ops ? ops : &noWindow;
}
TWindowOps& Window() {
  return *window;
}

}  // namespace vorlik
