// SPDX-License-Identifier: MIT
#pragma once
// The wall clock in whole seconds, which Pause and SeedRandom read, and the
// steady clock that bounds how long a pause really lasts.

#include <cstdint>

namespace vorlik {

class TClock {
 public:
  virtual ~TClock() = default;
  virtual std::int64_t NowSeconds() = 0;
  // Called between two readings while a pause waits; the real clock sleeps
  // until about the next whole second so a pause costs no CPU.
  virtual void Nap() = 0;
  // Milliseconds of a clock that is never set and never stands still; only
  // differences count. The system's monotonic clock unless a test's own.
  virtual std::int64_t SteadyMilliseconds();
};

// The system clock's reading in whole seconds, and how long it is from now
// to just past the next whole second: what a nap of the system clock sleeps.
std::int64_t SystemSeconds();
std::int64_t MillisecondsToNextSecond();

// Installs a clock; nullptr restores the system clock. Not owned.
void SetClock(TClock* clock);
namespace detail {
extern TClock* installedClock;  // never nullptr
}  // namespace detail
inline TClock& Clock() {
  return *detail::installedClock;
}

}  // namespace vorlik
