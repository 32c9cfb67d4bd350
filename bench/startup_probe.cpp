// SPDX-License-Identifier: MIT
// Starts a window and quits as soon as its first paint has completed, for
// gui_bench to time and weigh as a separate process.
//   startup_probe vorlik   the main window and dialogs, made as the program does
//   startup_probe bare     a plain QMainWindow of the same size and, as the
//                          game makes its two dialogs at start, two plain
//                          hidden QDialogs: the same count of windows
// Either way it reads and writes settings in a fresh folder of its own,
// removed on exit, never the user's.
// On success it prints, as they stood when the first paint had completed, its
// peak resident size in KiB (VmHWM) and the monotonic clock in nanoseconds,
// which the parent reads too: what the program does on closing is not part
// of its start-up. The parent's rusage cannot tell the size: a spawned
// child's ru_maxrss starts at the size of the process it was spawned from.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/wayland.h"
#include "setup/info.h"
#include "setup/newgame.h"
#include "window/vorlik95.h"
#include "window/window_icon.h"

namespace {

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

// Notes the moment and the peak once the watched widget's first paint has
// completed, then quits.
class TQuitAfterPaint final : public QObject {
 public:
  explicit TQuitAfterPaint(QWidget* widget) { widget->installEventFilter(this); }
  // Empty until the paint has completed.
  const std::string& Result() const { return result_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      // Queued: runs once this paint and the flush that follows it are done.
      QTimer::singleShot(0, qApp, [this] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        result_ = std::to_string(PeakKiB()) + " " +
                  std::to_string(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  bool armed_ = false;
  std::string result_;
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

int PrintAndReturn(const TQuitAfterPaint& quit, int rc) {
  if (quit.Result().empty()) return 1;
  std::printf("%s\n", quit.Result().c_str());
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
    vorlik::TForm1 form1;
    vorlik::TNewGameDialog newGameDialog(&form1);
    vorlik::TInfoDialog infoDialog(&form1);
    form1.SetDialogs(&newGameDialog, &infoDialog);
    vorlik::SetApplicationIconAfterFirstPaint(form1.ClientArea());
    TQuitAfterPaint quit(&form1.ClientArea());
    form1.show();
    return PrintAndReturn(quit, app.exec());
  }
  QMainWindow window;
  QDialog first(&window), second(&window);
  window.menuBar()->addMenu(QStringLiteral("&Game"));
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  window.resize(632, 435 + window.menuBar()->sizeHint().height());
  TQuitAfterPaint quit(central);
  window.show();
  return PrintAndReturn(quit, app.exec());
}
