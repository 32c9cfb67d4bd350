// SPDX-License-Identifier: MIT
// One round at a table of two to four seats: the round's values and reach by
// dynamic programming over the calls, CFR+ on them, and the best response.
#include "solver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

namespace vorlik::solver {

namespace {

constexpr int S = kSide;
constexpr int S3 = S * S * S;

int Idx2(int p, int c) {
  return p * S + c;
}
int Idx3(int a, int p, int c) {
  return (a * S + p) * S + c;
}

// The calls that may have come before p in a round whose standing call, over
// p, is still to come: none if p opened it, else any rank below p or none.
int LastBefore(int p) {
  return p == 0 ? 0 : p - 1;
}

}  // namespace

double ThrowChance(int t) {
  if (t < 1 || t > kRanks) return 0;
  return (t >= 15 && t <= 20) ? 1.0 / 36 : 2.0 / 36;
}

bool IsCallerState(int p, int c) {
  return (p == 0 && c == 0) || (p >= 0 && p < c && c < kRanks);
}

bool IsResponderState(int a, int p, int c) {
  if (c < 1 || c > kRanks || p < 0 || p >= c) return false;
  return p == 0 ? a == 0 : (a >= 0 && a < p);
}

TPolicy StandardPolicy() {
  TPolicy pol;
  auto doubt = [](int c) {
    if (c >= 19) return 1.0;
    if (c >= 17) return 18.0 / 20;
    if (c >= 15) return 7.0 / 10;
    static const int kOf20[15] = {0, 0, 0, 0, 1, 1, 2, 3, 5, 5, 6, 7, 9, 11, 14};
    return kOf20[c] / 20.0;
  };
  for (int a = 0; a < S; ++a)
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c)
        if (IsResponderState(a, p, c)) pol.Doubt(a, p, c) = doubt(c);
  for (int p = 0; p < S; ++p)
    for (int c = 0; c < S; ++c) {
      if (!IsCallerState(p, c)) continue;
      for (int t = 1; t <= kRanks; ++t) {
        auto add = [&](int r, double w) { pol.Call(p, c, t, r) += w; };
        if (t <= c) {
          if (c >= 13) {
            add(c + 1, 1);
          } else if (c >= 8) {
            for (int k = 0; k < 2; ++k) add(c + 1 + k, 0.5);
          } else {
            for (int k = 0; k < 4; ++k) add(c + 1 + k, 0.25);
          }
        } else if (t >= 8 && t <= 12) {
          for (int k = 0; k < 2; ++k) add(t + 1 + k, 1.0 / 16);
          for (int k = 0; k < 3; ++k) add(t + 1 + k, 14.0 / 64 / 3);
          add(t, 42.0 / 64);
        } else {
          add(t, 1);
        }
      }
    }
  return pol;
}

namespace {

// Regret matching: the positive parts of the regrets, or uniform.
void Match(const double* regret, double* out, int n) {
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += std::max(regret[i], 0.0);
  for (int i = 0; i < n; ++i) out[i] = sum > 0 ? std::max(regret[i], 0.0) / sum : 1.0 / n;
}

// Drops shares below threshold from a distribution and scales the rest up.
void Trim(double* share, int n, double threshold) {
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += share[i];
  if (sum <= 0) return;
  double kept = 0;
  for (int i = 0; i < n; ++i) {
    share[i] /= sum;
    if (share[i] < threshold) share[i] = 0;
    kept += share[i];
  }
  for (int i = 0; i < n; ++i) share[i] /= kept;
}

// The learner's regrets and running average. Facing (a, p, c) a seat has
// kActs slots: doubt, throw, and a blind raise to r at slot 1 + r.
constexpr int kActs = S + 1;
constexpr int kThrowSlot = 1;

struct TLearner {
  explicit TLearner(bool mayRaiseBlind) : blind(mayRaiseBlind) {}
  bool blind;
  TPolicy cur;
  std::vector<double> regAct = std::vector<double>(S3 * kActs, 0.0);
  std::vector<double> avgAct = std::vector<double>(S3 * kActs, 0.0);
  std::vector<double> regCall = std::vector<double>(S3 * S, 0.0);
  std::vector<double> avgCall = std::vector<double>(S3 * S, 0.0);

  // The slots in use facing c: doubt, throw and, if blind, the raises over c.
  int Slots(int c) const { return blind ? 2 + kRanks - c : 2; }

  void SetActs(int a, int p, int c, const double* share) {
    cur.Doubt(a, p, c) = share[0];
    for (int r = c + 1; r <= kRanks; ++r) cur.Blind(a, p, c, r) = blind ? share[1 + r] : 0.0;
  }

  void Current() {
    for (int a = 0; a < S; ++a)
      for (int p = 0; p < S; ++p)
        for (int c = 0; c < S; ++c) {
          if (!IsResponderState(a, p, c)) continue;
          double out[kActs] = {1};
          if (c < kRanks) {
            double* reg = &regAct[Idx3(a, p, c) * kActs];
            double packed[kActs], shares[kActs];
            packed[0] = reg[0];
            packed[1] = reg[kThrowSlot];
            for (int r = c + 1; r <= kRanks; ++r) packed[2 + r - c - 1] = reg[1 + r];
            Match(packed, shares, Slots(c));
            out[0] = shares[0];
            out[kThrowSlot] = shares[1];
            for (int r = c + 1; blind && r <= kRanks; ++r) out[1 + r] = shares[2 + r - c - 1];
          }
          SetActs(a, p, c, out);
        }
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c) {
        if (!IsCallerState(p, c)) continue;
        for (int t = 1; t <= kRanks; ++t) {
          const int base = Idx3(p, c, t) * S;
          Match(&regCall[base + c + 1], &cur.call[base + c + 1], kRanks - c);
        }
      }
  }

  // The average policy; a state never reached keeps the last current policy.
  TPolicy Average(double threshold) const {
    TPolicy out = cur;
    for (int a = 0; a < S; ++a)
      for (int p = 0; p < S; ++p)
        for (int c = 1; c < kRanks; ++c) {
          if (!IsResponderState(a, p, c)) continue;
          const double* avg = &avgAct[Idx3(a, p, c) * kActs];
          double packed[kActs];
          packed[0] = avg[0];
          packed[1] = avg[kThrowSlot];
          for (int r = c + 1; r <= kRanks; ++r) packed[2 + r - c - 1] = avg[1 + r];
          double sum = 0;
          for (int k = 0; k < Slots(c); ++k) sum += packed[k];
          if (sum <= 0) continue;
          Trim(packed, Slots(c), threshold);
          out.Doubt(a, p, c) = packed[0];
          for (int r = c + 1; r <= kRanks; ++r)
            out.Blind(a, p, c, r) = blind ? packed[2 + r - c - 1] : 0;
        }
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c) {
        if (!IsCallerState(p, c)) continue;
        for (int t = 1; t <= kRanks; ++t) {
          const int base = Idx3(p, c, t) * S;
          double sum = 0;
          for (int r = c + 1; r <= kRanks; ++r) sum += avgCall[base + r];
          if (sum <= 0) continue;
          for (int r = c + 1; r <= kRanks; ++r) out.call[base + r] = avgCall[base + r];
          Trim(&out.call[base + c + 1], kRanks - c, threshold);
        }
      }
    return out;
  }

  void FloorRegrets() {
    for (double& r : regAct) r = std::max(r, 0.0);
    for (double& r : regCall) r = std::max(r, 0.0);
  }
};

// One round of n seats, seat j playing *pol[j], each seat opening one round
// in n. Seats are counted from the learner, seat 0. The dice on the table
// are the rank t of the last throw.
struct TRound {
  explicit TRound(int seats)
      : n(seats), V(n * S3 * S, 0.0), T(n * S * S, 0.0), R(n * S3 * S, 0.0), F(n * S3, 0.0) {
    stake[0] = 1;
  }

  int n;
  // Whether seat 0 may raise without throwing; if not, no history has it do so.
  bool ownBlind = true;
  // Seat 0's cost of each seat losing the point, by seat: by default its own point only.
  std::vector<double> stake = std::vector<double>(kMaxSeats, 0.0);
  // V: seat 0's expected stake lost when seat j faces (a, p, c) over dice t.
  std::vector<double> V;
  // T: the same once seat j, at (p, c), throws.
  std::vector<double> T;
  // R: chance times every choice but seat 0's, summed over the histories
  // that reach seat j facing (a, p, c) over dice t. F: chance times seat 0's
  // choices, summed over the same histories and the dice.
  std::vector<double> R;
  std::vector<double> F;

  double& v(int j, int i3, int t) { return V[(j * S3 + i3) * S + t]; }
  double& tv(int j, int p, int c) { return T[j * S * S + Idx2(p, c)]; }
  double& r(int j, int i3, int t) { return R[(j * S3 + i3) * S + t]; }
  double& f(int j, int i3) { return F[j * S3 + i3]; }
  int Next(int j) const { return j + 1 == n ? 0 : j + 1; }

  // Seat j's value of throwing at (p, c) and calling as its policy says.
  double ThrowValue(const TPolicy& pol, int j, int p, int c) {
    double sum = 0;
    const int next = Next(j);
    for (int t = 1; t <= kRanks; ++t) {
      double s = 0;
      for (int q = c + 1; q <= kRanks; ++q) {
        const double w = pol.Call(p, c, t, q);
        if (w > 0) s += w * v(next, Idx3(p, c, q), t);
      }
      sum += ThrowChance(t) * s;
    }
    return sum;
  }

  void Values(const TPolicy* const* pol) {
    for (int c = kRanks; c >= 1; --c)
      for (int p = 0; p < c; ++p)
        for (int j = 0; j < n; ++j) {
          const double tvalue = c < kRanks ? ThrowValue(*pol[j], j, p, c) : 0.0;
          tv(j, p, c) = tvalue;
          const int caller = j == 0 ? n - 1 : j - 1;
          const int next = Next(j);
          for (int a = 0; a <= LastBefore(p); ++a) {
            const int i3 = Idx3(a, p, c);
            const double rho = c == kRanks ? 1.0 : pol[j]->Doubt(a, p, c);
            const double go = c == kRanks ? 0.0 : pol[j]->Throws(a, p, c);
            for (int t = 1; t <= kRanks; ++t) {
              const int loser = t >= c ? j : caller;
              double x = rho * stake[loser] + go * tvalue;
              for (int q = c + 1; q <= kRanks; ++q) {
                const double b = pol[j]->Blind(a, p, c, q);
                if (b > 0) x += b * v(next, Idx3(p, c, q), t);
              }
              v(j, i3, t) = x;
            }
          }
        }
    for (int j = 0; j < n; ++j) tv(j, 0, 0) = ThrowValue(*pol[j], j, 0, 0);
  }

  // Spreads the reach of seat j throwing at (p, c) over the calls it makes.
  void Spread(const TPolicy& pol, int j, int p, int c, double reachR, double reachF) {
    const int next = Next(j);
    for (int t = 1; t <= kRanks; ++t) {
      const double chance = ThrowChance(t);
      for (int q = c + 1; q <= kRanks; ++q) {
        const double w = pol.Call(p, c, t, q);
        const int i3 = Idx3(p, c, q);
        r(next, i3, t) += reachR * chance * (j == 0 ? 1.0 : w);
        f(next, i3) += reachF * chance * (j == 0 ? w : 1.0);
      }
    }
  }

  void Reach(const TPolicy* const* pol) {
    std::fill(R.begin(), R.end(), 0.0);
    std::fill(F.begin(), F.end(), 0.0);
    for (int j = 0; j < n; ++j) Spread(*pol[j], j, 0, 0, 1.0 / n, 1.0 / n);
    for (int c = 1; c < kRanks; ++c)
      for (int p = 0; p < c; ++p)
        for (int j = 0; j < n; ++j) {
          const int next = Next(j);
          double reachR = 0, reachF = 0;
          for (int a = 0; a <= LastBefore(p); ++a) {
            const int i3 = Idx3(a, p, c);
            const double go = pol[j]->Throws(a, p, c);
            double sum = 0;
            for (int t = 1; t <= kRanks; ++t) sum += r(j, i3, t);
            reachR += sum * (j == 0 ? 1.0 : go);
            reachF += f(j, i3) * (j == 0 ? go : 1.0);
            for (int q = c + 1; q <= kRanks; ++q) {
              const double b = pol[j]->Blind(a, p, c, q);
              if (j == 0 ? !ownBlind : b <= 0) continue;
              const int to = Idx3(p, c, q);
              for (int t = 1; t <= kRanks; ++t) r(next, to, t) += r(j, i3, t) * (j == 0 ? 1.0 : b);
              f(next, to) += f(j, i3) * (j == 0 ? b : 1.0);
            }
          }
          if (reachR > 0 || reachF > 0) Spread(*pol[j], j, p, c, reachR, reachF);
        }
  }

  // Adds seat 0's regrets, scaled by share, and its average, weighted by weight.
  void Learn(TLearner& l, double share, double weight) {
    const TPolicy& cur = l.cur;
    for (int c = 1; c < kRanks; ++c)
      for (int p = 0; p < c; ++p)
        for (int a = 0; a <= LastBefore(p); ++a) {
          const int i3 = Idx3(a, p, c);
          double u[kActs] = {};
          double reach = 0;
          for (int t = 1; t <= kRanks; ++t) {
            reach += r(0, i3, t);
            // The call holds: the doubter loses; else the caller does.
            u[0] -= r(0, i3, t) * (t >= c ? stake[0] : stake[n - 1]);
          }
          u[kThrowSlot] = -reach * tv(0, p, c);
          double mean = cur.Doubt(a, p, c) * u[0] + cur.Throws(a, p, c) * u[kThrowSlot];
          for (int q = c + 1; l.blind && q <= kRanks; ++q) {
            for (int t = 1; t <= kRanks; ++t) u[1 + q] -= r(0, i3, t) * v(1, Idx3(p, c, q), t);
            mean += cur.Blind(a, p, c, q) * u[1 + q];
          }
          double* reg = &l.regAct[i3 * kActs];
          double* avg = &l.avgAct[i3 * kActs];
          const double own = weight * share * f(0, i3);
          reg[0] += share * (u[0] - mean);
          reg[kThrowSlot] += share * (u[kThrowSlot] - mean);
          avg[0] += own * cur.Doubt(a, p, c);
          avg[kThrowSlot] += own * cur.Throws(a, p, c);
          for (int q = c + 1; l.blind && q <= kRanks; ++q) {
            reg[1 + q] += share * (u[1 + q] - mean);
            avg[1 + q] += own * cur.Blind(a, p, c, q);
          }
        }
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c) {
        if (!IsCallerState(p, c)) continue;
        double reachR = 1.0 / n, reachF = 1.0 / n;
        if (c > 0) {
          reachR = reachF = 0;
          for (int a = 0; a <= LastBefore(p); ++a) {
            const int i3 = Idx3(a, p, c);
            for (int t = 1; t <= kRanks; ++t) reachR += r(0, i3, t);
            reachF += f(0, i3) * cur.Throws(a, p, c);
          }
        }
        for (int t = 1; t <= kRanks; ++t) {
          const double w = share * reachR * ThrowChance(t);
          const int base = Idx3(p, c, t) * S;
          double u[S] = {};
          double mean = 0;
          for (int q = c + 1; q <= kRanks; ++q) {
            u[q] = -v(1, Idx3(p, c, q), t);
            mean += cur.call[base + q] * u[q];
          }
          for (int q = c + 1; q <= kRanks; ++q) {
            l.regCall[base + q] += w * (u[q] - mean);
            l.avgCall[base + q] += weight * share * reachF * ThrowChance(t) * cur.call[base + q];
          }
        }
      }
  }
};

}  // namespace

double TPolicy::Throws(int a, int p, int c) const {
  if (c >= kRanks) return 0;
  double go = 1 - Doubt(a, p, c);
  for (int r = c + 1; r <= kRanks; ++r) go -= Blind(a, p, c, r);
  return std::max(go, 0.0);
}

namespace {

// out = (1 - share) pol + share at random: facing a call, doubt, throw and
// (if blind) each raise alike; after a throw, each call alike.
void Tremble(const TPolicy& pol, double share, bool blind, TPolicy& out) {
  out = pol;
  for (int a = 0; a < S; ++a)
    for (int p = 0; p < S; ++p)
      for (int c = 1; c < kRanks; ++c) {
        if (!IsResponderState(a, p, c)) continue;
        const double each = share / (blind ? 2 + kRanks - c : 2);
        out.Doubt(a, p, c) = (1 - share) * pol.Doubt(a, p, c) + each;
        for (int r = c + 1; blind && r <= kRanks; ++r)
          out.Blind(a, p, c, r) = (1 - share) * pol.Blind(a, p, c, r) + each;
      }
  for (int p = 0; p < S; ++p)
    for (int c = 0; c < S; ++c) {
      if (!IsCallerState(p, c)) continue;
      for (int t = 1; t <= kRanks; ++t)
        for (int r = c + 1; r <= kRanks; ++r)
          out.Call(p, c, t, r) = (1 - share) * pol.Call(p, c, t, r) + share / (kRanks - c);
    }
}

}  // namespace

TPolicy Solve(const TSolveOptions& options) {
  const int n = std::clamp(options.seats, kMinSeats, kMaxSeats);
  const TPolicy standard = StandardPolicy();
  const double model = options.standardShare;
  TLearner learner(options.blind);
  TRound round(n);
  round.ownBlind = options.blind;
  TPolicy trembled;
  for (int it = 1; it <= options.iterations; ++it) {
    learner.Current();
    const double weight = it;
    const TPolicy* pol[kMaxSeats];
    if (model < 1) {
      pol[0] = &learner.cur;
      if (options.tremble > 0) Tremble(learner.cur, options.tremble, options.blind, trembled);
      for (int j = 1; j < n; ++j) pol[j] = options.tremble > 0 ? &trembled : &learner.cur;
      round.Values(pol);
      round.Reach(pol);
      round.Learn(learner, 1 - model, weight);
    }
    if (model > 0) {
      pol[0] = &learner.cur;
      for (int j = 1; j < n; ++j) pol[j] = &standard;
      round.Values(pol);
      round.Reach(pol);
      round.Learn(learner, model, weight);
    }
    learner.FloorRegrets();
  }
  return learner.Average(options.threshold);
}

TPolicy LearnedResponse(const TPolicy& others, int seats, int iterations, bool blind) {
  const int n = std::clamp(seats, kMinSeats, kMaxSeats);
  TLearner learner(blind);
  TRound round(n);
  round.ownBlind = blind;
  const TPolicy* pol[kMaxSeats];
  for (int j = 1; j < n; ++j) pol[j] = &others;
  pol[0] = &learner.cur;
  for (int it = 1; it <= iterations; ++it) {
    learner.Current();
    round.Values(pol);
    round.Reach(pol);
    round.Learn(learner, 1, it);
    learner.FloorRegrets();
  }
  return learner.Average(0);
}

std::vector<double> RoundLoss(const std::vector<const TPolicy*>& policies) {
  const int n = static_cast<int>(policies.size());
  TRound round(n);
  round.Values(policies.data());
  std::vector<double> out(n);
  for (int j = 0; j < n; ++j) out[j] = round.tv(j, 0, 0);
  return out;
}

double RoundWin(const TPolicy& first, const TPolicy& second) {
  return 1 - RoundLoss({&first, &second})[0];
}

double TBestResponse::AverageLoss() const {
  double sum = 0;
  for (double x : loseWhenOpening) sum += x;
  return loseWhenOpening.empty() ? 0 : sum / static_cast<double>(loseWhenOpening.size());
}

TBestResponse BestResponse(const TPolicy& pol, int seats, bool blind) {
  const int n = std::clamp(seats, kMinSeats, kMaxSeats);
  TBestResponse br;
  br.seats = n;
  // W: seat 0's least chance of losing when it faces (a, b, cur).
  // K[j]: its chance of losing once seat j (1..n-1) has not doubted at (p, c) and throws.
  std::vector<double> W(S3, 0.0);
  std::vector<std::vector<double>> K(n, std::vector<double>(S * S, 0.0));
  auto rhoOf = [&](int a, int p, int c) { return c == kRanks ? 1.0 : pol.Doubt(a, p, c); };
  // Seat j + 1 (or seat 0 again) facing r over c over p, r called by seat j.
  auto after = [&](int j, int p, int c, int r) {
    if (j + 1 == n) return W[Idx3(p, c, r)];
    return (1 - rhoOf(p, c, r)) * K[j + 1][Idx2(c, r)];
  };
  auto throwing = [&](int j, int p, int c) {
    double sum = 0;
    for (int t = 1; t <= kRanks; ++t)
      for (int r = c + 1; r <= kRanks; ++r) {
        const double w = pol.Call(p, c, t, r);
        if (w > 0) sum += ThrowChance(t) * w * after(j, p, c, r);
      }
    return sum;
  };
  // Seat 0 has called r over cur (over b); holds: whether the dice hold it.
  auto called = [&](int b, int cur, int r, bool holds) {
    const double rho = rhoOf(b, cur, r);
    return rho * (holds ? 0.0 : 1.0) + (1 - rho) * (r < kRanks ? K[1][Idx2(cur, r)] : 0.0);
  };
  auto bestCall = [&](int b, int cur, int t, double* value) {
    int best = cur + 1;
    double bestValue = 2;
    for (int r = cur + 1; r <= kRanks; ++r) {
      const double q = called(b, cur, r, t >= r);
      if (q < bestValue - 1e-12) {
        bestValue = q;
        best = r;
      }
    }
    *value = bestValue;
    return best;
  };
  for (int c = kRanks; c >= 1; --c)
    for (int p = 0; p < c; ++p) {
      for (int j = n - 1; j >= 1 && c < kRanks; --j) K[j][Idx2(p, c)] = throwing(j, p, c);
      double throwValue = 0;
      for (int t = 1; c < kRanks && t <= kRanks; ++t) {
        double q;
        br.call[Idx3(p, c, t)] = bestCall(p, c, t, &q);
        throwValue += ThrowChance(t) * q;
      }
      for (int a = 0; a <= LastBefore(p); ++a) {
        // What the seat before, at (a, p), threw when it called c.
        double belief[S] = {};
        double z = 0;
        for (int t = 1; t <= kRanks; ++t) {
          belief[t] = ThrowChance(t) * pol.Call(a, p, t, c);
          z += belief[t];
        }
        for (int t = 1; t <= kRanks; ++t) belief[t] = z > 0 ? belief[t] / z : ThrowChance(t);
        double best = 0;
        for (int t = c; t <= kRanks; ++t) best += belief[t];
        int act = -1;
        if (c < kRanks) {
          if (throwValue < best - 1e-12) {
            best = throwValue;
            act = 0;
          }
          for (int r = c + 1; blind && r <= kRanks; ++r) {
            double holds = 0;
            for (int t = r; t <= kRanks; ++t) holds += belief[t];
            const double q = holds * called(p, c, r, true) + (1 - holds) * called(p, c, r, false);
            if (q < best - 1e-12) {
              best = q;
              act = r;
            }
          }
        }
        W[Idx3(a, p, c)] = best;
        br.act[Idx3(a, p, c)] = act;
      }
    }
  br.loseWhenOpening.assign(n, 0.0);
  for (int t = 1; t <= kRanks; ++t) {
    double q;
    br.call[Idx3(0, 0, t)] = bestCall(0, 0, t, &q);
    br.loseWhenOpening[0] += ThrowChance(t) * q;
  }
  for (int j = n - 1; j >= 1; --j) {
    K[j][Idx2(0, 0)] = throwing(j, 0, 0);
    br.loseWhenOpening[j] = K[j][Idx2(0, 0)];
  }
  return br;
}

namespace {

// Dense numbers for the states (a, p, c) a seat can face, and for throws:
// another seat's throw is numbered by the state (p, c, r) it made, seat 0's
// own throw t comes after them.
struct TStates {
  std::vector<int> id = std::vector<int>(S3, -1);
  int count = 0;
  TStates() {
    for (int a = 0; a < S; ++a)
      for (int p = 0; p < S; ++p)
        for (int c = 0; c < S; ++c)
          if (IsResponderState(a, p, c)) id[Idx3(a, p, c)] = count++;
  }
};
const TStates& States() {
  static const TStates states;
  return states;
}

}  // namespace

int TExactResponse::Thrown(int p, int c, int r) {
  return States().id[Idx3(p, c, r)];
}
int TExactResponse::Own(int t) {
  return States().count + t - 1;
}
double TExactResponse::AverageLoss() const {
  double sum = 0;
  for (double x : loseWhenOpening) sum += x;
  return loseWhenOpening.empty() ? 0 : sum / static_cast<double>(loseWhenOpening.size());
}
int TExactResponse::Act(int a, int p, int c, int e) const {
  const TStates& st = States();
  const int i = st.id[Idx3(a, p, c)];
  if (i < 0 || e < 0 || e >= st.count + kRanks) return -1;
  return act[static_cast<std::size_t>(i) * (st.count + kRanks) + e];
}

TExactResponse ExactResponse(const TPolicy& pol, int seats) {
  std::vector<double> cost(std::clamp(seats, kMinSeats, kMaxSeats), 0.0);
  cost[0] = 1;
  return ExactResponse(pol, seats, cost);
}

TExactResponse ExactResponse(const TPolicy& pol, int seats, const std::vector<double>& cost) {
  const int n = std::clamp(seats, kMinSeats, kMaxSeats);
  return ExactResponse(std::vector<const TPolicy*>(n, &pol), cost);
}

TExactResponse ExactResponse(const std::vector<const TPolicy*>& pols,
                             const std::vector<double>& cost) {
  const int n = std::clamp(static_cast<int>(pols.size()), kMinSeats, kMaxSeats);
  const TStates& st = States();
  // Throws are told apart by the policy of the seat that made them: seats
  // playing one policy share its numbers, the first policy's being Thrown's.
  std::vector<const TPolicy*> kinds;
  std::vector<int> kindOf(n, 0);
  for (int j = 1; j < n; ++j) {
    const auto k = std::find(kinds.begin(), kinds.end(), pols[j]);
    kindOf[j] = static_cast<int>(k - kinds.begin());
    if (k == kinds.end()) kinds.push_back(pols[j]);
  }
  const int own = static_cast<int>(kinds.size()) * st.count;
  const int events = own + kRanks;
  auto thrownBy = [&](int j, int i) { return kindOf[j] * st.count + i; };
  TExactResponse out;
  out.seats = n;
  // Seat 0's choices are kept only when the throws are numbered as Act reads them.
  const bool keepActs = kinds.size() == 1;
  if (keepActs) out.act.assign(static_cast<std::size_t>(st.count) * events, -1);
  // holds[e * S + x]: chance that the dice of throw e rank at least x.
  std::vector<double> holds(static_cast<std::size_t>(events) * S, 0.0);
  for (int k = 0; k < static_cast<int>(kinds.size()); ++k)
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c)
        for (int r = 1; r <= kRanks; ++r) {
          const int i = st.id[Idx3(p, c, r)];
          if (i < 0 || !IsCallerState(p, c)) continue;
          const int e = k * st.count + i;
          double belief[S] = {};
          double z = 0;
          for (int t = 1; t <= kRanks; ++t)
            z += belief[t] = ThrowChance(t) * kinds[k]->Call(p, c, t, r);
          for (int t = 1; t <= kRanks; ++t) belief[t] = z > 0 ? belief[t] / z : ThrowChance(t);
          double tail = 0;
          for (int x = kRanks; x >= 1; --x) holds[e * S + x] = tail += belief[x];
        }
  for (int t = 1; t <= kRanks; ++t)
    for (int x = 1; x <= t; ++x) holds[(own + t - 1) * S + x] = 1;
  // V[j]: seat 0's least chance of losing when seat j faces state i over throw e.
  std::vector<std::vector<float>> V(
      n, std::vector<float>(static_cast<std::size_t>(st.count) * events, 0));
  auto at = [&](int i, int e) { return static_cast<std::size_t>(i) * events + e; };
  // Seat j (0 for seat 0) throwing at (p, c): seat 0's chance then.
  std::vector<std::vector<double>> throwing(n, std::vector<double>(S * S, 0.0));
  auto throwValue = [&](int j, int p, int c) {
    const int next = j + 1 == n ? 0 : j + 1;
    double sum = 0;
    for (int t = 1; t <= kRanks; ++t) {
      if (j == 0) {
        double best = 2;
        int bestRank = c + 1;
        for (int r = c + 1; r <= kRanks; ++r) {
          const double v = V[next][at(st.id[Idx3(p, c, r)], own + t - 1)];
          if (v < best - 1e-12) best = v, bestRank = r;
        }
        out.call[Idx3(p, c, t)] = bestRank;
        sum += ThrowChance(t) * best;
      } else {
        for (int r = c + 1; r <= kRanks; ++r) {
          const double w = pols[j]->Call(p, c, t, r);
          const int i = st.id[Idx3(p, c, r)];
          if (w > 0) sum += ThrowChance(t) * w * V[next][at(i, thrownBy(j, i))];
        }
      }
    }
    return sum;
  };
  for (int c = kRanks; c >= 1; --c)
    for (int p = 0; p < c; ++p) {
      for (int j = 0; j < n && c < kRanks; ++j) throwing[j][Idx2(p, c)] = throwValue(j, p, c);
      for (int a = 0; a <= LastBefore(p); ++a) {
        const int i = st.id[Idx3(a, p, c)];
        for (int e = 0; e < events; ++e) {
          const double holdsC = holds[e * S + c];
          for (int j = 0; j < n; ++j) {
            const int next = j + 1 == n ? 0 : j + 1;
            // Seat j doubting loses the point if the dice hold the call, else
            // the caller before it does.
            const double doubted = holdsC * cost[j] + (1 - holdsC) * cost[j == 0 ? n - 1 : j - 1];
            double v;
            if (j == 0) {
              v = doubted;
              int act = -1;
              if (c < kRanks) {
                if (throwing[0][Idx2(p, c)] < v - 1e-12) v = throwing[0][Idx2(p, c)], act = 0;
                for (int r = c + 1; r <= kRanks; ++r) {
                  const double q = V[next][at(st.id[Idx3(p, c, r)], e)];
                  if (q < v - 1e-12) v = q, act = r;
                }
              }
              if (keepActs) out.act[at(i, e)] = static_cast<std::int8_t>(act);
            } else {
              const TPolicy& pol = *pols[j];
              const double rho = c == kRanks ? 1.0 : pol.Doubt(a, p, c);
              v = rho * doubted;
              if (c < kRanks) {
                v += pol.Throws(a, p, c) * throwing[j][Idx2(p, c)];
                for (int r = c + 1; r <= kRanks; ++r) {
                  const double b = pol.Blind(a, p, c, r);
                  if (b > 0) v += b * V[next][at(st.id[Idx3(p, c, r)], e)];
                }
              }
            }
            V[j][at(i, e)] = static_cast<float>(v);
          }
        }
      }
    }
  out.loseWhenOpening.assign(n, 0.0);
  for (int j = 0; j < n; ++j) out.loseWhenOpening[j] = throwValue(j, 0, 0);
  return out;
}

std::vector<double> GameResponse(const std::vector<const TPolicy*>& bySeats, int seats,
                                 int points) {
  const int n = std::clamp(seats, kMinSeats, kMaxSeats);
  return GameResponseFrom(bySeats, std::vector<int>(n, points));
}

std::vector<double> GameResponseFrom(const std::vector<const TPolicy*>& bySeats,
                                     const std::vector<int>& from) {
  // Every seat plays the policy of the count of seats in play.
  return GameResponseFrom([&](const TView& view) { return bySeats[view.size()]; }, from);
}

TPolicy BestResponsePolicy(const TPolicy& others, int seats) {
  const TBestResponse br = BestResponse(others, seats, false);
  TPolicy out;
  for (int a = 0; a < S; ++a)
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c)
        if (IsResponderState(a, p, c)) out.Doubt(a, p, c) = br.Act(a, p, c) == -1 ? 1.0 : 0.0;
  for (int p = 0; p < S; ++p)
    for (int c = 0; c < S; ++c) {
      if (!IsCallerState(p, c)) continue;
      for (int t = 1; t <= kRanks; ++t) out.Call(p, c, t, br.Call(p, c, t)) = 1;
    }
  return out;
}

namespace {

// Whole shares of total for the n shares in exact (summing to 1), by largest
// remainder, ties to the lower index.
void Apportion(const double* exact, int* out, int n, int total) {
  double frac[kActs] = {};
  int given = 0;
  for (int i = 0; i < n; ++i) {
    const double x = exact[i] * total;
    out[i] = static_cast<int>(std::floor(x));
    frac[i] = x - out[i];
    given += out[i];
  }
  while (given < total) {
    int best = 0;
    for (int i = 1; i < n; ++i)
      if (frac[i] > frac[best]) best = i;
    out[best] += 1;
    frac[best] = -1;
    ++given;
  }
}

}  // namespace

TQuantised Quantise(const TPolicy& policy, int total) {
  TQuantised q;
  q.total = total;
  for (int a = 0; a < S; ++a)
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c) {
        if (!IsResponderState(a, p, c)) continue;
        const int i3 = Idx3(a, p, c);
        if (c == kRanks) {
          q.doubt[i3] = total;
          continue;
        }
        // Doubt, throw and the raises over c, in that order.
        double exact[kActs];
        int whole[kActs];
        const int n = 2 + kRanks - c;
        exact[0] = policy.Doubt(a, p, c);
        exact[1] = policy.Throws(a, p, c);
        double sum = exact[0] + exact[1];
        for (int r = c + 1; r <= kRanks; ++r) sum += exact[1 + r - c] = policy.Blind(a, p, c, r);
        for (int i = 0; i < n; ++i) exact[i] = sum > 0 ? exact[i] / sum : (i == 1 ? 1 : 0);
        Apportion(exact, whole, n, total);
        q.doubt[i3] = whole[0];
        for (int r = c + 1; r <= kRanks; ++r) q.blind[i3 * S + r] = whole[1 + r - c];
      }
  for (int p = 0; p < S; ++p)
    for (int c = 0; c < S; ++c) {
      if (!IsCallerState(p, c)) continue;
      for (int t = 1; t <= kRanks; ++t) {
        const int base = Idx3(p, c, t) * S;
        double sum = 0;
        for (int r = c + 1; r <= kRanks; ++r) sum += policy.call[base + r];
        if (sum <= 0) {
          q.call[base + c + 1] = total;
          continue;
        }
        double exact[kActs];
        int whole[kActs];
        for (int r = c + 1; r <= kRanks; ++r) exact[r - c - 1] = policy.call[base + r] / sum;
        Apportion(exact, whole, kRanks - c, total);
        for (int r = c + 1; r <= kRanks; ++r) q.call[base + r] = whole[r - c - 1];
      }
    }
  return q;
}

TPolicy FromQuantised(const TQuantised& q) {
  TPolicy pol;
  for (std::size_t i = 0; i < pol.doubt.size(); ++i)
    pol.doubt[i] = static_cast<double>(q.doubt[i]) / q.total;
  for (std::size_t i = 0; i < pol.blind.size(); ++i)
    pol.blind[i] = static_cast<double>(q.blind[i]) / q.total;
  for (std::size_t i = 0; i < pol.call.size(); ++i)
    pol.call[i] = static_cast<double>(q.call[i]) / q.total;
  return pol;
}

std::string TablesSource(const std::vector<TQuantised>& tables, const std::string& header_comment,
                         const std::string& more) {
  std::ostringstream os;
  os << "// SPDX-License-Identifier: MIT\n"
     << "// Generated by tools/solver (vorlik_solve); do not edit.\n"
     << header_comment << "#include \"core/strong_tables.h\"\n\nnamespace vorlik::strong {\n\n";
  // The states a seat can face and call from, numbered in rank order.
  std::vector<int> facing, calling;
  os << "const std::int16_t kFacing[kStateSide * kStateSide * kStateSide] = {";
  for (int i = 0; i < S3; ++i) {
    const bool is = IsResponderState(i / (S * S), i / S % S, i % S);
    if (is) facing.push_back(i);
    os << (i % 22 == 0 ? "\n   " : "") << " " << (is ? static_cast<int>(facing.size()) - 1 : -1)
       << ",";
  }
  os << "\n};\n\nconst std::int16_t kCalling[kStateSide * kStateSide] = {";
  for (int i = 0; i < S * S; ++i) {
    const bool is = IsCallerState(i / S, i % S);
    if (is) calling.push_back(i);
    os << (i % 22 == 0 ? "\n   " : "") << " " << (is ? static_cast<int>(calling.size()) - 1 : -1)
       << ",";
  }
  os << "\n};\n\nconst int kTables = " << tables.size() << ";\n\n";
  // By table: the doubts, then the runs of weights, each run's start counted
  // from the table's first weight.
  std::ostringstream doubt, first, blindRuns, callRuns, weights;
  std::size_t n = 0, onLine = 0;
  auto put = [&](int rank, int w) {
    weights << (onLine++ % 12 == 0 ? "\n   " : "") << " " << rank * 1024 + w << ",";
    ++n;
  };
  for (const TQuantised& q : tables) {
    const std::size_t start = n;
    first << " " << start << ",";
    doubt << "\n    {";
    for (std::size_t k = 0; k < facing.size(); ++k)
      doubt << (k % 20 == 0 ? "\n       " : "") << " " << q.doubt[facing[k]] << ",";
    doubt << "\n    },";
    auto runs = [&](const std::vector<int>& states, const std::vector<int>& w, int per,
                    std::ostringstream& out) {
      out << "\n    {";
      int onRun = 0;
      for (int state : states)
        for (int t = per == 1 ? 0 : 1; t <= (per == 1 ? 0 : kRanks); ++t) {
          out << (onRun++ % 16 == 0 ? "\n       " : "") << " " << n - start << ",";
          const int i = per == 1 ? state : state * S + t;
          for (int r = 1; r <= kRanks; ++r)
            if (w[i * S + r] > 0) put(r, w[i * S + r]);
        }
      out << " " << n - start << ",\n    },";
    };
    runs(facing, q.blind, 1, blindRuns);
    runs(calling, q.call, kRanks, callRuns);
    if (n - start > 65535) return "table too large for its runs\n";
  }
  os << "const std::uint16_t kDoubt[][kFacingStates] = {" << doubt.str() << "\n};\n\n";
  os << "const std::uint32_t kFirstWeight[] = {" << first.str() << "\n};\n\n";
  os << "const std::uint16_t kBlindRun[][kFacingStates + 1] = {" << blindRuns.str() << "\n};\n\n";
  os << "static_assert(kFacingStates == " << facing.size()
     << " && kCallingStates == " << calling.size() << ");\n\n";
  os << "const std::uint16_t kCallRun[][kCallingStates * kRanks + 1] = {" << callRuns.str()
     << "\n};\n\n";
  os << "const std::uint16_t kWeights[" << n << "] = {" << weights.str() << "\n};\n\n";
  os << more << "}  // namespace vorlik::strong\n";
  return os.str();
}

std::vector<TPolicy> SolveWithStakes(const std::vector<std::vector<double>>& stakes, int iterations,
                                     double threshold, double tremble) {
  const int n = std::clamp(static_cast<int>(stakes.size()), kMinSeats, kMaxSeats);
  std::vector<TLearner> learners(n, TLearner(true));
  std::vector<TPolicy> trembled(n);
  TRound round(n);
  auto seat = [&](int k, int j) { return (k + j) % n; };  // seat j counted from seat k
  for (int it = 1; it <= iterations; ++it) {
    for (int k = 0; k < n; ++k) {
      learners[k].Current();
      if (tremble > 0) Tremble(learners[k].cur, tremble, true, trembled[k]);
    }
    for (int k = 0; k < n; ++k) {
      const TPolicy* pol[kMaxSeats];
      pol[0] = &learners[k].cur;
      for (int j = 1; j < n; ++j)
        pol[j] = tremble > 0 ? &trembled[seat(k, j)] : &learners[seat(k, j)].cur;
      std::copy(stakes[k].begin(), stakes[k].end(), round.stake.begin());
      round.Values(pol);
      round.Reach(pol);
      round.Learn(learners[k], 1, it);
    }
    for (TLearner& l : learners) l.FloorRegrets();
  }
  std::vector<TPolicy> out;
  for (const TLearner& l : learners) out.push_back(l.Average(threshold));
  return out;
}

std::vector<double> StakeValues(const std::vector<TPolicy>& bySeat,
                                const std::vector<std::vector<double>>& stakes, int k) {
  const int n = static_cast<int>(bySeat.size());
  TRound round(n);
  const TPolicy* pol[kMaxSeats] = {};
  for (int j = 0; j < n; ++j) pol[j] = &bySeat[(k + j) % n];
  std::copy(stakes[k].begin(), stakes[k].end(), round.stake.begin());
  round.Values(pol);
  std::vector<double> out(n);
  for (int j = 0; j < n; ++j) out[(k + j) % n] = round.tv(j, 0, 0);
  return out;
}

namespace {

using TScore = std::array<int, 3>;

// The first of two seats' chance of winning the game from x points against
// y, by whether it opens the round, both playing pol.
double TwoSeatWin(const TPolicy& pol, int x, int y, bool opens) {
  const std::vector<double> lose = RoundLoss({&pol, &pol});  // by opener, seat 0 first
  std::vector<double> win((x + 1) * (y + 1) * 2, 0.0);
  auto at = [&](int a, int b, int o) -> double& { return win[(a * (y + 1) + b) * 2 + o]; };
  for (int a = 0; a <= x; ++a)
    for (int b = 0; b <= y; ++b)
      for (int o = 0; o < 2; ++o) {
        if (a == 0 || b == 0) {
          at(a, b, o) = a > 0 ? 1 : 0;
          continue;
        }
        // The loser opens the next round.
        const double l = lose[o];
        at(a, b, o) = l * at(a - 1, b, 0) + (1 - l) * at(a, b - 1, 1);
      }
  return at(x, y, opens ? 0 : 1);
}

// Seat k's chance of winning from score s when seat o opens, the scores
// with three in play read from win.
double SelfPlayWin(const std::map<TScore, std::vector<std::vector<double>>>& win,
                   const TPolicy& twoSeat, const TScore& s, int k, int o) {
  int inPlay = 0;
  for (int v : s) inPlay += v > 0 ? 1 : 0;
  if (s[k] == 0) return 0;
  if (inPlay == 1) return 1;
  if (inPlay == 3) return win.at(s)[k][o];
  int other = 0;
  while (other == k || s[other] == 0) ++other;
  return TwoSeatWin(twoSeat, s[k], s[other], o == k);
}

// The seat that opens after seat loser lost the point at score s (s counts it already).
int OpenerAfter(const TScore& s, int loser) {
  int o = loser;
  while (s[o] == 0) o = (o + 1) % 3;
  return o;
}

}  // namespace

TScorePolicies SolveByScore(const TPolicy& twoSeat, int points, int iterations, double tremble,
                            int threads) {
  TScorePolicies out;
  out.points = points;
  std::map<TScore, std::vector<std::vector<double>>> win;  // [seat][opener]
  // A score's rounds lead only to scores of fewer points, solved before it.
  for (int total = 3; total <= 3 * points; ++total) {
    std::vector<TScore> level;
    for (int a = 1; a <= points; ++a)
      for (int b = 1; b <= points; ++b)
        for (int c = 1; c <= points; ++c)
          if (a + b + c == total) level.push_back({a, b, c});
    std::vector<std::vector<TPolicy>> solved(level.size());
    std::vector<std::vector<std::vector<double>>> stakes(level.size());
    for (std::size_t i = 0; i < level.size(); ++i) {
      stakes[i].assign(3, std::vector<double>(3));
      for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j) {
          TScore next = level[i];
          const int loser = (k + j) % 3;
          --next[loser];
          stakes[i][k][j] = 1 - SelfPlayWin(win, twoSeat, next, k, OpenerAfter(next, loser));
        }
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      for (std::size_t i; (i = next++) < level.size();)
        solved[i] = SolveWithStakes(stakes[i], iterations, 0.002, tremble);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(threads, 1); ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    for (std::size_t i = 0; i < level.size(); ++i) {
      std::vector<std::vector<double>>& w = win[level[i]];
      w.assign(3, std::vector<double>(3));
      for (int k = 0; k < 3; ++k) {
        const std::vector<double> cost = StakeValues(solved[i], stakes[i], k);
        for (int o = 0; o < 3; ++o) w[k][o] = 1 - cost[o];
      }
      out.bySeat.emplace(std::vector<int>(level[i].begin(), level[i].end()), std::move(solved[i]));
    }
  }
  return out;
}

std::vector<double> GameResponse(const TScorePolicies& policies, const TPolicy& twoSeat) {
  std::map<TScore, std::vector<double>> win;  // seat 0's, by opener
  std::map<std::vector<int>, std::vector<double>> twoSeatWin;
  std::function<double(const TScore&, int)> value = [&](const TScore& s, int o) -> double {
    int inPlay = 0;
    for (int v : s) inPlay += v > 0 ? 1 : 0;
    if (s[0] == 0) return 0;
    if (inPlay == 1) return 1;
    if (inPlay == 2) {
      // At two seats the exact response to the round is the response to the game.
      std::vector<int> two = {s[0], s[1] > 0 ? s[1] : s[2]};
      auto found = twoSeatWin.find(two);
      if (found == twoSeatWin.end())
        found = twoSeatWin.emplace(two, GameResponseFrom({nullptr, nullptr, &twoSeat}, two)).first;
      return found->second[o == 0 ? 0 : 1];
    }
    auto found = win.find(s);
    if (found == win.end()) {
      std::vector<double> cost(3);
      for (int l = 0; l < 3; ++l) {
        TScore next = s;
        --next[l];
        cost[l] = 1 - value(next, OpenerAfter(next, l));
      }
      const std::vector<TPolicy>& bySeat = policies.bySeat.at({s[0], s[1], s[2]});
      const TExactResponse round = ExactResponse({&bySeat[0], &bySeat[1], &bySeat[2]}, cost);
      std::vector<double> w(3);
      for (int j = 0; j < 3; ++j) w[j] = 1 - round.loseWhenOpening[j];
      found = win.emplace(s, w).first;
    }
    return found->second[o];
  };
  const TScore start = {policies.points, policies.points, policies.points};
  return {value(start, 0), value(start, 1), value(start, 2)};
}

namespace {

// The view of seat s at a score: the points of the seats in play from s on.
TView ViewOf(const std::vector<int>& score, int s) {
  const int n = static_cast<int>(score.size());
  TView v;
  for (int i = 0; i < n; ++i)
    if (score[(s + i) % n] > 0) v.push_back(score[(s + i) % n]);
  return v;
}

// The seat that opens after seat loser lost the point (next counts it already).
int OpenerAfter(const std::vector<int>& next, int loser) {
  const int n = static_cast<int>(next.size());
  int o = loser;
  while (next[o] == 0) o = (o + 1) % n;
  return o;
}

std::vector<int> LiveSeats(const std::vector<int>& score) {
  std::vector<int> live;
  for (int s = 0; s < static_cast<int>(score.size()); ++s)
    if (score[s] > 0) live.push_back(s);
  return live;
}

// Each seat's chance of winning the game from a score, by the seat that
// opens, when every seat plays policyOf its view; and each seat's stakes
// there, which need only the scores below it.
struct TSelfPlay {
  const TPolicyOf& policyOf;
  std::map<std::vector<int>, std::vector<std::vector<double>>> win;  // [seat][opener]

  // st[k][j]: the game live seat k loses if live seat (k + j) % m loses the point.
  std::vector<std::vector<double>> Stakes(const std::vector<int>& score) {
    const std::vector<int> live = LiveSeats(score);
    const int m = static_cast<int>(live.size());
    std::vector<std::vector<double>> st(m, std::vector<double>(m));
    for (int k = 0; k < m; ++k)
      for (int j = 0; j < m; ++j) {
        const int loser = live[(k + j) % m];
        std::vector<int> next = score;
        --next[loser];
        const int inPlay = static_cast<int>(LiveSeats(next).size());
        st[k][j] = next[live[k]] == 0 ? 1.0
                   : inPlay == 1      ? 0.0
                                      : 1 - Win(next)[live[k]][OpenerAfter(next, loser)];
      }
    return st;
  }

  const std::vector<std::vector<double>>& Win(const std::vector<int>& score) {
    auto found = win.find(score);
    if (found != win.end()) return found->second;
    const int n = static_cast<int>(score.size());
    const std::vector<int> live = LiveSeats(score);
    const int m = static_cast<int>(live.size());
    std::vector<std::vector<double>> w(n, std::vector<double>(n, 0.0));
    if (m == 1) {
      for (int o = 0; o < n; ++o) w[live[0]][o] = 1;
      return win.emplace(score, w).first->second;
    }
    const std::vector<std::vector<double>> st = Stakes(score);
    std::vector<const TPolicy*> pol(m);
    for (int i = 0; i < m; ++i) pol[i] = policyOf(ViewOf(score, live[i]));
    for (int k = 0; k < m; ++k) {
      TRound round(m);
      const TPolicy* rotated[kMaxSeats] = {};
      for (int j = 0; j < m; ++j) rotated[j] = pol[(k + j) % m];
      std::copy(st[k].begin(), st[k].end(), round.stake.begin());
      round.Values(rotated);
      for (int j = 0; j < m; ++j) w[live[k]][live[(k + j) % m]] = 1 - round.tv(j, 0, 0);
    }
    return win.emplace(score, w).first->second;
  }
};

// Every view of n seats of 1..points each, in ViewIndex order.
std::vector<TView> AllViews(int n, int points) {
  std::vector<TView> out;
  TView v(n, 1);
  for (;;) {
    out.push_back(v);
    int i = n - 1;
    while (i >= 0 && v[i] == points) v[i--] = 1;
    if (i < 0) return out;
    ++v[i];
  }
}

// What each seat's stakes make it care about, seat by seat: how its stake in
// each other seat's losing lies between that of its own losing and the best
// case, as shares of what it gains by another's losing instead of its own.
std::vector<double> StakeShape(const std::vector<std::vector<double>>& st) {
  const int n = static_cast<int>(st.size());
  std::vector<double> f;
  for (int i = 0; i < n; ++i) {
    double gain = 0;
    for (int j = 1; j < n; ++j) gain += st[i][0] - st[i][j];
    for (int j = 1; j < n; ++j)
      f.push_back(gain > 1e-12 ? (st[i][0] - st[i][j]) / gain : 1.0 / (n - 1));
  }
  return f;
}

}  // namespace

int ViewIndex(const TView& view, int points) {
  int i = 0;
  for (int x : view) i = i * points + std::clamp(x, 1, points) - 1;
  return i;
}

int TScoreClasses::Table(const TView& view) const {
  const int v = ViewIndex(view, points);
  return classOf[v] * seats + roleOf[v];
}

TScoreClasses SolveClasses(const TClassOptions& o, const TPolicyOf& fewer,
                           const std::function<std::optional<TPolicy>(int)>& given) {
  const int n = o.seats;
  const std::vector<TView> views = AllViews(n, o.points);
  const int count = static_cast<int>(views.size());
  TScoreClasses out;
  out.seats = n;
  out.points = o.points;
  out.classOf.assign(count, -1);
  out.roleOf.assign(count, 0);
  const TPolicyOf policyOf = [&](const TView& v) -> const TPolicy* {
    if (static_cast<int>(v.size()) < n) return fewer(v);
    return &out.policies[out.Table(v)];
  };
  TSelfPlay play{policyOf, {}};
  // The scores up to the turn of seats, each by its first view, by total points.
  std::map<int, std::vector<int>> levels;
  for (int v = 0; v < count; ++v) {
    bool first = true;
    for (int r = 1; r < n; ++r) {
      TView w(n);
      for (int i = 0; i < n; ++i) w[i] = views[v][(r + i) % n];
      first &= ViewIndex(w, o.points) >= v;
    }
    int total = 0;
    for (int x : views[v]) total += x;
    if (first) levels[total].push_back(v);
  }
  std::vector<std::vector<double>> shapes;  // by class: its representative's
  for (const auto& [total, level] : levels) {
    const int before = static_cast<int>(out.representative.size());
    for (int v : level) {
      const std::vector<std::vector<double>> st = play.Stakes(views[v]);
      // The class and turn of the score that fit best; seat s of the score
      // stands for seat s - turn of the class's round.
      int best = -1, turn = 0;
      double bestDistance = o.radius * o.radius;
      for (int r = 0; r < n; ++r) {
        std::vector<std::vector<double>> turned(n);
        for (int i = 0; i < n; ++i) turned[i] = st[(r + i) % n];
        const std::vector<double> f = StakeShape(turned);
        for (int c = 0; c < static_cast<int>(shapes.size()); ++c) {
          double d = 0;
          for (std::size_t i = 0; i < f.size(); ++i)
            d += (f[i] - shapes[c][i]) * (f[i] - shapes[c][i]);
          if (d < bestDistance - 1e-15) bestDistance = d, best = c, turn = r;
        }
      }
      if (best < 0) {
        best = static_cast<int>(shapes.size());
        turn = 0;
        shapes.push_back(StakeShape(st));
        out.representative.push_back(views[v]);
        out.stakes.push_back(st);
      }
      for (int s = 0; s < n; ++s) {
        TView w(n);
        for (int i = 0; i < n; ++i) w[i] = views[v][(s + i) % n];
        const int at = ViewIndex(w, o.points);
        out.classOf[at] = best;
        out.roleOf[at] = (s - turn + n) % n;
      }
    }
    // The new classes of this total, solved side by side.
    const int after = static_cast<int>(out.representative.size());
    out.policies.resize(static_cast<std::size_t>(after) * n);
    std::atomic<int> next{before};
    auto work = [&] {
      for (int c; (c = next++) < after;) {
        std::vector<std::optional<TPolicy>> g(n);
        bool all = static_cast<bool>(given);
        for (int r = 0; r < n && all; ++r) all = (g[r] = given(c * n + r)).has_value();
        if (all) {
          for (int r = 0; r < n; ++r) out.policies[c * n + r] = std::move(*g[r]);
          continue;
        }
        std::vector<TPolicy> pols =
            SolveWithStakes(out.stakes[c], o.iterations, o.threshold, o.tremble);
        for (int r = 0; r < n; ++r)
          out.policies[c * n + r] = o.played ? o.played(pols[r]) : std::move(pols[r]);
      }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::clamp(o.threads, 1, std::max(after - before, 1)); ++t)
      pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
  }
  return out;
}

std::vector<double> GameResponseFrom(const TPolicyOf& policyOf, const std::vector<int>& from,
                                     int threads) {
  const int n = static_cast<int>(from.size());
  // Every score the game can pass through with seat 0 and another seat in
  // play, by total points: a round leads only to a lower total.
  std::map<int, std::vector<std::vector<int>>> byTotal;
  std::vector<int> score(n, 0);
  for (;;) {
    if (score[0] > 0 && LiveSeats(score).size() >= 2) {
      int total = 0;
      for (int x : score) total += x;
      byTotal[total].push_back(score);
    }
    int i = n - 1;
    while (i >= 0 && score[i] == from[i]) score[i--] = 0;
    if (i < 0) break;
    ++score[i];
  }
  std::map<std::vector<int>, std::vector<double>> win;  // seat 0's, by opener
  auto solve = [&](const std::vector<int>& at) {
    const std::vector<int> live = LiveSeats(at);
    const int m = static_cast<int>(live.size());
    std::vector<double> cost(m);
    for (int k = 0; k < m; ++k) {
      std::vector<int> next = at;
      --next[live[k]];
      const int inPlay = static_cast<int>(LiveSeats(next).size());
      cost[k] = next[0] == 0  ? 1.0
                : inPlay == 1 ? 0.0
                              : 1 - win.at(next)[OpenerAfter(next, live[k])];
    }
    std::vector<const TPolicy*> others(m, nullptr);
    for (int j = 1; j < m; ++j) others[j] = policyOf(ViewOf(at, live[j]));
    const TExactResponse round = ExactResponse(others, cost);
    std::vector<double> out(n, 0.0);
    for (int j = 0; j < m; ++j) out[live[j]] = 1 - round.loseWhenOpening[j];
    return out;
  };
  for (const auto& entry : byTotal) {
    const std::vector<std::vector<int>>& level = entry.second;
    std::vector<std::vector<double>> solved(level.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      for (std::size_t i; (i = next++) < level.size();) solved[i] = solve(level[i]);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::clamp(threads, 1, static_cast<int>(level.size())); ++t)
      pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    for (std::size_t i = 0; i < level.size(); ++i) win.emplace(level[i], std::move(solved[i]));
  }
  return win.at(from);
}

}  // namespace vorlik::solver
