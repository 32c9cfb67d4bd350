// SPDX-License-Identifier: MIT
#pragma once
// The random source and the never-waiting clock that every suite installs in
// the core's seams. Needs neither Qt nor a test framework.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/calls.h"
#include "core/challenge.h"
#include "core/clock.h"

namespace vorlik::test {

// The winner message's text before the winner's name.
inline std::string WinnerTextStart() {
  const std::string pattern = kWinnerPattern;
  return pattern.substr(0, pattern.find("%1"));
}

struct TScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Hands out the scripted values first. Past the end of the script it either
// throws TScriptExhausted (the default: a made-up value could send the core
// round for ever) or goes on with a generator seeded from Seed's value xor
// base, so a run is reproducible from its seed.
class TScriptedRandom final : public TRandomSource {
 public:
  enum TAfterScript { kFail, kGenerate };

  TScriptedRandom() = default;
  explicit TScriptedRandom(TAfterScript after, std::uint32_t base = 0)
      : after_(after), base_(base), generator_(base) {}

  void Seed(std::uint32_t seed) override {
    seeds.push_back(seed);
    generator_.seed(seed ^ base_);
  }
  std::uint32_t Next() override {
    if (!script.empty()) {
      const std::uint32_t v = script.front();
      script.pop_front();
      ++consumed;
      return v;
    }
    if (after_ == kFail)
      throw TScriptExhausted("random value asked for beyond the script, after " +
                             std::to_string(consumed));
    ++consumed;
    return static_cast<std::uint32_t>(generator_() & 0x7fffffffu);
  }

  void Push(std::initializer_list<std::uint32_t> values) { script.insert(script.end(), values); }
  void Push(const std::vector<std::uint32_t>& values) {
    script.insert(script.end(), values.begin(), values.end());
  }
  std::size_t Left() const { return script.size(); }

  std::deque<std::uint32_t> script;
  int consumed = 0;
  std::vector<std::uint32_t> seeds;

 private:
  TAfterScript after_ = kFail;
  std::uint32_t base_ = 0;
  std::mt19937 generator_;
};

// Each reading is one second later than the one before: every pause ends at
// once and nothing sleeps.
class TNeverWaitingClock final : public TClock {
 public:
  explicit TNeverWaitingClock(std::int64_t start = 1000) : now(start) {}
  std::int64_t NowSeconds() override { return ++now; }
  void Nap() override {}

  std::int64_t now;
};

}  // namespace vorlik::test
