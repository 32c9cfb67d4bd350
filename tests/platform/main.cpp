// SPDX-License-Identifier: MIT
// Runs the tests inside a QApplication on the offscreen platform, so widget
// tests need no display and read back exact pixels.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef PLATFORM_TEST_SCALE_FACTOR
  qputenv("QT_SCALE_FACTOR", PLATFORM_TEST_SCALE_FACTOR);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
