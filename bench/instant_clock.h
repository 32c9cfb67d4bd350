// SPDX-License-Identifier: MIT
#pragma once
// A clock for benchmarks that play whole games: each nap is a second gone,
// on the wall clock and the steady one alike, so the reveals cost nothing
// and no system clock is read.

#include <cstdint>

#include "core/clock.h"

namespace vorlik::bench {

class TInstantClock final : public TClock {
 public:
  explicit TInstantClock(std::int64_t start = 1) : now_(start) {}
  std::int64_t NowSeconds() override { return now_; }
  void Nap() override { ++now_; }
  std::int64_t SteadyMilliseconds() override { return now_ * 1000; }

 private:
  std::int64_t now_;
};

}  // namespace vorlik::bench
