// SPDX-License-Identifier: MIT
// Starts a window and, as soon as its first paint has completed, notes the
// moment and sends it a close, for gui_bench to time and weigh as a separate
// process. Built twice from this file:
//   startup_probe        the game's main window and dialogs, made as the
//                        program does, with the game linked in
//   startup_probe_bare   a program of Qt alone: a plain QMainWindow of the
//                        same size and, as the game makes its two dialogs at
//                        start, two plain hidden QDialogs
// Either way it reads and writes settings in a fresh folder of its own,
// removed on exit, never the user's.
// At the first completed paint it prints its peak resident size in KiB
// (VmHWM) and the monotonic clock in nanoseconds, which the parent reads too,
// then closes the main window as a user would; the parent times the exit
// that follows. The parent's rusage cannot tell the size: a spawned child's
// ru_maxrss starts at the size of the process it was spawned from.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#ifdef VORLIK_PROBE_PROGRAM
#include "platform/language.h"
#include "platform/wayland.h"
#include "setup/info.h"
#include "setup/lifecycle.h"
#include "setup/newgame.h"
#include "window/application.h"
#include "window/ending.h"
#include "window/vorlik95.h"
#include "window/window_icon.h"
#endif

namespace {

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// Once the watched widget's first paint has completed, prints the peak and
// the moment and closes the window.
class TCloseAfterPaint final : public QObject {
 public:
  TCloseAfterPaint(QWidget* painted, QWidget* window) : window_(window) {
    painted->installEventFilter(this);
  }
  bool Printed() const { return printed_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      // Queued: runs once this paint and the flush that follows it are done.
      QTimer::singleShot(0, qApp, [this] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%ld %lld\n", PeakKiB(),
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        printed_ = true;
        window_->close();
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  bool armed_ = false;
  bool printed_ = false;
};

// A settings folder of the probe's own for as long as it runs: the main
// window reads its pause at creation and writes it when it is closed.
class TOwnSettings {
 public:
  TOwnSettings() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "startup-probe-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    dir_ = tmpl;
    ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  }
  ~TOwnSettings() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TOwnSettings(const TOwnSettings&) = delete;
  TOwnSettings& operator=(const TOwnSettings&) = delete;

 private:
  std::string dir_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 1) return 2;
  const TOwnSettings settings;
#ifdef VORLIK_PROBE_PROGRAM
  QGuiApplication::setDesktopFileName(QStringLiteral("org.talvo.Vorlik"));
  plat::PrepareForWayland();
  vorlik::TApplication app(argc, argv);
  plat::KeepGlDriverUnloaded();
  app.setApplicationName(QStringLiteral("vorlik"));
  app.setApplicationDisplayName(QString());
  plat::InstallTranslations(QStringLiteral(":/translations"), QStringLiteral("vorlik"));
  vorlik::TForm1 window;
  vorlik::TNewGameDialog newGameDialog(&window);
  vorlik::TInfoDialog infoDialog(&window);
  window.SetDialogs(&newGameDialog, &infoDialog);
  vorlik::SetApplicationIconAfterFirstPaint(window.ClientArea());
  vorlik::EndAsACloseDoes(window, vorlik::StoreOnClose);
  TCloseAfterPaint closer(&window.ClientArea(), &window);
#else
  QApplication app(argc, argv);
  QMainWindow window;
  QDialog first(&window), second(&window);
  window.menuBar()->addMenu(QStringLiteral("&Game"));
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  window.resize(632, 435 + window.menuBar()->sizeHint().height());
  TCloseAfterPaint closer(central, &window);
#endif
  window.show();
  const int rc = app.exec();
  return closer.Printed() ? rc : 1;
}
