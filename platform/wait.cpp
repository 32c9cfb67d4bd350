// SPDX-License-Identifier: MIT
#include "platform/wait.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace plat {

namespace {

using Steady = std::chrono::steady_clock;
using namespace std::chrono_literals;

int depth = 0;

struct TLater {
  QPointer<QObject> Context;
  std::function<void()> Fn;
};
std::vector<TLater> later;

// Wakes the event dispatcher at a deadline. Timers are held back during a
// wait, so the wake-up comes through a file descriptor instead.
class TAlarm {
 public:
  explicit TAlarm(Steady::time_point deadline)
      : fd_(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
    if (fd_ < 0) return;
    // steady_clock is CLOCK_MONOTONIC.
    const auto since = deadline.time_since_epoch();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since);
    itimerspec at{};
    at.it_value.tv_sec = static_cast<time_t>(secs.count());
    at.it_value.tv_nsec = static_cast<long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(since - secs).count());
    if (at.it_value.tv_sec == 0 && at.it_value.tv_nsec == 0) at.it_value.tv_nsec = 1;
    if (timerfd_settime(fd_, TFD_TIMER_ABSTIME, &at, nullptr) != 0) {
      close(fd_);
      fd_ = -1;
      return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [fd = fd_] {
      std::uint64_t expirations = 0;
      // Drained, or the descriptor would stay readable and the loop spin.
      [[maybe_unused]] const ssize_t n = read(fd, &expirations, sizeof expirations);
    });
  }
  ~TAlarm() {
    notifier_.reset();
    if (fd_ >= 0) close(fd_);
  }
  TAlarm(const TAlarm&) = delete;
  TAlarm& operator=(const TAlarm&) = delete;

  bool Armed() const { return fd_ >= 0; }

 private:
  int fd_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

// Counts the events the application delivers while it exists.
class TDeliveries final : public QObject {
 public:
  TDeliveries() { QCoreApplication::instance()->installEventFilter(this); }
  ~TDeliveries() override { QCoreApplication::instance()->removeEventFilter(this); }
  TDeliveries(const TDeliveries&) = delete;
  TDeliveries& operator=(const TDeliveries&) = delete;

  int Count() const { return count_; }

 protected:
  bool eventFilter(QObject*, QEvent*) override {
    ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

void RunLater() {
  std::vector<TLater> due;
  due.swap(later);
  for (TLater& l : due)
    if (l.Context) l.Fn();
}

}  // namespace

void Wait(std::chrono::milliseconds span) {
  const Steady::time_point deadline = Steady::now() + span;
  if (span <= 0ms) return;
  if (!QCoreApplication::instance()) {
    std::this_thread::sleep_until(deadline);
    return;
  }
  ++depth;
  {
    const TAlarm alarm(deadline);
    // Input (close requests among it) and timers stay queued; the window
    // system's own traffic, pings and exposes, is handled.
    QEventLoop::ProcessEventsFlags flags =
        QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
    if (alarm.Armed()) flags |= QEventLoop::WaitForMoreEvents;
    TDeliveries delivered;
    int idle = 0;
    for (Steady::time_point now = Steady::now(); now < deadline; now = Steady::now()) {
      const int before = delivered.Count();
      QCoreApplication::processEvents(flags);
      // Each event is handled as it comes, however fast they follow each
      // other: a read over the accessibility bus is answered as at rest. Only
      // a dispatcher that returns without handling anything (one that cannot
      // block, or a source kept ready by the input held back) would spin:
      // after a few such returns in a row, it sleeps a little.
      idle = delivered.Count() == before ? idle + 1 : 0;
      if (idle > 3) std::this_thread::sleep_until(std::min(deadline, Steady::now() + 2ms));
    }
  }
  --depth;
  if (depth == 0) RunLater();
}

bool Waiting() {
  return depth > 0;
}

void AfterWait(QObject* context, std::function<void()> fn) {
  if (depth == 0) {
    if (context) fn();
    return;
  }
  later.push_back({context, std::move(fn)});
}

}  // namespace plat
