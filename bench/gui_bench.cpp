// SPDX-License-Identifier: MIT
// The window's drawing, its start-up and the computer's pause, each beside a
// floor measured in the same run; the ratios are printed at the end.
// Offscreen by default; QT_QPA_PLATFORM=xcb (in Xvfb, say) measures the real
// pushes to an X server.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/challenge.h"
#include "core/clock.h"
#include "core/round.h"
#include "core/table.h"
#include "platform/wait.h"
#include "setup/info.h"
#include "setup/newgame.h"
#include "window/vorlik95.h"

extern char** environ;

namespace {

using namespace vorlik;

// The main window with a game of four seats in progress: a call standing and
// both dice face up, so every bitmap of the table is drawn.
struct TWindow {
  TWindow() {
    Table = TTableState{};
    // People only, so nothing moves by itself.
    for (int i = 0; i < kSeats; ++i) {
      Table.Kind[i] = skHuman;
      Table.Name[i] = std::string("Seat ") + char('A' + i);
    }
    form = std::make_unique<TForm1>();
    form->show();
    // Only an exposed window copies its draws to the screen.
    if (!QTest::qWaitForWindowExposed(form.get())) std::abort();
    Table.Running = true;
    StartGame();
    Button1Click();
    CallButtonClick(7);
    Button3MouseDown();
    form->ClientArea().Invalidate();
    form->ClientArea().PaintNow();
  }
  ~TWindow() {
    form.reset();
    Table = TTableState{};
  }
  std::unique_ptr<TForm1> form;
};

// A window of the table's size with an image of its own and no children:
// what the floors fill and push to the screen, so that a floor is that
// operation alone, never a repaint of the buttons over the table.
class TFloorWindow final : public QWidget {
 public:
  TFloorWindow() : image_(640, 480, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.fill(Qt::black);
    resize(632, 435);
    show();
    if (!QTest::qWaitForWindowExposed(this)) std::abort();
  }
  // Fills the rectangles with green and pushes them to the screen at once.
  void FillAndPush(std::initializer_list<QRect> rects) {
    QRegion region;
    {
      QPainter p(&image_);
      for (const QRect& r : rects) {
        p.fillRect(r, QColor(0, 128, 0));
        region += r;
      }
    }
    repaint(region);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    for (const QRect& r : event->region()) p.drawImage(r, image_, r);
  }

 private:
  QImage image_;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
double Min(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}
// The spread of a figure over the rounds of one run.
void Spread(benchmark::State& state, const std::string& name, const std::vector<double>& v) {
  state.counters[name + "_min"] = Min(v);
  state.counters[name + "_median"] = Median(v);
}

// Runs a, then b, batch times each, once per iteration, so that both see the
// same machine: ABAB... The time is a's; "ratio" is a / b per round.
void Interleaved(benchmark::State& state, const std::function<void()>& a,
                 const std::function<void()>& b, int batch) {
  using clock = std::chrono::steady_clock;
  std::vector<double> ratios;
  for (auto _ : state) {
    const auto t0 = clock::now();
    for (int i = 0; i < batch; ++i) a();
    const auto t1 = clock::now();
    for (int i = 0; i < batch; ++i) b();
    const auto t2 = clock::now();
    const double ta = std::chrono::duration<double>(t1 - t0).count();
    const double tb = std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(ta / batch);
    if (tb > 0) ratios.push_back(ta / tb);
  }
  Spread(state, "ratio", ratios);
}
constexpr int kRounds = 30;
constexpr int kBatch = 100;

void BM_FullRepaintVsFloor(benchmark::State& state) {
  TWindow w;
  TFloorWindow floor;
  Interleaved(
      state,
      [&] {
        w.form->ClientArea().Invalidate();
        w.form->ClientArea().PaintNow();
      },
      [&] { floor.FillAndPush({QRect(0, 0, 640, 480)}); }, kBatch);
}
BENCHMARK(BM_FullRepaintVsFloor)->UseManualTime()->Iterations(kRounds);

// DrawTable draws the two dice and the call box with its two texts above;
// its floor fills and pushes those areas. DrawScoreboard draws within its
// one green box.
void BM_DrawTableVsFloor(benchmark::State& state) {
  TWindow w;
  TFloorWindow floor;
  const QRect die0(Table.DieX[0], Table.DieY[0], kDieSize, kDieSize);
  const QRect die1(Table.DieX[1], Table.DieY[1], kDieSize, kDieSize);
  Interleaved(
      state, [&] { w.form->DrawTable(); },
      [&] {
        floor.FillAndPush({die0, die1, QRect(490, 265, 130, 55)});
      },
      kBatch);
}
BENCHMARK(BM_DrawTableVsFloor)->UseManualTime()->Iterations(kRounds);

void BM_DrawScoreboardVsFloor(benchmark::State& state) {
  TWindow w;
  TFloorWindow floor;
  Interleaved(
      state, [&] { w.form->DrawScoreboard(); },
      [&] { floor.FillAndPush({QRect(20, 361, 590, 48)}); }, kBatch);
}
BENCHMARK(BM_DrawScoreboardVsFloor)->UseManualTime()->Iterations(kRounds);

// A drawing step with a full repaint pending all along, as during a chain of
// computer turns (nothing runs the event loop here), beside the same step
// without: two windows, one of each.
void PendingVsNot(benchmark::State& state, void (TForm1::*step)()) {
  // Made first: a window's creation resets the dice, which TWindow then deals.
  auto other = std::make_unique<TForm1>();
  other->show();
  if (!QTest::qWaitForWindowExposed(other.get())) std::abort();
  TWindow pending;
  other->ClientArea().Invalidate();
  other->ClientArea().PaintNow();
  pending.form->ClientArea().Invalidate();
  Interleaved(
      state, [&] { (pending.form.get()->*step)(); }, [&] { (other.get()->*step)(); }, kBatch);
  if (!pending.form->ClientArea().PaintPending() || other->ClientArea().PaintPending())
    state.SkipWithError("repaint state changed");
}
void BM_DrawTablePendingVsNot(benchmark::State& state) {
  PendingVsNot(state, &TForm1::DrawTable);
}
void BM_DrawScoreboardPendingVsNot(benchmark::State& state) {
  PendingVsNot(state, &TForm1::DrawScoreboard);
}
BENCHMARK(BM_DrawTablePendingVsNot)->UseManualTime()->Iterations(kRounds);
BENCHMARK(BM_DrawScoreboardPendingVsNot)->UseManualTime()->Iterations(kRounds);

// Runs a probe to its end with its standard output read back; wall seconds
// from the spawn to its exit, or a negative number if it failed.
double RunProbe(const char* path, const char* arg, std::string& out) {
  char* argv[] = {const_cast<char*>(path), const_cast<char*>(arg), nullptr};
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  // Qt's start-up notes would clutter the table.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto t0 = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  out.clear();
  char buf[64];
  for (ssize_t n; rc == 0 && (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
    out.append(buf, static_cast<std::size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  if (rc == 0) waitpid(pid, &status, 0);
  const auto t1 = std::chrono::steady_clock::now();
  if (rc != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) return -1;
  return std::chrono::duration<double>(t1 - t0).count();
}

// One start of a start-up probe: seconds from the spawn to its first
// completed paint, as the probe tells it on the same monotonic clock, and to
// its exit after the close it sends at that paint; its peak resident KiB at
// the paint.
struct TStartUp {
  double ToPaint = -1;
  double ToExit = -1;
  double PeakKiB = 0;
};
TStartUp StartUp(const char* probe) {
  timespec spawned{};
  clock_gettime(CLOCK_MONOTONIC, &spawned);
  std::string out;
  TStartUp result;
  const double toExit = RunProbe(probe, nullptr, out);
  char* rest = nullptr;
  const long peak = std::strtol(out.c_str(), &rest, 10);
  const long long painted = std::strtoll(rest, nullptr, 10);
  const long long start = static_cast<long long>(spawned.tv_sec) * 1000000000LL + spawned.tv_nsec;
  if (toExit <= 0 || peak <= 0 || painted <= start) return result;
  result.ToPaint = static_cast<double>(painted - start) / 1e9;
  result.ToExit = toExit;
  result.PeakKiB = static_cast<double>(peak);
  return result;
}

// Start-up of the game and of a bare program of Qt alone with the same
// windows, in turn: the ratios of their wall times to the first completed
// paint and to the exit after a close sent at that paint, and the difference
// of their peak resident sizes (MiB), each per pair. Which of the two starts
// first changes from pair to pair, so neither always follows the other.
void BM_StartUpVsBare(benchmark::State& state) {
  std::vector<double> toPaint, toExit, extraMiB;
  bool bareFirst = true;
  for (auto _ : state) {
    TStartUp bare, game;
    if (bareFirst) {
      bare = StartUp(VORLIK_STARTUP_PROBE_BARE);
      game = StartUp(VORLIK_STARTUP_PROBE);
    } else {
      game = StartUp(VORLIK_STARTUP_PROBE);
      bare = StartUp(VORLIK_STARTUP_PROBE_BARE);
    }
    bareFirst = !bareFirst;
    if (bare.ToPaint <= 0 || game.ToPaint <= 0) {
      state.SkipWithError("the probe failed");
      return;
    }
    state.SetIterationTime(game.ToPaint);
    toPaint.push_back(game.ToPaint / bare.ToPaint);
    toExit.push_back(game.ToExit / bare.ToExit);
    extraMiB.push_back((game.PeakKiB - bare.PeakKiB) / 1024.0);
  }
  Spread(state, "ratio", toPaint);
  Spread(state, "exit_ratio", toExit);
  Spread(state, "extra_MiB", extraMiB);
}
BENCHMARK(BM_StartUpVsBare)->UseManualTime()->Iterations(60)->Unit(benchmark::kMillisecond);

// A warning box of the program's beside a bare QMessageBox with its icon,
// each over a main window in a process of its own: the CPU (every thread)
// the first box costs beyond the bare one's first, and one of the ten that
// follow beyond one of the bare ten, in ms, per pair. The first box is the
// one a game shows: its winner.
void BM_MessageBoxVsBare(benchmark::State& state) {
  std::vector<double> firstMs, extraMs, ratios;
  for (auto _ : state) {
    std::string bareOut, gameOut;
    if (RunProbe(VORLIK_MSGBOX_PROBE_BARE, "10", bareOut) <= 0 ||
        RunProbe(VORLIK_MSGBOX_PROBE, "10", gameOut) <= 0) {
      state.SkipWithError("the probe failed");
      return;
    }
    char* bareRest = nullptr;
    char* gameRest = nullptr;
    const double bareFirstUs = std::strtod(bareOut.c_str(), &bareRest);
    const double gameFirstUs = std::strtod(gameOut.c_str(), &gameRest);
    const double bareUs = std::strtod(bareRest, nullptr);
    const double gameUs = std::strtod(gameRest, nullptr);
    state.SetIterationTime(gameUs / 1e6);
    firstMs.push_back((gameFirstUs - bareFirstUs) / 1000.0);
    extraMs.push_back((gameUs - bareUs) / 1000.0);
    if (bareUs > 0) ratios.push_back(gameUs / bareUs);
  }
  Spread(state, "first_extra_ms", firstMs);
  Spread(state, "extra_ms", extraMs);
  Spread(state, "ratio", ratios);
}
BENCHMARK(BM_MessageBoxVsBare)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The clock the program installs: naps that keep the window alive.
class TWaitingClock final : public TClock {
 public:
  std::int64_t NowSeconds() override { return SystemSeconds(); }
  void Nap() override { plat::Wait(std::chrono::milliseconds(MillisecondsToNextSecond())); }
};

// The computer's two-second pause on that clock, with the window up: CPU time
// of the whole process, Qt's own threads included, over wall time.
void BM_PauseCpu(benchmark::State& state) {
  TWindow w;
  TWaitingClock clock;
  SetClock(&clock);
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    Table.Delay = 2;
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    const auto t0 = std::chrono::steady_clock::now();
    Pause();
    const auto t1 = std::chrono::steady_clock::now();
    getrusage(RUSAGE_SELF, &after);
    const auto seconds = [](const timeval& tv) {
      return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6;
    };
    cpu += seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
           seconds(before.ru_stime);
    wall += std::chrono::duration<double>(t1 - t0).count();
  }
  SetClock(nullptr);
  state.counters["cpu_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
}
BENCHMARK(BM_PauseCpu)->Iterations(3)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration and counters for the summary.
class TSummary final : public benchmark::ConsoleReporter {
 public:
  TSummary() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      // By function name: "BM_X/iterations:20/manual_time" is "BM_X".
      const std::string base = run.run_name.function_name;
      for (const auto& [name, counter] : run.counters) counters_[base + "/" + name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Print() const {
    std::printf("\nSummary (one run, platform %s; min / median over the pairs):\n",
                QGuiApplication::platformName().toUtf8().constData());
    Line("full repaint / one fill and its push", "BM_FullRepaintVsFloor", "ratio", "x");
    Line("DrawTable / its floor", "BM_DrawTableVsFloor", "ratio", "x");
    Line("DrawTable, repaint pending / without", "BM_DrawTablePendingVsNot", "ratio", "x");
    Line("DrawScoreboard / its floor", "BM_DrawScoreboardVsFloor", "ratio", "x");
    Line("DrawScoreboard, repaint pending / without", "BM_DrawScoreboardPendingVsNot", "ratio",
         "x");
    Line("start-up to first paint / bare program", "BM_StartUpVsBare", "ratio", "x");
    Line("start-up to exit after close / bare program", "BM_StartUpVsBare", "exit_ratio", "x");
    Line("peak memory - bare program", "BM_StartUpVsBare", "extra_MiB", " MiB");
    Line("first message box CPU - bare QMessageBox's", "BM_MessageBoxVsBare", "first_extra_ms",
         " ms");
    Line("message box CPU - bare QMessageBox", "BM_MessageBoxVsBare", "extra_ms", " ms");
    Line("message box CPU / bare QMessageBox", "BM_MessageBoxVsBare", "ratio", "x");
    if (counters_.count("BM_PauseCpu/cpu_percent"))
      std::printf("  %-44s %.4f %% of one core\n", "CPU during a 2 s pause (all threads)",
                  Counter("BM_PauseCpu/cpu_percent"));
  }

 private:
  void Line(const char* label, const std::string& bench, const std::string& figure,
            const char* unit) const {
    const std::string key = bench + "/" + figure;
    if (!counters_.count(key + "_min")) return;
    std::printf("  %-44s %.2f%s / %.2f%s\n", label, Counter(key + "_min"), unit,
                Counter(key + "_median"), unit);
  }
  double Counter(const std::string& key) const {
    const auto it = counters_.find(key);
    return it == counters_.end() ? 0 : it->second;
  }
  std::map<std::string, double> counters_;
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The window reads its pause from the settings: never the user's.
  QTemporaryDir settings;
  if (!settings.isValid()) return 1;
  setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TSummary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  summary.Print();
  benchmark::Shutdown();
  return 0;
}
