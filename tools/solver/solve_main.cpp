// SPDX-License-Identifier: MIT
// Solves the strong computer's policies, reports how they fare, and writes
// the core's tables.
//
//   vorlik_solve --out FILE [--threads N]
//   vorlik_solve --figures [--radius R3 R4] [--class-iterations N] [--seats 3] [--threads N]
//   vorlik_solve [--seats N] [--iterations N] [--threshold X] [--share L] [--sweep]
//   vorlik_solve --by-score N
//
// --out solves the shipped recipes (the two-seat round, then the score
// classes of three and four seats) and writes the tables; --figures does
// the same and prints what the exact response to whole games wins against
// them, --radius and --class-iterations replacing the classes' recipes and
// --seats 3 leaving four seats out. Without either, the one-round recipes
// are solved and their round figures printed: --seats, --iterations,
// --threshold and --share replace the recipe for that table size (all sizes
// without --seats); --sweep prints the trade-off against the standard
// computer for several shares. --by-score solves a table of three with one
// class per score, N iterations each, the way of an earlier solver (not
// shipped), and prints what the exact response to whole games wins against
// it and against the one-round three-seat policy. The round figures are
// exact for the policies given; the benchmark measures whole games.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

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

double AverageLoss(const TPolicy& seat0, const TPolicy& others, int seats) {
  std::vector<const TPolicy*> table(seats, &others);
  table[0] = &seat0;
  double sum = 0;
  for (double x : RoundLoss(table)) sum += x / seats;
  return sum;
}

// How a lone player fares against pol, by the exact response; and how pol
// fares among standard computers.
void Report(const char* what, int seats, const TPolicy& pol, const TPolicy& standard) {
  const TExactResponse br = ExactResponse(pol, seats);
  std::printf("%-22s %d seats: a lone player loses %.4f of rounds (fair %.4f)", what, seats,
              br.AverageLoss(), 1.0 / seats);
  if (seats == 2) {
    const double starting = 1 - br.loseWhenOpening[0], responding = 1 - br.loseWhenOpening[1];
    const double vsStart = RoundWin(pol, standard), vsResp = 1 - RoundWin(standard, pol);
    std::printf(", games ~%.3f; vs standard: rounds %.4f, games ~%.3f",
                GameWin(starting, responding), (vsStart + vsResp) / 2, GameWin(vsStart, vsResp));
  } else {
    std::printf("; among standard computers it loses %.4f", AverageLoss(pol, standard, seats));
  }
  std::printf("\n");
}

// Writes the core's tables: the policies, the table of each view, and the digests.
bool WriteTables(const char* path, const TShippedTables& shipped,
                 const std::vector<TClassRecipe>& classRecipes) {
  std::string comment = "// Recipes: two seats, one round solved,";
  {
    const TRecipe& r = kShippedRecipes[0];
    char line[240];
    std::snprintf(line, sizeof line,
                  "\n// %d seats: %d iterations, shares below %g dropped, the standard "
                  "computer's policy at the other seats in %g of the rounds, %g of their "
                  "choices at random in the rest;",
                  r.seats, r.iterations, r.threshold, r.standardShare, r.tremble);
    comment += line;
  }
  comment += " table 0. Then score classes, scores of fewer points first:";
  for (const TClassRecipe& r : classRecipes) {
    char line[240];
    std::snprintf(line, sizeof line,
                  "\n// %d seats: classes of radius %g, each a round of %d iterations with a "
                  "learner at every seat, shares below %g dropped, %g of the others' choices at "
                  "random.",
                  r.seats, r.radius, r.iterations, r.threshold, r.tremble);
    comment += line;
  }
  comment += "\n";
  std::string more;
  for (const TScoreClasses& c : shipped.classes) {
    more += c.seats == 3
                ? "const std::uint16_t kThreeSeatTable[kPoints * kPoints * kPoints] = {"
                : "const std::uint16_t kFourSeatTable[kPoints * kPoints * kPoints * kPoints] = {";
    for (std::size_t v = 0; v < c.classOf.size(); ++v) {
      TView view;
      for (int i = 0, x = static_cast<int>(v); i < c.seats; ++i, x /= c.points)
        view.insert(view.begin(), x % c.points + 1);
      more += (v % 25 == 0 ? "\n   " : "") + std::string(" ") +
              std::to_string(shipped.TableOf(view)) + ",";
    }
    more += "\n};\n\n";
  }
  more += "const std::uint32_t kDigest[] = {";
  for (std::size_t i = 0; i < shipped.tables.size(); ++i)
    more += (i % 6 == 0 ? "\n   " : "") + std::string(" ") +
            std::to_string(Digest(shipped.tables[i])) + "u,";
  more += "\n};\n\n";
  std::ofstream f(path);
  f << TablesSource(shipped.tables, comment, more);
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<TRecipe> recipes(std::begin(kShippedRecipes), std::end(kShippedRecipes));
  int only = 0;
  int iterations = 0;
  double threshold = -1, share = -1;
  const char* out = nullptr;
  bool sweep = false;
  int byScore = 0;
  std::vector<TClassRecipe> classRecipes(std::begin(kClassRecipes), std::end(kClassRecipes));
  bool classFigures = false;
  int threads = 4;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", argv[i]);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seats") {
      only = std::atoi(next());
    } else if (a == "--iterations") {
      iterations = std::atoi(next());
    } else if (a == "--threshold") {
      threshold = std::atof(next());
    } else if (a == "--share") {
      share = std::atof(next());
    } else if (a == "--sweep") {
      sweep = true;
    } else if (a == "--by-score") {
      byScore = std::atoi(next());
    } else if (a == "--radius") {
      classRecipes[0].radius = std::atof(next());
      classRecipes[1].radius = std::atof(next());
      classFigures = true;
    } else if (a == "--class-iterations") {
      classRecipes[0].iterations = classRecipes[1].iterations = std::atoi(next());
    } else if (a == "--figures") {
      classFigures = true;
    } else if (a == "--threads") {
      threads = std::max(1, std::atoi(next()));
    } else if (a == "--out") {
      out = next();
    } else {
      std::fprintf(stderr,
                   "usage: vorlik_solve [--out FILE] [--figures] [--radius R3 R4] "
                   "[--class-iterations N] [--threads N] [--seats N] [--iterations N] "
                   "[--threshold X] [--share L] [--sweep] | --by-score N\n");
      return 2;
    }
  }
  if (only != 0 && (only < kMinSeats || only > kMaxSeats)) {
    std::fprintf(stderr, "--seats must be %d to %d\n", kMinSeats, kMaxSeats);
    return 2;
  }
  for (TRecipe& r : recipes) {
    if (only != 0 && r.seats != only) continue;
    if (iterations > 0) r.iterations = iterations;
    if (threshold >= 0) r.threshold = threshold;
    if (share >= 0) r.standardShare = share;
  }
  if (byScore > 0) {
    const TPolicy two = Shipped(kShippedRecipes[0]);
    const TPolicy three = Shipped(kShippedRecipes[1]);
    auto average = [](const std::vector<double>& byOpener) {
      double sum = 0;
      for (double x : byOpener) sum += x / static_cast<double>(byOpener.size());
      return sum;
    };
    std::printf("exact response to whole games of three, shipped policy: %.4f\n",
                average(GameResponse({nullptr, nullptr, &two, &three}, 3)));
    std::fflush(stdout);
    const TScorePolicies policies = SolveByScore(two, 5, byScore, kShippedRecipes[1].tremble, 4);
    std::printf("the same, policies by score (%d iterations a score): %.4f\n", byScore,
                average(GameResponse(policies, two)));
    return 0;
  }
  if (classFigures || (out && only == 0)) {
    if (only == 3) classRecipes.resize(1);  // three seats only, for figures
    const TShippedTables shipped = SolveShipped(classRecipes, threads, {}, [](const char* what) {
      std::printf("%s\n", what);
      std::fflush(stdout);
    });
    for (const TScoreClasses& c : shipped.classes) {
      std::printf("%d seats: %zu classes, representatives:", c.seats, c.representative.size());
      for (const TView& v : c.representative) {
        std::printf(" ");
        for (int x : v) std::printf("%d", x);
      }
      std::printf("\n");
    }
    if (out && !WriteTables(out, shipped, classRecipes)) return 1;
    if (classFigures) {
      for (int seats : {3, 4}) {
        if (seats > 2 + static_cast<int>(classRecipes.size())) break;
        double game = 0;
        for (double x :
             GameResponseFrom(shipped.PolicyOf(), std::vector<int>(seats, kGamePoints), threads))
          game += x / seats;
        std::printf("exact response to whole games of %d, policies by score class: %.4f\n", seats,
                    game);
        std::fflush(stdout);
      }
    }
    return 0;
  }
  const TPolicy standard = StandardPolicy();
  for (const TRecipe& r : recipes) {
    if (only != 0 && r.seats != only) continue;
    Report("standard computer", r.seats, standard, standard);
    if (sweep) {
      for (double l : {0.0, 0.03, 0.1, 0.2, 0.3, 0.4}) {
        char name[40];
        std::snprintf(name, sizeof name, "share %.2f", l);
        Report(name, r.seats, Solve({r.seats, r.iterations, r.threshold, l, r.blind, r.tremble}),
               standard);
      }
    }
    Report("one round (quantised)", r.seats, FromQuantised(Quantise(Shipped(r), 1000)), standard);
    std::fflush(stdout);
  }
  return 0;
}
