// SPDX-License-Identifier: MIT
#include "core/window_ops.h"

#include <bit>
#include <cstdint>

#include "core/challenge.h"

namespace vorlik {

namespace {

class TNoWindow final : public TWindowOps {
 public:
  void SetButtonEnabled(int, bool) override {}
  void SetButtonsInMask(std::uint32_t, bool) override {}
  void DrawTable() override {}
  void DrawScoreboard() override {}
  void FillGreen(int, int, int, int) override {}
  void InvalidateWindow() override {}
  void StartChallengeMessage(bool, int) override {}
  void ShowWarning(const std::string&) override {}
};

TNoWindow noWindow;
}  // namespace

TWindowOps* detail::installedWindow = &noWindow;

void TWindowOps::SetButtonsInMask(std::uint32_t mask, bool enabled) {
  for (; mask != 0; mask &= mask - 1u) SetButtonEnabled(std::countr_zero(mask), enabled);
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
