// SPDX-License-Identifier: MIT
// Opens warning boxes one after the other, each closed as soon as it is shown,
// and prints the CPU time of the whole process per box in microseconds.
//   msgbox_probe N        the program's box (plat::MessageBox), with the
//                         program's resources and window icon linked in
//   msgbox_probe_bare N   a plain QMessageBox with its warning icon, in a
//                         program of Qt alone
// Built twice from this file; gui_bench starts the two in turn.

#include <sys/resource.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#ifdef VORLIK_PROBE_PROGRAM
#include "platform/msgbox.h"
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

void OpenBox() {
#ifdef VORLIK_PROBE_PROGRAM
  plat::MessageBox(nullptr, "...and the winner is: Player 1 !", "",
                   plat::MB_OK | plat::MB_ICONEXCLAMATION);
#else
  QMessageBox box;
  box.setIcon(QMessageBox::Warning);
  box.setText(QStringLiteral("...and the winner is: Player 1 !"));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc == 2 ? std::atoi(argv[1]) : 0;
  if (count < 1) return 2;
  QApplication app(argc, argv);
#ifdef VORLIK_PROBE_PROGRAM
  app.setWindowIcon(vorlik::ApplicationIcon());
#endif
  TCloseOnShow closer;
  app.installEventFilter(&closer);
  // The first box loads the style's and the platform's parts once.
  OpenBox();
  const double before = CpuSeconds();
  for (int i = 0; i < count; ++i) OpenBox();
  std::printf("%.1f\n", 1e6 * (CpuSeconds() - before) / count);
  return 0;
}
