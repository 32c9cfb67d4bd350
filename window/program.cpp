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
    plat::WarningBox(activeWindow(), e.what());
  } catch (...) {
    plat::WarningBox(activeWindow(), translate("TApplication", "Unexpected error").toStdString());
  }
  return false;
}

QIcon ApplicationIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/org.talvo.Vorlik.png").arg(size),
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
    plat::WarningBox(nullptr, e.what());
    return 1;
  }
}

}  // namespace vorlik
