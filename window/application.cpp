// SPDX-License-Identifier: MIT
#include "window/application.h"

#include <exception>

#include "platform/msgbox.h"

namespace vorlik {

// An exception that carries no std::exception text gets a translated sentence instead; after
// either box the event is reported as not handled.
bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    plat::WarningBox(activeWindow(), e.what());
  } catch (...) {
    plat::WarningBox(activeWindow(), translate("TApplication", "Unexpected error").toStdString());
  }
  return false;
}

}  // namespace vorlik
