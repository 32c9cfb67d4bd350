// SPDX-License-Identifier: MIT
// A blocking wait inside a handler: what runs meanwhile and what waits for the
// event loop.

#include "platform/wait.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "platform/canvas.h"
#include "widget_util.h"

namespace {

using namespace plat;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

TEST(Wait, TimersTickOnlyOnceTheLoopRunsAgain) {
  int ticks = 0;
  QTimer timer;
  timer.setInterval(0);
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start();

  bool waitingInside = false;
  const auto t0 = Steady::now();
  // A posted call runs during the wait (the window system's own traffic
  // arrives that way on some platforms); it sees the wait.
  QMetaObject::invokeMethod(
      &timer, [&] { waitingInside = Waiting(); }, Qt::QueuedConnection);
  Wait(150ms);
  EXPECT_GE(Steady::now() - t0, 150ms);
  EXPECT_TRUE(waitingInside);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(ticks, 0);

  for (int i = 0; i < 10 && ticks == 0; ++i) QApplication::processEvents();
  EXPECT_GT(ticks, 0);
}

// An exposed part is repainted from the retained image during a wait; the
// full repaint, with its paint handler, waits for the event loop.
TEST(Wait, FullRepaintWaitsForTheLoop) {
  TClientArea area;
  area.resize(200, 100);
  area.SetBackground(clGreen);
  int paints = 0;
  area.OnPaint = [&] { ++paints; };
  ASSERT_TRUE(plat_test::ShowExposed(area));
  area.PaintNow();
  QApplication::processEvents();
  paints = 0;

  area.Canvas().Brush.Color = clRed;
  area.Canvas().FillRect({10, 10, 20, 20});
  area.Invalidate();
  area.update();  // as an expose would
  Wait(100ms);
  EXPECT_EQ(paints, 0);
  EXPECT_TRUE(area.PaintPending());
  EXPECT_EQ(plat_test::ScreenPixel(area, 15, 15), clRed) << "the image as it stands";

  // Asked again once the wait ended, so the loop now runs it.
  for (int i = 0; i < 10 && paints == 0; ++i) QApplication::processEvents();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(plat_test::ScreenPixel(area, 15, 15), clGreen);
}

}  // namespace
