// SPDX-License-Identifier: MIT
#include "core/clock.h"

#include <chrono>
#include <thread>

namespace vorlik {

namespace {

class TSystemClock final : public TClock {
 public:
  std::int64_t NowSeconds() override { return SystemSeconds(); }
  // Sleep to just past the next whole second: a pause wakes about once a second.
  void Nap() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(MillisecondsToNextSecond()));
  }
};

TSystemClock systemClock;

}  // namespace

TClock* detail::installedClock = &systemClock;

std::int64_t SystemSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t MillisecondsToNextSecond() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  // floor, not %: before 1970 the remainder would be negative.
  const auto intoSecond = now - floor<seconds>(now);
  return 1000 - duration_cast<milliseconds>(intoSecond).count() + 2;
}

std::int64_t TClock::SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SetClock(TClock* c) {
  detail::installedClock = c ? c : &systemClock;
}

}  // namespace vorlik
