// SPDX-License-Identifier: MIT
// Starts a window and quits as soon as its first paint has completed, for
// gui_bench to time and weigh as a separate process.
//   startup_probe vorlik   the main window and dialogs, made as the program does
//   startup_probe bare     a plain QMainWindow of the same size and, as the
//                          game makes its two dialogs at start, two plain
//                          hidden QDialogs: the same count of windows
// Either way it reads and writes settings in a fresh folder of its own,
// removed on exit, never the user's.
// On success it prints its peak resident size in KiB (VmHWM). The parent's
// rusage cannot tell it: a spawned child's ru_maxrss starts at the size of
// the process it was spawned from.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/wayland.h"
#include "setup/info.h"
#include "setup/newgame.h"
#include "window/program.h"
#include "window/vorlik95.h"

namespace {

// Quits once the watched widget's paint event has been handled.
class TQuitAfterPaint final : public QObject {
 public:
  explicit TQuitAfterPaint(QWidget* widget) { widget->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      // Queued: runs after this paint event finishes.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }

 private:
  bool armed_ = false;
};

// A settings folder of the probe's own for as long as it runs: the main
// window reads its pause at creation and writes it when quit closes it.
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

int PrintPeakAndReturn(int rc) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) std::printf("%ld\n", std::atol(line.c_str() + 6));
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || (std::strcmp(argv[1], "vorlik") != 0 && std::strcmp(argv[1], "bare") != 0))
    return 2;
  const bool game = std::strcmp(argv[1], "vorlik") == 0;
  const TOwnSettings settings;
  if (game) {
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvo.Vorlik"));
    plat::PrepareForWayland();
  }
  QApplication app(argc, argv);
  if (game) {
    plat::KeepGlDriverUnloaded();
    app.setApplicationName(QStringLiteral("vorlik"));
    app.setApplicationDisplayName(QString());
    app.setWindowIcon(vorlik::ApplicationIcon());
    vorlik::TForm1 form1;
    vorlik::TNewGameDialog newGameDialog(&form1);
    vorlik::TInfoDialog infoDialog(&form1);
    form1.SetDialogs(&newGameDialog, &infoDialog);
    TQuitAfterPaint quit(&form1.ClientArea());
    form1.show();
    return PrintPeakAndReturn(app.exec());
  }
  QMainWindow window;
  QDialog first(&window), second(&window);
  window.menuBar()->addMenu(QStringLiteral("&Game"));
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  window.resize(632, 435 + window.menuBar()->sizeHint().height());
  TQuitAfterPaint quit(central);
  window.show();
  return PrintPeakAndReturn(app.exec());
}
