// SPDX-License-Identifier: MIT
// The pause against a wall clock that is set forwards or backwards, or that
// stands still, while it waits.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "core/challenge.h"
#include "core/clock.h"
#include "core/table.h"

namespace vorlik {
namespace {

// Hands out the scripted readings, one per call; asking for more ends the
// pause by throwing, so a pause that would wait on for ever fails instead.
class TSteppedClock final : public TClock {
 public:
  explicit TSteppedClock(std::vector<std::int64_t> readings) : readings_(std::move(readings)) {}
  std::int64_t NowSeconds() override {
    if (next_ == readings_.size()) throw std::runtime_error("the pause read past the script");
    return readings_[next_++];
  }
  void Nap() override { ++naps; }

  int naps = 0;
  std::size_t Read() const { return next_; }

 private:
  std::vector<std::int64_t> readings_;
  std::size_t next_ = 0;
};

struct TStepCase {
  const char* Name;
  int Delay;
  std::vector<std::int64_t> Readings;
  int Naps;  // at most Delay + 1: a nap lasts up to a second; every reading is used
};

void PrintTo(const TStepCase& c, std::ostream* os) {
  *os << c.Name;
}

class PauseAcrossClockSteps : public testing::TestWithParam<TStepCase> {
 protected:
  void TearDown() override {
    SetClock(nullptr);
    Table = TTableState{};
  }
};

TEST_P(PauseAcrossClockSteps, LastsItsLengthAndAtMostOneSecondMore) {
  const TStepCase& c = GetParam();
  TSteppedClock clock(c.Readings);
  SetClock(&clock);
  Table.Delay = c.Delay;
  ASSERT_NO_THROW(Pause());
  EXPECT_EQ(clock.naps, c.Naps);
  EXPECT_EQ(clock.Read(), c.Readings.size());
}

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, PauseAcrossClockSteps,
    testing::Values(TStepCase{"Steady", 2, {100, 100, 101, 102}, 2},
                    // No pause reads no clock: a reading would throw.
                    TStepCase{"NoPause", 0, {}, 0}, TStepCase{"NegativeIsNoPause", -3, {}, 0},
                    // Set back an hour just after the start: the second it was in is lost.
                    TStepCase{"BackAnHour", 2, {100, 100, 100 - 3600, 101 - 3600, 102 - 3600}, 3},
                    TStepCase{"BackOneSecond", 2, {100, 101, 100, 101}, 2},
                    TStepCase{"BackFromTheFarFuture", 2, {kMax, kMax, kMin, kMin + 1, kMin + 2}, 3},
                    TStepCase{"ForwardEndsIt", 2, {100, 100, 500}, 1},
                    TStepCase{"ForwardAcrossTheWholeRange", 2, {kMin, kMax}, 0}),
    [](const testing::TestParamInfo<TStepCase>& p) { return std::string(p.param.Name); });

// A wall clock made of a steady one: each nap moves the steady clock on by
// NapMs, and the wall clock reads what Wall makes of the steady time. Too
// many naps end the pause by throwing.
class TSteadyClock final : public TClock {
 public:
  TSteadyClock(std::int64_t napMs, std::function<std::int64_t(std::int64_t)> wall)
      : napMs_(napMs), wall_(std::move(wall)) {}
  std::int64_t NowSeconds() override { return wall_(steady); }
  void Nap() override {
    if (++naps > 1000) throw std::runtime_error("the pause never ends");
    steady += napMs_;
  }
  std::int64_t SteadyMilliseconds() override { return steady; }

  std::int64_t steady = 0;
  int naps = 0;

 private:
  std::int64_t napMs_;
  std::function<std::int64_t(std::int64_t)> wall_;
};

struct TWallCase {
  const char* Name;
  int Delay;
  std::int64_t NapMs;
  std::function<std::int64_t(std::int64_t)> Wall;
  std::int64_t Lasts;  // steady milliseconds from start to end
};

void PrintTo(const TWallCase& c, std::ostream* os) {
  *os << c.Name;
}

class PauseAgainstTheSteadyClock : public testing::TestWithParam<TWallCase> {
 protected:
  void TearDown() override {
    SetClock(nullptr);
    Table = TTableState{};
  }
};

// The whole seconds decide while the wall clock ticks; when it does not, the
// steady clock ends the pause, never later than its length and one second.
TEST_P(PauseAgainstTheSteadyClock, EndsWithinItsLengthAndOneSecond) {
  const TWallCase& c = GetParam();
  TSteadyClock clock(c.NapMs, c.Wall);
  SetClock(&clock);
  Table.Delay = c.Delay;
  ASSERT_NO_THROW(Pause());
  EXPECT_EQ(clock.steady, c.Lasts);
  EXPECT_LE(clock.steady, (c.Delay + 1) * 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PauseAgainstTheSteadyClock,
    testing::Values(
        // Started half a second into a second: the wall's two steps come first.
        TWallCase{"TicksFromMidSecond", 2, 250, [](std::int64_t ms) { return (500 + ms) / 1000; },
                  1500},
        TWallCase{"TicksFromTheSecond", 2, 1000, [](std::int64_t ms) { return ms / 1000; }, 2000},
        TWallCase{"Frozen", 2, 250, [](std::int64_t) { return 5000; }, 2000},
        TWallCase{"FrozenWithLongNaps", 2, 1002, [](std::int64_t) { return 5000; }, 2004},
        TWallCase{"SetBackAsFastAsItRuns", 2, 100, [](std::int64_t ms) { return 5000 - ms / 1000; },
                  2000},
        TWallCase{"BackAnHourThenFrozen", 1, 300,
                  [](std::int64_t ms) { return ms == 0 ? 5000 : 5000 - 3600; }, 1200}),
    [](const testing::TestParamInfo<TWallCase>& p) { return std::string(p.param.Name); });

}  // namespace
}  // namespace vorlik
