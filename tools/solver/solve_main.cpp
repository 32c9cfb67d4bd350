// SPDX-License-Identifier: MIT
// Solves one round, reports how the policy fares, and writes the core's tables.
//
//   vorlik_solve [--iterations N] [--threshold X] [--share L] [--sweep] [--out FILE]
//
// --share L solves against an opponent that plays the standard computer in
// share L of the rounds; --sweep prints that trade-off for several L. The
// game figures are estimates from the round figures (five points each, the
// loser of a round starts the next); the benchmark measures the real ones.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "solver.h"
#include "strong_recipe.h"

using namespace vorlik::solver;

namespace {

// Chance of winning a two-seat game from (a, b) points, given the chances of
// winning a round one starts and one responds to.
double GameWin(double starting, double responding) {
  double w[6][6][2] = {};
  for (int a = 0; a <= 5; ++a)
    for (int b = 0; b <= 5; ++b)
      for (int s = 0; s < 2; ++s) {
        if (a == 0 || b == 0) {
          w[a][b][s] = a > 0 ? 1 : 0;
          continue;
        }
        const double p = s ? starting : responding;
        w[a][b][s] = p * w[a][b - 1][0] + (1 - p) * w[a - 1][b][1];
      }
  return (w[5][5][0] + w[5][5][1]) / 2;
}

void Report(const char* what, const TPolicy& pol, const TPolicy& standard) {
  const TBestResponse br = BestResponse(pol);
  const double vsStart = RoundWin(pol, standard);
  const double vsResp = 1 - RoundWin(standard, pol);
  std::printf(
      "%-24s best response: rounds %.4f (starting %.4f, responding %.4f), games ~%.3f; "
      "vs standard: rounds %.4f (%.4f, %.4f), games ~%.3f\n",
      what, br.Average(), br.whenStarting, br.whenResponding,
      GameWin(br.whenStarting, br.whenResponding), (vsStart + vsResp) / 2, vsStart, vsResp,
      GameWin(vsStart, vsResp));
}

}  // namespace

int main(int argc, char** argv) {
  TRecipe recipe = kShippedRecipe;
  const char* out = nullptr;
  bool sweep = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", argv[i]);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--iterations") {
      recipe.iterations = std::atoi(next());
    } else if (a == "--threshold") {
      recipe.threshold = std::atof(next());
    } else if (a == "--share") {
      recipe.standardShare = std::atof(next());
    } else if (a == "--sweep") {
      sweep = true;
    } else if (a == "--out") {
      out = next();
    } else {
      std::fprintf(stderr,
                   "usage: vorlik_solve [--iterations N] [--threshold X] [--share L] "
                   "[--sweep] [--out FILE]\n");
      return 2;
    }
  }
  const TPolicy standard = StandardPolicy();
  Report("standard computer", standard, standard);
  if (sweep) {
    Report("best response to it", BestResponsePolicy(standard, nullptr, nullptr), standard);
    for (double l : {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}) {
      char name[40];
      std::snprintf(name, sizeof name, "share %.2f", l);
      Report(name, Solve({recipe.iterations, recipe.threshold, l}), standard);
    }
  }
  const TQuantised q = Quantise(Shipped(recipe), 1000);
  Report("shipped (quantised)", FromQuantised(q), standard);
  if (out) {
    char comment[240];
    std::snprintf(comment, sizeof comment,
                  "// Recipe: %d iterations, shares below %g dropped, the standard computer's "
                  "policy taken for the opponent's in %g of the rounds.\n",
                  recipe.iterations, recipe.threshold, recipe.standardShare);
    std::ofstream f(out);
    f << TablesSource(q, comment);
    if (!f) {
      std::fprintf(stderr, "cannot write %s\n", out);
      return 1;
    }
  }
  return 0;
}
