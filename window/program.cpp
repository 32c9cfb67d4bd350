// SPDX-License-Identifier: MIT
#include "window/program.h"

#include <QApplication>
#include <QIcon>
#include <exception>

#include "core/clock.h"
#include "platform/language.h"
#include "platform/msgbox.h"
#include "platform/wait.h"
#include "setup/info.h"
#include "setup/newgame.h"
#include "window/vorlik95.h"

namespace vorlik {

namespace {

// The system clock, whose naps keep the windows alive (platform/wait.h).
class TWindowClock final : public TClock {
 public:
  std::int64_t NowSeconds() override { return SystemSeconds(); }
  void Nap() override { plat::Wait(std::chrono::milliseconds(MillisecondsToNextSecond())); }
};

}  // namespace

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    plat::MessageBox(activeWindow(), e.what(), "", plat::MB_OK | plat::MB_ICONEXCLAMATION);
  } catch (...) {
    plat::MessageBox(activeWindow(), translate("vorlik::Program", "Unexpected error").toStdString(),
                     "", plat::MB_OK | plat::MB_ICONEXCLAMATION);
  }
  return false;
}

QIcon ApplicationIcon() {
  // Each size given is decoded and sent to the window system with every
  // window shown: only the small ones a window is drawn with (see
  // window/CMakeLists.txt).
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64})
    icon.addFile(QStringLiteral(":/window-icon/%1x%1/apps/org.talvo.Vorlik.png").arg(size),
                 QSize(size, size));
  return icon;
}

int RunProgram(int argc, char** argv) {
  QGuiApplication::setDesktopFileName(QStringLiteral("org.talvo.Vorlik"));
  TApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("vorlik"));
  app.setApplicationDisplayName(QString());
  plat::InstallTranslations(QStringLiteral(":/translations"), QStringLiteral("vorlik"));
  app.setWindowIcon(ApplicationIcon());
  TWindowClock clock;
  SetClock(&clock);
  struct TRestore {
    ~TRestore() { SetClock(nullptr); }
  } restore;
  try {
    TForm1 form1;
    TNewGameDialog newGameDialog(&form1);
    TInfoDialog infoDialog(&form1);
    form1.SetDialogs(&newGameDialog, &infoDialog);
    form1.show();
    return app.exec();
  } catch (const std::exception& e) {
    plat::MessageBox(nullptr, e.what(), "", plat::MB_OK | plat::MB_ICONEXCLAMATION);
    return 1;
  }
}

}  // namespace vorlik
