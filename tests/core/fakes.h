// SPDX-License-Identifier: MIT
#pragma once
// The core's own stand-ins (a stepping clock, a recording window) beside the
// shared random source, and the fixture that installs them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/fake_seams.h"
#include "core/calls.h"
#include "core/clock.h"
#include "core/table.h"
#include "core/window_ops.h"

namespace vorlik::test {

// Thrown from a seam to stop a game that has gone wrong, rather than let it
// run on for ever.
struct TGameBroken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A clock that moves one second every naps_per_second naps and never sleeps.
class TStepClock final : public TClock {
 public:
  std::int64_t NowSeconds() override {
    if (onNow) onNow();
    return now;
  }
  void Nap() override {
    ++naps;
    if (naps % napsPerSecond == 0) ++now;
  }
  // The steady clock stands still, so a pause ends by the scripted seconds
  // alone, however slowly the test runs.
  std::int64_t SteadyMilliseconds() override { return 0; }
  std::int64_t now = 1000;
  std::int64_t start = 1000;
  int napsPerSecond = 1;
  int naps = 0;
  std::int64_t Paused() const { return now - start; }
  void Set(std::int64_t t) { now = start = t; }
  // Runs on every reading; a pause starts with one.
  std::function<void()> onNow;
};

// Records every window call as a line and keeps the enabled state of the buttons.
class TRecordingWindow final : public TWindowOps {
 public:
  enum : char { kOn = '+', kOff = '.', kUnset = '?' };

  void SetButtonEnabled(int button, bool enabled) override {
    if (button < 1 || button > kButtonCount) {
      ADD_FAILURE() << "no button " << button;
    } else {
      state_[button] = enabled ? kOn : kOff;
    }
    Record((enabled ? "enable " : "disable ") + std::to_string(button));
  }
  void DrawTable() override { Record("DrawTable"); }
  void DrawScoreboard() override { Record("DrawScoreboard"); }
  void FillGreen(int left, int top, int right, int bottom) override {
    Record("FillGreen " + std::to_string(left) + "," + std::to_string(top) + "," +
           std::to_string(right) + "," + std::to_string(bottom));
  }
  void InvalidateWindow() override { Record("Invalidate"); }
  void StartChallengeMessage(bool liar, int seat) override {
    Record(std::string(liar ? "Challenge liar " : "Challenge honest ") + std::to_string(seat));
  }
  void ShowWarning(const std::string& text) override { Record("Warning " + text); }

  // Buttons 1..3, a space, then the calls of ranks 1..21.
  std::string State() const {
    return std::string(state_ + 1, 3) + " " + std::string(state_ + 4, 21);
  }
  bool On(int button) const { return state_[button] == kOn; }
  // The buttons as some earlier game, or the window itself, left them.
  void SetAll(char c) {
    for (int b = 1; b <= kButtonCount; ++b) state_[b] = c;
  }
  int Count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : log) n += l == line ? 1 : 0;
    return n;
  }
  int CountPrefix(const std::string& prefix) const {
    int n = 0;
    for (const std::string& l : log) n += l.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }

  std::vector<std::string> log;
  bool keepLog = true;
  // Runs after each call is recorded; tests look at the table from here.
  std::function<void(const std::string&)> onCall;

 private:
  void Record(const std::string& line) {
    if (keepLog) log.push_back(line);
    if (onCall) onCall(line);
  }
  char state_[kButtonCount + 1] = {kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset,
                                   kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset,
                                   kUnset, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset,
                                   kUnset, kUnset, kUnset, kUnset};
};

// Expected button state in the form of TRecordingWindow::State(): calls of
// ranks firstCall..21 on, the rest off; firstCall 22 means no call is on.
inline std::string Buttons(bool throwOn, bool liarOn, bool showOn, int firstCall) {
  std::string s;
  s += throwOn ? '+' : '.';
  s += liarOn ? '+' : '.';
  s += showOn ? '+' : '.';
  s += ' ';
  for (int r = 1; r <= 21; ++r) s += r >= firstCall ? '+' : '.';
  return s;
}
inline constexpr int kNoCalls = 22;

// The values one throw draws: the two dice, then die 0's place (20, 10) and
// die 1's place (120, 10), which is clear of it at the first try.
inline std::vector<std::uint32_t> ThrowOf(int a, int b) {
  return {static_cast<std::uint32_t>(a - 1), static_cast<std::uint32_t>(b - 1), 0, 0, 100, 0};
}
inline constexpr int kThrowDraws = 6;

inline std::vector<std::uint32_t> Concat(std::initializer_list<std::vector<std::uint32_t>> parts) {
  std::vector<std::uint32_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Table = TTableState{};
    SetRandomSource(&random);
    SetClock(&clock);
    SetWindowOps(&window);
  }
  void TearDown() override {
    SetRandomSource(nullptr);
    SetClock(nullptr);
    SetWindowOps(nullptr);
    Table = TTableState{};
  }

  // Seats as given, named A..D, a game already set up by the new-game dialog.
  void Seats(std::initializer_list<TSeatKind> kinds) {
    int i = 0;
    for (TSeatKind k : kinds) {
      Table.Kind[i] = k;
      Table.Name[i] = std::string(1, static_cast<char>('A' + i));
      ++i;
    }
    Table.Running = true;
  }

  TScriptedRandom random;
  TStepClock clock;
  TRecordingWindow window;
};

}  // namespace vorlik::test
