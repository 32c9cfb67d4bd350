// SPDX-License-Identifier: MIT
// How well the strong computer plays: whole games through the core, with a
// clock that never waits and a window that only counts.
//
//   strength [--games N] [--search N] [--restarts N] [--seats K] [--seed S]
//
// Prints, per line, the share of games won with its 95 % interval: the strong
// computer among standard ones; at two seats the solver's exact best response
// and three fixed players against it; at three and four seats (one player
// among strong computers) the best of a search over families of simple
// strategies, played --search games each from named starts and --restarts
// random ones (the best few again with --games), beside the solver's
// responses, and the share the exact response to whole games would win. Then how each computer
// plays: challenges per turn, the share of right challenges, bluffs per call, rounds and turns per
// game. --seats K measures that table size only.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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

// Threads for the solver's exact response to whole games.
constexpr int kSolverThreads = 3;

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
      // The throw under the calls from now on, and the state it was called from.
      lastThrower = caller;
      const int c = CallBeforeLast() < Table.CallRank ? CallBeforeLast() : 0;
      const int p = c > 0 && CallTwoBeforeLast() < c ? CallTwoBeforeLast() : 0;
      lastThrowState = solver::TExactResponse::Thrown(p, c, Table.CallRank);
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
  int lastThrower = -1, lastThrowState = 0;
};

// The window of the games being played, for the players that track throws.
TCountingWindow* playing = nullptr;

// A simple strategy a person can follow, by ranks: open with the throw or
// Open, whichever is higher; doubt a call of DoubtAt or more, or of
// DoubtAfter or more over a call of PrevAt or more (Vorlik always); while
// the standing call is below BlindBelow, raise by BlindBy without throwing;
// else throw and, beaten, raise by Raise, or call a throw that beats the
// call, at least OverTrue above it.
struct TRule {
  int Open = 0, DoubtAt = 22, PrevAt = 22, DoubtAfter = 22, Raise = 1, OverTrue = 0;
  int BlindBy = 0, BlindBelow = 0;

  std::string Name() const {
    char s[200];
    std::snprintf(s, sizeof s,
                  "open>=%d doubt c>=%d or (p>=%d and c>=%d) raise+%d true+%d blind+%d below %d",
                  Open, DoubtAt, PrevAt, DoubtAfter, Raise, OverTrue, BlindBy, BlindBelow);
    return s;
  }
  // One spelling for rules that play alike.
  TRule Canonical() const {
    TRule r = *this;
    if (r.BlindBy == 0 || r.BlindBelow <= 1) r.BlindBy = r.BlindBelow = 0;
    if (r.PrevAt >= 21 || r.DoubtAfter >= r.DoubtAt) r.PrevAt = r.DoubtAfter = 22;
    if (r.DoubtAt > 21) r.DoubtAt = 22;
    return r;
  }
  int* Field(int i) {
    int* f[] = {&Open, &DoubtAt, &PrevAt, &DoubtAfter, &Raise, &OverTrue, &BlindBy, &BlindBelow};
    return f[i];
  }
  static constexpr int kFields = 8;
};

// The values each field of a rule may take in the search.
std::vector<int> ChoicesOf(int field) {
  std::vector<int> v;
  auto range = [&](int a, int b) {
    for (int x = a; x <= b; ++x) v.push_back(x);
  };
  switch (field) {
    case 0:
      range(0, 14);
      break;  // Open: 0 is the throw itself
    case 1:
      range(6, 22);
      break;  // DoubtAt: 22 never
    case 2:
      range(1, 22);
      break;  // PrevAt
    case 3:
      range(4, 22);
      break;  // DoubtAfter
    case 4:
      range(1, 6);
      break;  // Raise
    case 5:
      range(0, 3);
      break;  // OverTrue
    case 6:
      range(0, 3);
      break;  // BlindBy: 0 never
    default:
      range(0, 16);
      break;  // BlindBelow
  }
  return v;
}

enum TKind { kStandard, kStrong, kRule, kPolicy, kBest, kExact };

// Policies and responses are solved for each count of seats in play and
// looked up by the seats live at each turn, as the strong computer does.
struct TPlayer {
  TKind kind = kStandard;
  TRule rule;
  const solver::TPolicy* policy[kSeats + 1] = {};
  const solver::TBestResponse* best[kSeats + 1] = {};
  const solver::TExactResponse* exact[kSeats + 1] = {};
  std::string name;
};

TPlayer Computer(TKind kind) {
  TPlayer p;
  p.kind = kind;
  p.name = kind == kStrong ? "strong computer" : "standard computer";
  return p;
}
TPlayer RulePlayer(const TRule& r, const std::string& name = "") {
  TPlayer p;
  p.kind = kRule;
  p.rule = r;
  p.name = name.empty() ? r.Name() : name;
  return p;
}

std::mt19937 playerRandom(12345);

// Plays one turn of a player that sits in a person's seat.
void FixedTurn(const TPlayer& pl) {
  const int c = Table.CallRank;
  const int p = CallBeforeLast() < c ? CallBeforeLast() : 0;
  const int a = p > 0 && CallTwoBeforeLast() < p ? CallTwoBeforeLast() : 0;
  auto throwAndCall = [&](auto pick) {
    Button1Click();
    CallButtonClick(std::min(kTopRank, pick(RankOfThrow())));
  };
  if (c == kTopRank) return Button2Click();
  switch (pl.kind) {
    case kRule: {
      const TRule& r = pl.rule;
      if (c == 0) return throwAndCall([&](int t) { return std::max(t, r.Open); });
      if (c >= r.DoubtAt || (p >= r.PrevAt && c >= r.DoubtAfter)) return Button2Click();
      if (r.BlindBy > 0 && c < r.BlindBelow)
        return CallButtonClick(std::min(kTopRank, c + r.BlindBy));
      return throwAndCall([&](int t) { return t > c ? std::max(t, c + r.OverTrue) : c + r.Raise; });
    }
    case kPolicy: {
      if (pl.policy[LiveSeatCount()] == nullptr) {
        TPlayer exact = pl;
        exact.kind = kBest;
        return FixedTurn(exact);
      }
      const solver::TPolicy& pol = *pl.policy[LiveSeatCount()];
      std::uniform_real_distribution<double> u(0, 1);
      if (c > 0) {
        double x = u(playerRandom) - pol.Doubt(a, p, c);
        if (x < 0) return Button2Click();
        for (int r = c + 1; r <= kTopRank; ++r) {
          x -= pol.Blind(a, p, c, r);
          if (x < 0) return CallButtonClick(r);
        }
      }
      return throwAndCall([&](int t) {
        double x = u(playerRandom);
        for (int r = c + 1; r <= kTopRank; ++r) {
          x -= pol.Call(p, c, t, r);
          if (x < 0) return r;
        }
        return c + 1;
      });
    }
    case kBest: {
      const solver::TBestResponse& best = *pl.best[LiveSeatCount()];
      if (c > 0) {
        const int act = best.Act(a, p, c);
        if (act < 0) return Button2Click();
        if (act > 0) return CallButtonClick(act);  // raised without throwing
      }
      return throwAndCall([&](int t) { return best.Call(p, c, t); });
    }
    case kExact: {
      const solver::TExactResponse& exact = *pl.exact[LiveSeatCount()];
      if (c > 0) {
        const int e = playing->lastThrower == Table.Current
                          ? solver::TExactResponse::Own(RankOfThrow())
                          : playing->lastThrowState;
        const int act = exact.Act(a, p, c, e);
        if (act < 0) return Button2Click();
        if (act > 0) return CallButtonClick(act);  // raised without throwing
      }
      return throwAndCall([&](int t) { return exact.Call(p, c, t); });
    }
    default:
      std::fprintf(stderr, "not a fixed player\n");
      std::exit(1);
  }
}

struct TResult {
  long games = 0, wins = 0;  // for the player at index 0 of the line
  TManner manner[2];         // by player of the line: index 0, and the others
  long rounds = 0, turns = 0;
};

// Plays games with players[0] at seat (game mod seats) and the others around
// it; the same seed plays the same dice for every line.
TResult Play(const std::vector<TPlayer>& players, long games, std::uint32_t seed) {
  const int seats = static_cast<int>(players.size());
  TResult res;
  TCountingWindow window;
  SetWindowOps(&window);
  playing = &window;
  TInstantClock clock(seed);
  SetClock(&clock);
  SeedRandom();
  playerRandom.seed(seed);
  for (long g = 0; g < games; ++g) {
    Table = TTableState{};
    unsigned strongMask = 0;
    const TPlayer* at[kSeats] = {};
    const int first = static_cast<int>(g % seats);
    int who[kSeats];
    for (int i = 0; i < seats; ++i) {
      const int s = (first + i) % seats;
      who[s] = i;
      const TPlayer& p = players[i];
      Table.Kind[s] = p.kind == kStandard || p.kind == kStrong ? skCpu : skHuman;
      if (p.kind == kStrong) strongMask |= 1u << s;
      at[s] = &p;
      Table.Name[s] = std::to_string(s);
    }
    SetStrongSeats(strongMask);
    for (TManner& m : window.seat) m = TManner{};
    window.lastThrower = -1;
    Table.Running = true;
    StartGame();
    while (Table.Running) FixedTurn(*at[Table.Current]);
    ++res.games;
    res.wins += Table.Points[first] > 0 ? 1 : 0;
    for (int s = 0; s < seats; ++s) {
      res.manner[who[s] == 0 ? 0 : 1].Add(window.seat[s]);
      res.turns += window.seat[s].turns;
    }
  }
  res.rounds = window.rounds;
  playing = nullptr;
  SetWindowOps(nullptr);
  SetStrongSeats(0);
  SetClock(nullptr);
  return res;
}

double Share(const TResult& r) {
  return static_cast<double>(r.wins) / static_cast<double>(r.games);
}

void PrintShare(const std::string& what, const TResult& r) {
  const double p = Share(r);
  const double half = 1.96 * std::sqrt(p * (1 - p) / static_cast<double>(r.games));
  std::printf("%-66s %.4f ± %.4f  (%ld games)\n", what.c_str(), p, half, r.games);
  std::fflush(stdout);
}

void PrintManner(const char* what, const TManner& m, long rounds, long turns, long games) {
  auto ratio = [](long a, long b) {
    return b ? static_cast<double>(a) / static_cast<double>(b) : 0.0;
  };
  std::printf("%-34s %9.3f %9.3f %9.3f %9.2f %9.2f\n", what, ratio(m.challenges, m.turns),
              ratio(m.right, m.challenges), ratio(m.bluffs, m.thrownCalls), ratio(rounds, games),
              ratio(turns, games));
}

std::vector<TPlayer> Against(const TPlayer& one, TKind rest, int seats) {
  std::vector<TPlayer> v(seats, Computer(rest));
  v[0] = one;
  return v;
}

// Coordinate ascent over the rules' fields from several starts (the named
// rules and restarts drawn at random), each rule played games times against
// seats - 1 strong computers with the same dice; the best few that play
// different games are returned, best first, and the rule quoted last.
std::vector<TRule> SearchRules(int seats, long games, int restarts, std::uint32_t seed) {
  struct TScored {
    TRule rule;
    double share;
  };
  std::vector<TScored> seen;
  auto score = [&](const TRule& rule) {
    const TRule r = rule.Canonical();
    for (const TScored& s : seen)
      if (s.rule.Name() == r.Name()) return s.share;
    const double share = Share(Play(Against(RulePlayer(r), kStrong, seats), games, seed));
    seen.push_back({r, share});
    return share;
  };
  TRule quoted;  // open 54, doubt 54 or more over 52 or more, raise by 3
  quoted.Open = 9, quoted.PrevAt = 7, quoted.DoubtAfter = 9, quoted.Raise = 3;
  TRule truthful;  // the throw when it beats the call, else one above
  TRule bluffer;   // raise by three, never doubt
  bluffer.Raise = 3, bluffer.OverTrue = 3;
  TRule cautious;  // doubt 61 and up, open 54
  cautious.Open = 9, cautious.DoubtAt = 10;
  TRule blindRaiser;
  blindRaiser.BlindBy = 1, blindRaiser.BlindBelow = 12, blindRaiser.DoubtAt = 14;
  std::vector<TRule> starts = {quoted, truthful, bluffer, cautious, blindRaiser};
  std::mt19937 pick(seed);
  for (int i = 0; i < restarts; ++i) {
    TRule r;
    for (int f = 0; f < TRule::kFields; ++f) {
      const std::vector<int> choices = ChoicesOf(f);
      *r.Field(f) = choices[pick() % choices.size()];
    }
    starts.push_back(r);
  }
  for (TRule start : starts) {
    const double first = score(start);
    double best = first;
    for (int pass = 0; pass < 3; ++pass) {
      bool moved = false;
      for (int f = 0; f < TRule::kFields; ++f) {
        for (int x : ChoicesOf(f)) {
          TRule r = start;
          *r.Field(f) = x;
          const double s = score(r);
          if (s > best) {
            best = s;
            start = r;
            moved = true;
          }
        }
      }
      if (!moved) break;
    }
    std::printf("  search at %d seats from a start at %.4f: %.4f  %s\n", seats, first, best,
                start.Canonical().Name().c_str());
    std::fflush(stdout);
  }
  std::sort(seen.begin(), seen.end(),
            [](const TScored& x, const TScored& y) { return x.share > y.share; });
  std::vector<TRule> out;
  for (std::size_t i = 0; i < seen.size() && out.size() < 5; ++i)
    if (i == 0 || seen[i].share != seen[i - 1].share) out.push_back(seen[i].rule);
  out.push_back(quoted);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  long games = 400000, search = 20000;
  int only = 0, restarts = 12;
  std::uint32_t seed = 20261224;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--games") && i + 1 < argc) {
      games = std::atol(argv[++i]);
    } else if (!std::strcmp(argv[i], "--search") && i + 1 < argc) {
      search = std::atol(argv[++i]);
    } else if (!std::strcmp(argv[i], "--restarts") && i + 1 < argc) {
      restarts = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--seats") && i + 1 < argc) {
      only = std::atoi(argv[++i]);
    } else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) {
      seed = static_cast<std::uint32_t>(std::atoll(argv[++i]));
    } else {
      std::fprintf(stderr,
                   "usage: strength [--games N] [--search N] [--restarts N] [--seats K] "
                   "[--seed S]\n");
      return 2;
    }
  }
  if (games <= 0 || search <= 0 || restarts < 0 || (only != 0 && (only < 2 || only > kSeats))) {
    std::fprintf(stderr, "strength: counts must be positive and --seats 2 to %d\n", kSeats);
    return 2;
  }
  SetRandomSource(nullptr);
  const TPlayer strong = Computer(kStrong);
  // The tables and the solver's responses to them, by seats in play: at
  // three and four seats those of the opening score's policy, played at every score.
  const solver::TCorePolicies core;
  std::vector<solver::TPolicy> tables, learnt;
  std::vector<solver::TBestResponse> exact;
  std::vector<solver::TExactResponse> tracking;
  for (int seats = 0; seats <= kSeats; ++seats) {
    const int k = std::max(seats, 2);
    tables.push_back(core.Opening(k));
    exact.push_back(solver::BestResponse(tables.back(), k));
    tracking.push_back(solver::ExactResponse(tables.back(), k));
    learnt.push_back(seats < 3 ? solver::TPolicy{}
                               : solver::LearnedResponse(tables.back(), k, 1500, true));
  }
  const solver::TBestResponse vsStandard = solver::BestResponse(solver::StandardPolicy(), 2);
  TPlayer best, learner, bestVsStandard, tracker;
  best.kind = bestVsStandard.kind = kBest;
  learner.kind = kPolicy;
  tracker.kind = kExact;
  for (int seats = 0; seats <= kSeats; ++seats) {
    best.best[seats] = &exact[seats];
    tracker.exact[seats] = &tracking[seats];
    bestVsStandard.best[seats] = &vsStandard;
    // At two seats the exact response, the strong computer not raising blind there.
    learner.policy[seats] = seats >= 3 ? &learnt[seats] : nullptr;
    learner.best[seats] = &exact[seats];
  }
  std::printf("Share of games won, 95 %% interval:\n");
  for (int seats = 2; seats <= kSeats; ++seats) {
    if (only != 0 && seats != only) continue;
    const std::string fair = " (fair " + std::to_string(1.0 / seats).substr(0, 5) + ")";
    PrintShare("strong as one of " + std::to_string(seats) + ", the others standard" + fair,
               Play(Against(strong, kStandard, seats), games, seed));
    if (seats == 2) {
      // The strong computer never raises blind at two seats, so this is exact.
      std::printf("Round figure of the exact best response (solver): %.4f\n",
                  1 - exact[2].AverageLoss());
      best.name = "exact best response (raising blind too)";
      TRule bluffer, never, always;
      bluffer.Raise = bluffer.OverTrue = 3;
      always.DoubtAt = 1;
      for (const TPlayer& p :
           {RulePlayer(bluffer, "bluffer raising by three"), RulePlayer(never, "never challenges"),
            RulePlayer(always, "always challenges"), best}) {
        PrintShare(p.name + " vs strong", Play(Against(p, kStrong, 2), games, seed));
        const TPlayer& q = p.kind == kBest ? bestVsStandard : p;
        PrintShare(p.name + " vs standard", Play(Against(q, kStandard, 2), games, seed));
      }
      continue;
    }
    // The solver's responses: the exact one, which tracks whose throw lies
    // under the calls, and one learnt on the tables' own states.
    std::printf("Rounds lost by the exact response (solver): %.4f (fair %.4f)\n",
                tracking[seats].AverageLoss(), 1.0 / seats);
    tracker.name = "solver's exact response (raising blind too)";
    PrintShare(tracker.name, Play(Against(tracker, kStrong, seats), games, seed));
    // The game's exact response uses the score too, and knows the policy
    // each seat plays at every score; computed, not played.
    double game = 0;
    for (double x : solver::GameResponseFrom(core.PolicyOf(), std::vector<int>(seats, kStartPoints),
                                             kSolverThreads))
      game += x / seats;
    std::printf("Games won by the exact response to whole games, using the score (solver): %.4f\n",
                game);
    learner.name = "solver's learnt response (exact at two seats)";
    PrintShare(learner.name, Play(Against(learner, kStrong, seats), games, seed));
    const std::vector<TRule> found = SearchRules(seats, search, restarts, seed + 1);
    for (const TRule& r : found)
      PrintShare(r.Name(), Play(Against(RulePlayer(r), kStrong, seats), games, seed));
  }

  std::printf("\nHow the computers play, in games of their own kind only:\n");
  std::printf("%-34s %9s %9s %9s %9s %9s\n", "", "chall/t", "right", "bluff/c", "rounds/g",
              "turns/g");
  for (int seats : {2, 4}) {
    if (only != 0 && seats != only) continue;
    for (TKind k : {kStandard, kStrong}) {
      const TResult r = Play(std::vector<TPlayer>(seats, Computer(k)), games, seed);
      TManner m = r.manner[0];
      m.Add(r.manner[1]);
      const std::string what = Computer(k).name + ", " + std::to_string(seats) + " seats";
      PrintManner(what.c_str(), m, r.rounds, r.turns, r.games);
    }
  }
  return 0;
}
