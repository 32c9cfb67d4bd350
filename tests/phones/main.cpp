// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "phones/phones.h"
#include "window/phone_module.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  // The phone door is linked in: no module is looked for.
  vorlik::SetPhoneDoorOpener(&vorlik_open_phone_door);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
