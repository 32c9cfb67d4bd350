// SPDX-License-Identifier: MIT
#include "window/ending.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#define VORLIK_XCB_EVENTS 1
#endif

namespace vorlik {

namespace {

// The handler's only act: one byte, the signal's number, into a pipe that the
// event loop watches. write() is safe in a handler; errno is left as found.
int endPipe[2] = {-1, -1};

extern "C" void OnEndSignal(int signal) {
  const int saved = errno;
  const char number = static_cast<char>(signal);
  // A full pipe already holds an end that is on its way.
  [[maybe_unused]] const ssize_t written = write(endPipe[1], &number, 1);
  errno = saved;
}

// Stores, then leaves at once: the caller of a pause or of a message box must
// not go on playing after the end.
[[noreturn]] void End(void (*store)()) {
  store();
  std::fflush(nullptr);
  std::_Exit(0);
}

#ifdef VORLIK_XCB_EVENTS
// Sees the X server's word that the window is gone. The program destroys its
// own window only once it is hidden, so a shown window destroyed was someone
// else's doing.
class TDestroyWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  TDestroyWatch(QWidget& window, void (*store)())
      : QObject(&window), window_(window), store_(store) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~TDestroyWatch() override {
    if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
  }
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != QByteArrayLiteral("xcb_generic_event_t")) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client rather than the server.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (window_.isVisible() && window_.internalWinId() == destroyed->window) End(store_);
    return false;
  }

 private:
  QWidget& window_;
  void (*store_)();
};
#endif

}  // namespace

void EndAsACloseDoes(QWidget& window, void (*store)()) {
  if (pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    auto* notifier = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [store] { End(store); });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  }
  // Without a pipe the signals keep their default: the program ends unsaved.
#ifdef VORLIK_XCB_EVENTS
  new TDestroyWatch(window, store);
#endif
}

}  // namespace vorlik
