// SPDX-License-Identifier: MIT
#include "window/program.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <algorithm>
#include <array>
#include <exception>

#include "core/clock.h"
#include "platform/language.h"
#include "platform/msgbox.h"
#include "platform/wait.h"
#include "platform/wayland.h"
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

namespace {

// The window icon's sizes, each read from the resources the first time a
// window system asks for it. QIcon::addFile would look for an icon engine
// plugin for each file first, which costs more than decoding them all.
class TWindowIconEngine final : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    // The smallest drawn size that covers the request, else the largest.
    std::size_t i = 0;
    while (i + 1 < kSizes.size() && (kSizes[i] < size.width() || kSizes[i] < size.height())) ++i;
    QPixmap& drawn = pixmaps_[i];
    if (drawn.isNull())
      drawn.load(QStringLiteral(":/window-icon/%1x%1/apps/org.talvo.Vorlik.png").arg(kSizes[i]),
                 "PNG");
    if (drawn.size() == size || drawn.isNull()) return drawn;
    return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int size : kSizes) sizes.append(QSize(size, size));
    return sizes;
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return QSize(std::min(side, kSizes.back()), std::min(side, kSizes.back()));
  }
  QIconEngine* clone() const override { return new TWindowIconEngine(*this); }
  QString key() const override { return QStringLiteral("TWindowIconEngine"); }

 private:
  // The sizes built in, which title bars and task bars use.
  static constexpr std::array kSizes{VORLIK_WINDOW_ICON_SIZES};
  std::array<QPixmap, kSizes.size()> pixmaps_;
};

}  // namespace

QIcon ApplicationIcon() {
  return QIcon(new TWindowIconEngine);
}

namespace {

// Waits for the first paint of one widget, then sets the icon and goes. A
// window that starts minimised is not painted: then a second is the limit.
class TIconAfterPaint final : public QObject {
 public:
  explicit TIconAfterPaint(QWidget& painted) : QObject(&painted) {
    painted.installEventFilter(this);
    QTimer::singleShot(1000, this, [this] { SetIcon(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // Queued: runs once this paint and its flush to the screen are done.
      QTimer::singleShot(0, this, [this] { SetIcon(); });
    }
    return false;
  }

 private:
  void SetIcon() {
    if (done_) return;
    done_ = true;
    QApplication::setWindowIcon(ApplicationIcon());
    deleteLater();
  }
  bool done_ = false;
};

}  // namespace

void SetApplicationIconAfterFirstPaint(QWidget& painted) {
  new TIconAfterPaint(painted);
}

int RunProgram(int argc, char** argv) {
  QGuiApplication::setDesktopFileName(QStringLiteral("org.talvo.Vorlik"));
  plat::PrepareForWayland();
  TApplication app(argc, argv);
  plat::KeepGlDriverUnloaded();
  app.setApplicationName(QStringLiteral("vorlik"));
  app.setApplicationDisplayName(QString());
  plat::InstallTranslations(QStringLiteral(":/translations"), QStringLiteral("vorlik"));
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
    SetApplicationIconAfterFirstPaint(form1.ClientArea());
    form1.show();
    return app.exec();
  } catch (const std::exception& e) {
    plat::WarningBox(nullptr, e.what());
    return 1;
  }
}

}  // namespace vorlik
