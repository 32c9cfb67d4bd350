// SPDX-License-Identifier: MIT
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <chrono>
#include <thread>

namespace {

using plat::TTimer;

TEST(Timer, TicksOnlyWhileEnabled) {
  TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  EXPECT_FALSE(timer.Enabled());
  // Tick() is called directly, so OnTimer's gating on the enabled state is checked without an
  // event loop.
  timer.Tick();
  EXPECT_EQ(ticks, 0);

  timer.SetEnabled(true);
  timer.Tick();
  EXPECT_EQ(ticks, 1);

  timer.SetEnabled(false);
  timer.Tick();
  EXPECT_EQ(ticks, 1);
}

TEST(Timer, FiresFromTheEventLoopAndCanStopItself) {
  TTimer timer;
  QEventLoop loop;
  int ticks = 0;
  timer.SetInterval(1);
  timer.OnTimer = [&] {
    ++ticks;
    // Stopping from inside the handler must hold after it returns; quit() then lets exec() return.
    timer.SetEnabled(false);
    loop.quit();
  };
  timer.SetEnabled(true);
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a fault fails instead of hanging
  loop.exec();
  ASSERT_EQ(ticks, 1);
  EXPECT_FALSE(timer.Enabled());
  // Five 1 ms intervals pass, so a timer still running would be due in processEvents() and raise
  // ticks to 2.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  QApplication::processEvents();
  EXPECT_EQ(ticks, 1) << "a disabled timer keeps quiet";
}

// The countdown is read from the QTimer inside; a restart would set it back
// to the full interval, however long we slept before.
TEST(Timer, EnablingAnEnabledTimerKeepsItsCountdown) {
  constexpr int kInterval = 100000;
  TTimer timer;
  timer.SetInterval(kInterval);
  timer.SetEnabled(true);
  auto* inner = timer.findChild<QTimer*>();
  ASSERT_NE(inner, nullptr);
  ASSERT_TRUE(inner->isActive());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  timer.SetEnabled(true);
  EXPECT_TRUE(timer.Enabled());
  // After the 50 ms sleep at most 99950 ms remain; a restart would read about 100000.
  EXPECT_LE(inner->remainingTime(), kInterval - 50);

  // Set while running: the old countdown would still show nearly 100000, above the 50000 limit.
  timer.SetInterval(kInterval / 2);
  EXPECT_EQ(timer.Interval(), kInterval / 2);
  EXPECT_LE(inner->remainingTime(), kInterval / 2) << "runs on the new interval";
  // The lower bound also rules out the -1 that remainingTime() gives for an inactive timer.
  EXPECT_GT(inner->remainingTime(), kInterval / 4);

  timer.SetEnabled(false);
  EXPECT_FALSE(inner->isActive());
}

}  // namespace
