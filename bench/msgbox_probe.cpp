// SPDX-License-Identifier: MIT
// Shows a main window, as a game has one up before its first box, then opens
// warning boxes over it one after the other, each closed as soon as it is
// shown. Prints the CPU time of the whole process in microseconds for the
// first box, which loads the style's icon and the platform's parts, and per
// box for the N that follow.
//   msgbox_probe N        the program's box (plat::MessageBox) over the
//                         program's main window, with its resources and
//                         window icon
//   msgbox_probe_bare N   a plain QMessageBox with its warning icon over a
//                         plain QMainWindow, in a program of Qt alone
// Built twice from this file; gui_bench starts the two in turn. For
// instructions, valgrind --tool=callgrind --toggle-collect='*OpenFirstBox*'
// counts the first box alone.

#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#ifdef VORLIK_PROBE_PROGRAM
#include "platform/msgbox.h"
#include "window/vorlik95.h"
#include "window/window_icon.h"
#endif

namespace {

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);  // every thread
  const auto seconds = [](const timeval& tv) {
    return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Closes each modal box once its show has been handled.
class TCloseOnShow final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* box = qobject_cast<QMessageBox*>(watched))
        QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
    return false;
  }
};

// Runs the event loop until the widget's first paint has been handled.
void WaitForFirstPaint(QWidget& painted) {
  class TWatch final : public QObject {
   public:
    bool painted = false;

   protected:
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted = true;
      return false;
    }
  } watch;
  painted.installEventFilter(&watch);
  while (!watch.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  painted.removeEventFilter(&watch);
  QCoreApplication::processEvents();
}

void OpenBox(QWidget* owner) {
#ifdef VORLIK_PROBE_PROGRAM
  plat::MessageBox(owner, "...and the winner is: Player 1 !", "",
                   plat::MB_OK | plat::MB_ICONEXCLAMATION);
#else
  QMessageBox box(owner);
  box.setIcon(QMessageBox::Warning);
  box.setText(QStringLiteral("...and the winner is: Player 1 !"));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
#endif
}

// Its own function, so that callgrind can count it alone.
[[gnu::noinline]] void OpenFirstBox(QWidget* owner) {
  OpenBox(owner);
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc == 2 ? std::atoi(argv[1]) : 0;
  if (count < 1) return 2;
  QApplication app(argc, argv);
#ifdef VORLIK_PROBE_PROGRAM
  app.setWindowIcon(vorlik::ApplicationIcon());
  vorlik::TForm1 window;
  QWidget& painted = window.ClientArea();
#else
  QMainWindow window;
  auto* label = new QLabel(QStringLiteral("TALVO! Vorlik"), &window);
  window.setCentralWidget(label);
  window.resize(632, 455);
  QWidget& painted = *label;
#endif
  window.show();
  WaitForFirstPaint(painted);

  TCloseOnShow closer;
  app.installEventFilter(&closer);
  const double before = CpuSeconds();
  OpenFirstBox(&window);
  const double first = CpuSeconds();
  for (int i = 0; i < count; ++i) OpenBox(&window);
  const double after = CpuSeconds();
  std::printf("%.1f %.1f\n", 1e6 * (first - before), 1e6 * (after - first) / count);
  return 0;
}
