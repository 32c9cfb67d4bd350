// SPDX-License-Identifier: MIT
#include "window/program.h"

#include <exception>

#include "core/clock.h"
#include "platform/language.h"
#include "platform/msgbox.h"
#include "platform/wait.h"
#include "platform/wayland.h"
#include "setup/info.h"
#include "setup/lifecycle.h"
#include "setup/newgame.h"
#include "window/application.h"
#include "window/ending.h"
#include "window/vorlik95.h"
#include "window/window_icon.h"

namespace vorlik {

namespace {

// The system clock, whose naps keep the windows alive (platform/wait.h).
class TWindowClock final : public TClock {
 public:
  std::int64_t NowSeconds() override { return SystemSeconds(); }
  void Nap() override { plat::Wait(std::chrono::milliseconds(MillisecondsToNextSecond())); }
};

}  // namespace

int RunProgram(int argc, char** argv) {
  QGuiApplication::setDesktopFileName(QStringLiteral("org.talvo.Vorlik"));
  plat::PrepareForWayland();
  TApplication app(argc, argv);
  plat::KeepGlDriverUnloaded();
  app.setApplicationName(QStringLiteral("vorlik"));
  // Set explicitly empty, or Qt would fall back to the application name and append it to window
  // titles.
  app.setApplicationDisplayName(QString());
  plat::InstallTranslations(QStringLiteral(":/translations"), QStringLiteral("vorlik"));
  TWindowClock clock;
  SetClock(&clock);
  // Declared after clock, so on each return it takes the pointer back before clock is destroyed,
  // and after the windows are gone.
  struct TRestore {
    ~TRestore() { SetClock(nullptr); }
  } restore;
  try {
    TForm1 form1;
    // Both dialogs live on the stack after form1, so they are destroyed before it.
    TNewGameDialog newGameDialog(&form1);
    TInfoDialog infoDialog(&form1);
    form1.SetDialogs(&newGameDialog, &infoDialog);
    SetApplicationIconAfterFirstPaint(form1.ClientArea());
    EndAsACloseDoes(form1, StoreOnClose);
    form1.show();
    return app.exec();
  } catch (const std::exception& e) {
    // Exceptions from event handlers stop in TApplication::notify; this one takes failures in
    // building the windows, which are already destroyed here, hence no parent.
    plat::WarningBox(nullptr, e.what());
    return 1;
  }
}

}  // namespace vorlik
