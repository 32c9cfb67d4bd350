// SPDX-License-Identifier: MIT
// How well the strong computer plays: whole games through the core, with a
// clock that never waits and a window that only counts.
//
//   strength [--games N] [--seed S]
//
// Prints, per line, the share of games won with its 95 % interval: the strong
// computer against the standard one (two seats, and one of four), and four
// fixed players against the strong computer (and, for scale, against the
// standard one). Then how each computer plays: challenges per turn, the
// share of right challenges, bluffs per call, rounds and turns per game.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/calls.h"
#include "core/challenge.h"
#include "core/clock.h"
#include "core/round.h"
#include "core/strong.h"
#include "core/table.h"
#include "core/window_ops.h"
#include "core_policy.h"
#include "instant_clock.h"
#include "solver.h"

namespace {

using namespace vorlik;
using bench::TInstantClock;

struct TManner {
  long turns = 0, challenges = 0, right = 0, calls = 0, thrownCalls = 0, bluffs = 0;
  void Add(const TManner& o) {
    turns += o.turns;
    challenges += o.challenges;
    right += o.right;
    calls += o.calls;
    thrownCalls += o.thrownCalls;
    bluffs += o.bluffs;
  }
};

int NextLive(int seat) {
  for (int step = 1; step <= kSeats; ++step) {
    const int s = (seat + step) % kSeats;
    if (IsLive(s)) return s;
  }
  return seat;
}
int PreviousLive(int seat) {
  for (int step = 1; step <= kSeats; ++step) {
    const int s = (seat + kSeats - step) % kSeats;
    if (IsLive(s)) return s;
  }
  return seat;
}

// Learns each seat's calls and challenges from what the core draws: only
// ScatterDice fills green (a throw by Current), only FinishCall draws the
// scoreboard (a call by the seat before Current).
class TCountingWindow final : public TWindowOps {
 public:
  void SetButtonEnabled(int, bool) override {}
  void DrawTable() override {}
  void DrawScoreboard() override {
    const int caller = PreviousLive(Table.Current);
    TManner& m = seat[caller];
    ++m.turns;
    ++m.calls;
    if (thrower == caller) {
      ++m.thrownCalls;
      if (RankOfThrow() < Table.CallRank) ++m.bluffs;
    }
    thrower = -1;
  }
  void FillGreen(int, int, int, int) override { thrower = Table.Current; }
  void InvalidateWindow() override {}
  void StartChallengeMessage(bool liar, int s) override {
    const int challenger = liar ? NextLive(s) : s;
    ++seat[challenger].turns;
    ++seat[challenger].challenges;
    seat[challenger].right += liar ? 1 : 0;
    ++rounds;
    thrower = -1;
  }
  void ShowWarning(const std::string&) override {}
  void ShowWinner(const std::string&) override {}

  TManner seat[kSeats];
  long rounds = 0;
  int thrower = -1;
};

enum TPlayer { kStandard, kStrong, kBluffer, kNeverDoubts, kAlwaysDoubts, kBestResponse };

const char* NameOf(TPlayer p) {
  switch (p) {
    case kStandard:
      return "standard computer";
    case kStrong:
      return "strong computer";
    case kBluffer:
      return "bluffer raising by three";
    case kNeverDoubts:
      return "never challenges";
    case kAlwaysDoubts:
      return "always challenges";
    case kBestResponse:
      return "exact best response";
  }
  return "?";
}

// The fixed players sit in person seats; the loop below plays their turns.
struct TFixedPlayer {
  TPlayer kind = kStandard;
  const solver::TBestResponse* best = nullptr;
  int beaten = 0;  // the standing call this seat last called over, this round

  void Turn() {
    const int c = Table.CallRank;
    if (c == 0) beaten = 0;
    auto throwAndCall = [&](auto pick) {
      Button1Click();
      const int t = RankOfThrow();
      beaten = c;
      CallButtonClick(pick(t));
    };
    switch (kind) {
      case kBluffer:
        if (c == kTopRank) return Button2Click();
        return throwAndCall([&](int t) { return std::min(kTopRank, std::max(t, c + 3)); });
      case kNeverDoubts:
        if (c == kTopRank) return Button2Click();
        return throwAndCall([&](int t) { return t > c ? t : c + 1; });
      case kAlwaysDoubts:
        if (c > 0) return Button2Click();
        return throwAndCall([&](int t) { return t; });
      case kBestResponse: {
        if (c == 0) return throwAndCall([&](int t) { return best->Call(0, t); });
        // The other seat called c over b, having stood at (a, b); b = 0 means
        // it opened the round.
        const int b = CallBeforeLast();
        const int a = b == 0 ? 0 : beaten;
        const int act = best->Act(a, b, c);
        if (act < 0) return Button2Click();
        if (act == 0) return throwAndCall([&](int t) { return best->Call(c, t); });
        beaten = c;
        return CallButtonClick(act);  // raised without throwing
      }
      default:
        std::fprintf(stderr, "not a fixed player\n");
        std::exit(1);
    }
  }
};

struct TResult {
  long games = 0, wins = 0;  // for the player at index 0 of the line
  TManner manner[2];         // by player of the line: index 0, and the others
  long rounds = 0, turns = 0;
};

// Plays games with players[0] at seat (game mod seats) and the others around it.
TResult Play(const TPlayer* players, int seats, long games, const solver::TBestResponse* best) {
  TResult res;
  TCountingWindow window;
  SetWindowOps(&window);
  for (long g = 0; g < games; ++g) {
    Table = TTableState{};
    unsigned strongMask = 0;
    TFixedPlayer fixed[kSeats];
    int first = static_cast<int>(g % seats);
    int who[kSeats];
    for (int i = 0; i < seats; ++i) {
      const int s = (first + i) % seats;
      who[s] = i;
      const TPlayer p = players[i];
      Table.Kind[s] = p == kStandard || p == kStrong ? skCpu : skHuman;
      if (p == kStrong) strongMask |= 1u << s;
      fixed[s].kind = p;
      fixed[s].best = best;
      Table.Name[s] = std::to_string(s);
    }
    SetStrongSeats(strongMask);
    for (TManner& m : window.seat) m = TManner{};
    Table.Running = true;
    StartGame();
    while (Table.Running) fixed[Table.Current].Turn();
    ++res.games;
    res.wins += Table.Points[first] > 0 ? 1 : 0;
    for (int s = 0; s < seats; ++s) {
      res.manner[who[s] == 0 ? 0 : 1].Add(window.seat[s]);
      res.turns += window.seat[s].turns;
    }
  }
  res.rounds = window.rounds;
  SetWindowOps(nullptr);
  SetStrongSeats(0);
  return res;
}

void PrintShare(const char* what, long wins, long games) {
  const double p = static_cast<double>(wins) / static_cast<double>(games);
  const double half = 1.96 * std::sqrt(p * (1 - p) / static_cast<double>(games));
  std::printf("%-58s %.4f ± %.4f  (%ld games)\n", what, p, half, games);
}

void PrintManner(const char* what, const TManner& m, long rounds, long turns, long games) {
  auto ratio = [](long a, long b) {
    return b ? static_cast<double>(a) / static_cast<double>(b) : 0.0;
  };
  std::printf("%-34s %9.3f %9.3f %9.3f %9.2f %9.2f\n", what, ratio(m.challenges, m.turns),
              ratio(m.right, m.challenges), ratio(m.bluffs, m.thrownCalls), ratio(rounds, games),
              ratio(turns, games));
}

}  // namespace

int main(int argc, char** argv) {
  long games = 400000;
  std::int64_t seed = 20261224;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--games") && i + 1 < argc) {
      games = std::atol(argv[++i]);
    } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
      seed = std::atoll(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: strength [--games N] [--seed S]\n");
      return 2;
    }
  }
  TInstantClock clock(seed);
  SetClock(&clock);
  SetRandomSource(nullptr);
  SeedRandom();

  const solver::TBestResponse bestVsStrong = solver::BestResponse(solver::PolicyOfCoreTables());
  const solver::TBestResponse bestVsStandard = solver::BestResponse(solver::StandardPolicy());
  std::printf(
      "Round figures of the exact best response (solver): against the strong computer "
      "%.4f, against the standard one %.4f\n\n",
      bestVsStrong.Average(), bestVsStandard.Average());

  std::printf("Share of games won, 95 %% interval:\n");
  {
    const TPlayer two[] = {kStrong, kStandard};
    const TResult r = Play(two, 2, games, nullptr);
    PrintShare("strong vs standard, two seats", r.wins, r.games);
    const TPlayer four[] = {kStrong, kStandard, kStandard, kStandard};
    const TResult r4 = Play(four, 4, games, nullptr);
    PrintShare("strong as one of four, three standard (fair 0.25)", r4.wins, r4.games);
  }
  for (TPlayer against : {kStrong, kStandard}) {
    for (TPlayer p : {kBluffer, kNeverDoubts, kAlwaysDoubts, kBestResponse}) {
      const TPlayer two[] = {p, against};
      const TResult r = Play(two, 2, games, against == kStrong ? &bestVsStrong : &bestVsStandard);
      const std::string what = std::string(NameOf(p)) + " vs " + NameOf(against);
      PrintShare(what.c_str(), r.wins, r.games);
    }
  }

  std::printf("\nHow the computers play, in games of their own kind only:\n");
  std::printf("%-34s %9s %9s %9s %9s %9s\n", "", "chall/t", "right", "bluff/c", "rounds/g",
              "turns/g");
  for (int seats : {2, 4}) {
    for (TPlayer p : {kStandard, kStrong}) {
      const TPlayer all[] = {p, p, p, p};
      const TResult r = Play(all, seats, games, nullptr);
      TManner m = r.manner[0];
      m.Add(r.manner[1]);
      const std::string what = std::string(NameOf(p)) + ", " + std::to_string(seats) + " seats";
      PrintManner(what.c_str(), m, r.rounds, r.turns, r.games);
    }
  }
  std::printf("\nAnd against each other, two seats:\n");
  {
    const TPlayer two[] = {kStrong, kStandard};
    const TResult r = Play(two, 2, games, nullptr);
    PrintManner("strong computer", r.manner[0], r.rounds, r.turns, r.games);
    PrintManner("standard computer", r.manner[1], r.rounds, r.turns, r.games);
  }
  SetClock(nullptr);
  return 0;
}
