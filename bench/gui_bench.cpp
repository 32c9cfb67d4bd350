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
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// The floor: one fill of the whole canvas, which reaches the screen at once.
void BM_FloorFillAndCopy(benchmark::State& state) {
  TWindow w;
  plat::TCanvas& canvas = w.form->Canvas();
  for (auto _ : state) {
    canvas.Brush.Color = plat::clGreen;
    canvas.FillRect({0, 0, 640, 480});
  }
}
BENCHMARK(BM_FloorFillAndCopy);

void BM_FullRepaint(benchmark::State& state) {
  TWindow w;
  for (auto _ : state) {
    w.form->ClientArea().Invalidate();
    w.form->ClientArea().PaintNow();
  }
}
BENCHMARK(BM_FullRepaint);

// A drawing step with no repaint pending, or with one pending all along, as
// during a chain of computer turns (nothing runs the event loop here).
void DrawStep(benchmark::State& state, void (TForm1::*step)(), bool pending) {
  TWindow w;
  if (pending) w.form->ClientArea().Invalidate();
  for (auto _ : state) (w.form.get()->*step)();
  if (w.form->ClientArea().PaintPending() != pending) state.SkipWithError("repaint state changed");
}
void BM_DrawTable(benchmark::State& state) {
  DrawStep(state, &TForm1::DrawTable, false);
}
void BM_DrawTablePending(benchmark::State& state) {
  DrawStep(state, &TForm1::DrawTable, true);
}
void BM_DrawScoreboard(benchmark::State& state) {
  DrawStep(state, &TForm1::DrawScoreboard, false);
}
void BM_DrawScoreboardPending(benchmark::State& state) {
  DrawStep(state, &TForm1::DrawScoreboard, true);
}
// A shared host slows single runs now and then: each figure is the median of five.
BENCHMARK(BM_DrawTable)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawTablePending)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawScoreboard)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawScoreboardPending)->Repetitions(5)->ReportAggregatesOnly(true);

// Floors of the same shape: the areas the step draws, filled and pushed to
// the screen once. DrawTable draws the two dice and the call box with its two
// texts above; DrawScoreboard draws within its one green box.
void BM_FloorTable(benchmark::State& state) {
  TWindow w;
  plat::TCanvas& canvas = w.form->Canvas();
  for (auto _ : state) {
    const plat::TClientArea::TDrawStep once(w.form->ClientArea());
    canvas.Brush.Color = plat::clGreen;
    for (int i = 0; i < 2; ++i)
      canvas.FillRect({Table.DieX[i], Table.DieY[i], Table.DieX[i] + 50, Table.DieY[i] + 50});
    canvas.FillRect({490, 265, 620, 320});
  }
}
void BM_FloorScoreboard(benchmark::State& state) {
  TWindow w;
  plat::TCanvas& canvas = w.form->Canvas();
  for (auto _ : state) {
    canvas.Brush.Color = plat::clGreen;
    canvas.FillRect({20, 361, 610, 409});
  }
}
BENCHMARK(BM_FloorTable)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FloorScoreboard)->Repetitions(5)->ReportAggregatesOnly(true);

// One start of the probe to its first completed paint: wall time, and the
// peak resident size the probe reports as a counter.
void StartUp(benchmark::State& state, const char* mode) {
  double peakKiB = 0;
  std::vector<double> times;
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(VORLIK_STARTUP_PROBE), const_cast<char*>(mode), nullptr};
    int out[2];
    if (pipe(out) != 0) {
      state.SkipWithError("pipe");
      return;
    }
    // Qt's start-up notes would clutter the table.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buf[64];
    for (ssize_t n; rc == 0 && (n = read(out[0], buf, sizeof buf)) > 0;)
      text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (rc == 0) waitpid(pid, &status, 0);
    const auto t1 = std::chrono::steady_clock::now();
    if (rc != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
      state.SkipWithError("the probe failed");
      return;
    }
    times.push_back(std::chrono::duration<double>(t1 - t0).count());
    state.SetIterationTime(times.back());
    peakKiB += std::strtod(text.c_str(), nullptr);
  }
  state.counters["peak_MiB"] =
      benchmark::Counter(peakKiB / 1024.0, benchmark::Counter::kAvgIterations);
  // The median shrugs off the odd start slowed by other work on the machine.
  std::sort(times.begin(), times.end());
  if (!times.empty()) state.counters["median_ms"] = 1000 * times[times.size() / 2];
}
void BM_StartUpBareWindow(benchmark::State& state) {
  StartUp(state, "bare");
}
void BM_StartUpVorlik(benchmark::State& state) {
  StartUp(state, "vorlik");
}
BENCHMARK(BM_StartUpBareWindow)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUpVorlik)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The clock the program installs: naps that keep the window alive.
class TWaitingClock final : public TClock {
 public:
  std::int64_t NowSeconds() override { return SystemSeconds(); }
  void Nap() override { plat::Wait(std::chrono::milliseconds(MillisecondsToNextSecond())); }
};

// The computer's two-second pause on that clock, with the window up: CPU time
// of this thread over wall time.
void BM_PauseCpu(benchmark::State& state) {
  TWindow w;
  TWaitingClock clock;
  SetClock(&clock);
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    Table.Delay = 2;
    rusage before{}, after{};
    getrusage(RUSAGE_THREAD, &before);
    const auto t0 = std::chrono::steady_clock::now();
    Pause();
    const auto t1 = std::chrono::steady_clock::now();
    getrusage(RUSAGE_THREAD, &after);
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
      // A repeated benchmark counts by its median.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
      // By function name: "BM_X/iterations:20/manual_time" and "BM_X_median" are "BM_X".
      const std::string base = run.run_name.function_name;
      times_[base] = run.GetAdjustedRealTime();
      for (const auto& [name, counter] : run.counters) counters_[base + "/" + name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Print() const {
    std::printf("\nSummary (one run, platform %s):\n",
                QGuiApplication::platformName().toUtf8().constData());
    Ratio("full repaint / floor", "BM_FullRepaint", "BM_FloorFillAndCopy");
    Ratio("DrawTable / its floor", "BM_DrawTable", "BM_FloorTable");
    Ratio("DrawTable, repaint pending / without", "BM_DrawTablePending", "BM_DrawTable");
    Ratio("DrawScoreboard / its floor", "BM_DrawScoreboard", "BM_FloorScoreboard");
    Ratio("DrawScoreboard, repaint pending / without", "BM_DrawScoreboardPending",
          "BM_DrawScoreboard");
    const double gameMs = Counter("BM_StartUpVorlik/median_ms");
    const double bareMs = Counter("BM_StartUpBareWindow/median_ms");
    if (gameMs > 0 && bareMs > 0)
      std::printf("  %-40s %.2fx (median %.1f vs %.1f ms)\n", "start-up to first paint / bare",
                  gameMs / bareMs, gameMs, bareMs);
    const double game = Counter("BM_StartUpVorlik/peak_MiB");
    const double bare = Counter("BM_StartUpBareWindow/peak_MiB");
    if (game > 0 && bare > 0)
      std::printf("  %-40s %+.2f MiB (%.1f vs %.1f MiB)\n", "peak memory - bare window",
                  game - bare, game, bare);
    if (counters_.count("BM_PauseCpu/cpu_percent"))
      std::printf("  %-40s %.4f %% of one core\n", "CPU during a 2 s pause",
                  Counter("BM_PauseCpu/cpu_percent"));
  }

 private:
  void Ratio(const char* label, const std::string& a, const std::string& b) const {
    const auto ia = times_.find(a), ib = times_.find(b);
    if (ia == times_.end() || ib == times_.end() || ib->second <= 0) return;
    std::printf("  %-40s %.2fx\n", label, ia->second / ib->second);
  }
  double Counter(const std::string& key) const {
    const auto it = counters_.find(key);
    return it == counters_.end() ? 0 : it->second;
  }
  std::map<std::string, double> times_;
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
