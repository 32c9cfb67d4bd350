// SPDX-License-Identifier: MIT
#pragma once
// A repeating timer that calls OnTimer every Interval milliseconds while enabled.

#include <QTimer>
#include <functional>

namespace plat {

class TTimer : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(QObject* parent = nullptr);

  bool Enabled() const { return enabled_; }
  // Enabling a running timer changes nothing; its interval is not restarted.
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  // A new interval restarts a running timer. An interval of 0 or less never fires.
  void SetInterval(int ms);

  std::function<void()> OnTimer;

  // Fires one tick now, as the timer would: calls OnTimer only if enabled.
  void Tick();

 private:
  void Apply();

  QTimer timer_{this};
  bool enabled_ = false;
  int interval_ = 1000;
};

}  // namespace plat
