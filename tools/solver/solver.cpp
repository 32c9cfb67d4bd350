// SPDX-License-Identifier: MIT
#include "solver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace vorlik::solver {

namespace {

constexpr int S = kSide;

int Idx2(int p, int c) {
  return p * S + c;
}
int Idx3(int a, int b, int c) {
  return (a * S + b) * S + c;
}

}  // namespace

double ThrowChance(int t) {
  if (t < 1 || t > kRanks) return 0;
  return (t >= 15 && t <= 20) ? 1.0 / 36 : 2.0 / 36;
}

bool IsCallerState(int p, int c) {
  return (p == 0 && c == 0) || (p >= 0 && p < c && c < kRanks);
}

bool IsResponderState(int p, int c) {
  return p >= 0 && p < c && c >= 1 && c <= kRanks;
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
  for (int p = 0; p < S; ++p)
    for (int c = 0; c < S; ++c) {
      if (IsResponderState(p, c)) pol.Challenge(p, c) = doubt(c);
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

}  // namespace

namespace {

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

}  // namespace

namespace {

// One seat's regrets and running average.
struct TLearner {
  TPolicy cur;
  std::vector<double> regDoubt = std::vector<double>(S * S * 2, 0.0);
  std::vector<double> avgDoubt = std::vector<double>(S * S * 2, 0.0);
  std::vector<double> regCall = std::vector<double>(S * S * S * S, 0.0);
  std::vector<double> avgCall = std::vector<double>(S * S * S * S, 0.0);

  void Current() {
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c) {
        if (IsResponderState(p, c)) {
          double out[2] = {1, 0};
          if (c < kRanks) Match(&regDoubt[Idx2(p, c) * 2], out, 2);
          cur.Challenge(p, c) = out[0];
        }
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
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c) {
        if (IsResponderState(p, c) && c < kRanks) {
          double share[2] = {avgDoubt[Idx2(p, c) * 2], avgDoubt[Idx2(p, c) * 2 + 1]};
          if (share[0] + share[1] > 0) {
            Trim(share, 2, threshold);
            out.Challenge(p, c) = share[0];
          }
        }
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
};

// Two seats, 0 and 1, each playing its own policy; each starts half the rounds.
// V[x], T[x]: values for seat x as the mover (see TValues). m1[x], m2[x]: at
// the states where x moves, chance times the other seat's choices, and chance
// times x's own earlier choices, summed over the histories that end there.
struct TWorld {
  std::vector<double> V[2] = {std::vector<double>(S * S * S), std::vector<double>(S* S* S)};
  std::vector<double> T[2] = {std::vector<double>(S * S), std::vector<double>(S* S)};
  std::vector<double> m1[2] = {std::vector<double>(S * S * S), std::vector<double>(S* S* S)};
  std::vector<double> m2[2] = {std::vector<double>(S * S * S), std::vector<double>(S* S* S)};

  void Play(const TPolicy* pol[2]) {
    for (int c = kRanks; c >= 1; --c)
      for (int p = 0; p < c; ++p)
        for (int x = 0; x < 2; ++x) {
          double throwValue = 0;
          for (int t = 1; c < kRanks && t <= kRanks; ++t) {
            double sum = 0;
            for (int r = c + 1; r <= kRanks; ++r) {
              const double s = pol[x]->Call(p, c, t, r);
              if (s > 0) sum += s * (1 - V[1 - x][Idx3(c, r, t)]);
            }
            throwValue += ThrowChance(t) * sum;
          }
          T[x][Idx2(p, c)] = throwValue;
          const double rho = c == kRanks ? 1.0 : pol[x]->Challenge(p, c);
          for (int t = 1; t <= kRanks; ++t)
            V[x][Idx3(p, c, t)] = rho * (t < c ? 1.0 : 0.0) + (1 - rho) * throwValue;
        }
    for (int x = 0; x < 2; ++x) {
      std::fill(m1[x].begin(), m1[x].end(), 0.0);
      std::fill(m2[x].begin(), m2[x].end(), 0.0);
    }
    for (int x = 0; x < 2; ++x)
      for (int t = 1; t <= kRanks; ++t)
        for (int r = 1; r <= kRanks; ++r) {
          m1[1 - x][Idx3(0, r, t)] += 0.5 * ThrowChance(t) * pol[x]->Call(0, 0, t, r);
          m2[1 - x][Idx3(0, r, t)] += 0.5 * ThrowChance(t);
        }
    for (int c = 1; c < kRanks; ++c)
      for (int p = 0; p < c; ++p)
        for (int x = 0; x < 2; ++x) {
          double s1 = 0, s2 = 0;
          for (int t = 1; t <= kRanks; ++t) {
            s1 += m1[x][Idx3(p, c, t)];
            s2 += m2[x][Idx3(p, c, t)];
          }
          const double own = s2 * (1 - pol[x]->Challenge(p, c));
          for (int t = 1; t <= kRanks; ++t)
            for (int r = c + 1; r <= kRanks; ++r) {
              m1[1 - x][Idx3(c, r, t)] += own * ThrowChance(t) * pol[x]->Call(p, c, t, r);
              m2[1 - x][Idx3(c, r, t)] += s1 * ThrowChance(t);
            }
        }
  }

  // Adds seat x's regrets, scaled by share, and its average weighted by weight.
  void Learn(int x, TLearner& l, double share, double weight) const {
    const TPolicy& cur = l.cur;
    for (int p = 0; p < S; ++p)
      for (int c = 0; c < S; ++c) {
        double s1 = 0.5, own = 0.5;  // the start: half the rounds, no one has chosen yet
        if (IsResponderState(p, c)) {
          s1 = 0;
          double s2 = 0, rc = 0, rt = 0;
          const double rho = cur.Challenge(p, c);
          const double Tv = T[x][Idx2(p, c)];
          for (int t = 1; t <= kRanks; ++t) {
            const double w = m1[x][Idx3(p, c, t)];
            const double won = t < c ? 1.0 : 0.0;
            s1 += w;
            s2 += m2[x][Idx3(p, c, t)];
            rc += w * (1 - rho) * (won - Tv);
            rt += w * rho * (Tv - won);
          }
          double* reg = &l.regDoubt[Idx2(p, c) * 2];
          reg[0] += share * rc;
          reg[1] += share * rt;
          l.avgDoubt[Idx2(p, c) * 2] += weight * share * s2 * rho;
          l.avgDoubt[Idx2(p, c) * 2 + 1] += weight * share * s2 * (1 - rho);
          own = s2 * (1 - rho);
        }
        if (!IsCallerState(p, c)) continue;
        for (int t = 1; t <= kRanks; ++t) {
          const double w = share * s1 * ThrowChance(t);
          const int base = Idx3(p, c, t) * S;
          double mean = 0;
          for (int r = c + 1; r <= kRanks; ++r)
            mean += cur.call[base + r] * (1 - V[1 - x][Idx3(c, r, t)]);
          for (int r = c + 1; r <= kRanks; ++r) {
            l.regCall[base + r] += w * (1 - V[1 - x][Idx3(c, r, t)] - mean);
            l.avgCall[base + r] += weight * share * own * ThrowChance(t) * cur.call[base + r];
          }
        }
      }
  }
};

void FloorRegrets(TLearner& l) {
  for (double& r : l.regDoubt) r = std::max(r, 0.0);
  for (double& r : l.regCall) r = std::max(r, 0.0);
}

}  // namespace

TPolicy Solve(const TSolveOptions& options) {
  // Seat 0 learns against an opponent that plays the standard computer's
  // policy in a share of the rounds and, in the rest, a second learner: with
  // share 0 this is plain self-play, towards an equilibrium.
  const TPolicy standard = StandardPolicy();
  const double model = options.standardShare;
  TLearner strong, free;
  TWorld world;
  for (int it = 1; it <= options.iterations; ++it) {
    strong.Current();
    free.Current();
    const double weight = it;
    if (model > 0) {
      const TPolicy* pol[2] = {&strong.cur, &standard};
      world.Play(pol);
      world.Learn(0, strong, model, weight);
    }
    if (model < 1) {
      const TPolicy* pol[2] = {&strong.cur, &free.cur};
      world.Play(pol);
      world.Learn(0, strong, 1 - model, weight);
      world.Learn(1, free, 1 - model, weight);
    }
    FloorRegrets(strong);
    FloorRegrets(free);
  }
  return strong.Average(options.threshold);
}

namespace {

struct TResponse {
  TBestResponse br;
  std::vector<double> W = std::vector<double>(S * S * S, 0.0);
};

TResponse Respond(const TPolicy& pol, bool blind) {
  TResponse out;
  TBestResponse& br = out.br;
  std::vector<double>& W = out.W;  // [a][b][cur]: facing cur from the policy's state (a, b)
  // C[c][r]: the seat's chance after calling r over c once the policy throws
  // instead of doubting; Q(c, r, t) = rho [t >= r] + (1 - rho) C.
  std::vector<double> C(S * S, 0.0);
  auto rhoOf = [&](int c, int r) { return r == kRanks ? 1.0 : pol.Challenge(c, r); };
  auto bestCall = [&](int c, int t, double* value) {
    int best = c + 1;
    double bestValue = -1;
    for (int r = c + 1; r <= kRanks; ++r) {
      const double rho = rhoOf(c, r);
      const double q = rho * (t >= r ? 1.0 : 0.0) + (1 - rho) * C[Idx2(c, r)];
      if (q > bestValue + 1e-12) {
        bestValue = q;
        best = r;
      }
    }
    *value = bestValue;
    return best;
  };
  // The policy's caller states (a, b), by falling b; the start (0, 0) last.
  for (int b = kRanks - 1; b >= 0; --b)
    for (int a = 0; a < (b == 0 ? 1 : b); ++a) {
      for (int cur = b + 1; cur <= kRanks; ++cur) {
        double belief[S] = {};
        double z = 0;
        for (int t = 1; t <= kRanks; ++t) {
          belief[t] = ThrowChance(t) * pol.Call(a, b, t, cur);
          z += belief[t];
        }
        for (int t = 1; t <= kRanks; ++t) belief[t] = z > 0 ? belief[t] / z : ThrowChance(t);
        double best = 0;
        for (int t = 1; t < cur; ++t) best += belief[t];
        int act = -1;
        if (cur < kRanks) {
          double throwValue = 0;
          for (int t = 1; t <= kRanks; ++t) {
            double q;
            br.call[Idx2(cur, t)] = bestCall(cur, t, &q);
            throwValue += ThrowChance(t) * q;
          }
          if (throwValue > best + 1e-12) {
            best = throwValue;
            act = 0;
          }
          for (int r = cur + 1; blind && r <= kRanks; ++r) {
            double holds = 0;
            for (int t = r; t <= kRanks; ++t) holds += belief[t];
            const double rho = rhoOf(cur, r);
            const double q = rho * holds + (1 - rho) * C[Idx2(cur, r)];
            if (q > best + 1e-12) {
              best = q;
              act = r;
            }
          }
        }
        W[Idx3(a, b, cur)] = best;
        br.act[Idx3(a, b, cur)] = act;
      }
      // Now every W(a, b, .) is known: the seat's chance after calling b over a
      // once the policy, at (a, b), throws and calls.
      if (b >= 1) {
        double cont = 0;
        for (int t = 1; t <= kRanks; ++t)
          for (int r2 = b + 1; r2 <= kRanks; ++r2)
            cont += ThrowChance(t) * pol.Call(a, b, t, r2) * W[Idx3(a, b, r2)];
        C[Idx2(a, b)] = cont;
      }
    }
  double starting = 0;
  for (int t = 1; t <= kRanks; ++t) {
    double q;
    br.call[Idx2(0, t)] = bestCall(0, t, &q);
    starting += ThrowChance(t) * q;
  }
  double responding = 0;
  for (int t = 1; t <= kRanks; ++t)
    for (int r = 1; r <= kRanks; ++r)
      responding += ThrowChance(t) * pol.Call(0, 0, t, r) * W[Idx3(0, 0, r)];
  br.whenStarting = starting;
  br.whenResponding = responding;
  return out;
}

}  // namespace

TBestResponse BestResponse(const TPolicy& policy) {
  return Respond(policy, true).br;
}

TPolicy BestResponsePolicy(const TPolicy& policy, double* whenStarting, double* whenResponding) {
  const TBestResponse br = Respond(policy, false).br;
  if (whenStarting) *whenStarting = br.whenStarting;
  if (whenResponding) *whenResponding = br.whenResponding;
  TPolicy out;
  for (int p = 0; p < S; ++p)
    for (int c = 0; c < S; ++c) {
      if (IsResponderState(p, c)) {
        // The policy's state when it called c: the start, or (some a, p).
        out.Challenge(p, c) = br.Act(0, p, c) == -1 ? 1.0 : 0.0;
      }
      if (!IsCallerState(p, c)) continue;
      for (int t = 1; t <= kRanks; ++t) out.Call(p, c, t, br.Call(c, t)) = 1;
    }
  return out;
}

double RoundWin(const TPolicy& first, const TPolicy& second) {
  // V[k]: the mover's chance when the mover plays policy k (0 first, 1 second).
  const TPolicy* pol[2] = {&first, &second};
  std::vector<double> V[2] = {std::vector<double>(S * S * S, 0.0),
                              std::vector<double>(S * S * S, 0.0)};
  for (int c = kRanks; c >= 1; --c)
    for (int p = 0; p < c; ++p)
      for (int k = 0; k < 2; ++k) {
        double throwValue = 0;
        for (int t = 1; c < kRanks && t <= kRanks; ++t)
          for (int r = c + 1; r <= kRanks; ++r)
            throwValue += ThrowChance(t) * pol[k]->Call(p, c, t, r) * (1 - V[1 - k][Idx3(c, r, t)]);
        const double rho = c == kRanks ? 1.0 : pol[k]->Challenge(p, c);
        for (int t = 1; t <= kRanks; ++t)
          V[k][Idx3(p, c, t)] = rho * (t < c ? 1.0 : 0.0) + (1 - rho) * throwValue;
      }
  double start = 0;
  for (int t = 1; t <= kRanks; ++t)
    for (int r = 1; r <= kRanks; ++r)
      start += ThrowChance(t) * first.Call(0, 0, t, r) * (1 - V[1][Idx3(0, r, t)]);
  return start;
}

TQuantised Quantise(const TPolicy& policy, int total) {
  TQuantised q;
  q.total = total;
  for (int p = 0; p < S; ++p)
    for (int c = 0; c < S; ++c) {
      if (IsResponderState(p, c))
        q.challenge[Idx2(p, c)] =
            c == kRanks ? total : static_cast<int>(std::lround(policy.Challenge(p, c) * total));
      if (!IsCallerState(p, c)) continue;
      for (int t = 1; t <= kRanks; ++t) {
        // Largest remainder, ties to the lower rank, so the weights sum to total.
        const int base = Idx3(p, c, t) * S;
        double sum = 0;
        for (int r = c + 1; r <= kRanks; ++r) sum += policy.call[base + r];
        double frac[S] = {};
        int given = 0;
        for (int r = c + 1; r <= kRanks; ++r) {
          const double exact = sum > 0 ? policy.call[base + r] / sum * total : 0;
          const int whole = static_cast<int>(std::floor(exact));
          q.call[base + r] = whole;
          frac[r] = exact - whole;
          given += whole;
        }
        if (sum <= 0) {
          q.call[base + c + 1] = total;
          continue;
        }
        while (given < total) {
          int best = c + 1;
          for (int r = c + 1; r <= kRanks; ++r)
            if (frac[r] > frac[best]) best = r;
          q.call[base + best] += 1;
          frac[best] = -1;
          ++given;
        }
      }
    }
  return q;
}

TPolicy FromQuantised(const TQuantised& q) {
  TPolicy pol;
  for (std::size_t i = 0; i < pol.challenge.size(); ++i)
    pol.challenge[i] = static_cast<double>(q.challenge[i]) / q.total;
  for (std::size_t i = 0; i < pol.call.size(); ++i)
    pol.call[i] = static_cast<double>(q.call[i]) / q.total;
  return pol;
}

std::string TablesSource(const TQuantised& q, const std::string& header_comment) {
  std::ostringstream os;
  os << "// SPDX-License-Identifier: MIT\n"
     << "// Generated by tools/solver (vorlik_solve); do not edit.\n"
     << header_comment << "#include \"core/strong_tables.h\"\n\nnamespace vorlik::strong {\n\n";
  os << "const std::uint16_t kDoubt[kStateSide][kStateSide] = {\n";
  for (int p = 0; p < S; ++p) {
    os << "    {";
    for (int c = 0; c < S; ++c) os << (c ? ", " : "") << q.challenge[Idx2(p, c)];
    os << "},\n";
  }
  os << "};\n\n";
  // Runs of (rank, weight) by state (p, c, t), only the weights above zero.
  std::vector<int> runStart;
  std::ostringstream calls;
  int n = 0;
  int onLine = 0;
  for (int i = 0; i < S * S * S; ++i) {
    runStart.push_back(n);
    const int p = i / (S * S), c = (i / S) % S, t = i % S;
    if (!IsCallerState(p, c) || t == 0) continue;
    for (int r = c + 1; r <= kRanks; ++r) {
      const int w = q.call[i * S + r];
      if (w == 0) continue;
      if (onLine == 0) calls << "   ";
      calls << " {" << r << ", " << w << "},";
      if (++onLine == 8) {
        calls << "\n";
        onLine = 0;
      }
      ++n;
    }
  }
  runStart.push_back(n);
  if (onLine) calls << "\n";
  os << "const TCallWeight kCallWeights[" << n << "] = {\n" << calls.str() << "};\n\n";
  os << "const std::uint16_t kCallRun[kStateSide * kStateSide * kStateSide + 1] = {\n";
  for (std::size_t i = 0; i < runStart.size(); ++i) {
    if (i % 16 == 0) os << "   ";
    os << " " << runStart[i] << ",";
    if (i % 16 == 15 || i + 1 == runStart.size()) os << "\n";
  }
  os << "};\n\n}  // namespace vorlik::strong\n";
  return os.str();
}

}  // namespace vorlik::solver
