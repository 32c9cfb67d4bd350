// SPDX-License-Identifier: MIT
#include "core/clock.h"

#include <chrono>
#include <thread>

namespace vorlik {

namespace {

class TSystemClock final : public TClock {
 public:
  std::int64_t NowSeconds() override {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  }
  // Sleep to just past the next whole second: a pause wakes about once a second.
  void Nap() override {
    using namespace std::chrono;
    auto now = system_clock::now().time_since_epoch();
    auto intoSecond = duration_cast<milliseconds>(now) % 1000;
    std::this_thread::sleep_for(milliseconds(1000) - intoSecond + milliseconds(2));
  }
};

TSystemClock systemClock;
TClock* clock = &systemClock;

}  // namespace

void SetClock(TClock* c) {
  clock = c ? c : &systemClock;
}
TClock& Clock() {
  return *clock;
}

}  // namespace vorlik
