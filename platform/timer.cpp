// SPDX-License-Identifier: MIT
#include "platform/timer.h"

namespace plat {

TTimer::TTimer(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &TTimer::Tick);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Apply();
}

void TTimer::SetInterval(int ms) {
  if (ms == interval_) return;
  interval_ = ms;
  Apply();
}

void TTimer::Apply() {
  if (enabled_ && interval_ > 0)
    timer_.start(interval_);
  else
    timer_.stop();
}

void TTimer::Tick() {
  if (!enabled_) return;
  // A copy, so the handler may replace OnTimer or delete this timer.
  if (std::function<void()> handler = OnTimer) handler();
}

}  // namespace plat
