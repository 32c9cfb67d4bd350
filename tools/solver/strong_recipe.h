// SPDX-License-Identifier: MIT
#pragma once
// How the shipped policies are made from the solver: kept here so that the
// tool and the test that checks the core's tables use the same recipes. One
// round is solved for each table size; at two seats that policy is played,
// at three and four it gives the stakes from which the score classes and
// their policies follow.

#include <functional>
#include <optional>
#include <vector>

#include "solver.h"

namespace vorlik::solver {

struct TRecipe {
  int seats;
  int iterations;
  double threshold;
  double standardShare;  // see TSolveOptions
  bool blind;            // whether it may raise without throwing
  double tremble;        // see TSolveOptions
};

inline constexpr TRecipe kShippedRecipes[kMaxSeats - kMinSeats + 1] = {
    {2, 4000, 0.002, 0.03, false, 0},
    {3, 3000, 0.002, 0.2, true, 0.02},
    {4, 3000, 0.002, 0.2, true, 0},
};

inline TPolicy Shipped(const TRecipe& recipe) {
  return Solve({recipe.seats, recipe.iterations, recipe.threshold, recipe.standardShare,
                recipe.blind, recipe.tremble});
}

// Score classes at three and four seats: how wide a class is, and how each
// class's round is solved (see TClassOptions).
struct TClassRecipe {
  int seats;
  double radius;
  int iterations;
  double threshold;
  double tremble;
};
inline constexpr int kGamePoints = 5;
inline constexpr TClassRecipe kClassRecipes[2] = {
    {3, 0.05, 1000, 0.002, 0.02},
    {4, 0.35, 1000, 0.002, 0.02},
};

// The core's tables: the two-seat policy first, then for each class of
// three seats its three policies by seat of its round, then the same at four.
struct TShippedTables {
  std::vector<TQuantised> tables;
  std::vector<TScoreClasses> classes;  // three seats, four seats
  std::vector<TPolicy> played;         // the tables as policies
  // The table played from a view of two to four seats.
  int TableOf(const TView& view) const;
  TPolicyOf PolicyOf() const {
    return [this](const TView& v) { return &played[TableOf(v)]; };
  }
};

// Solves every table with threads threads. given(i), when it holds a
// table, is taken for table i instead of solving it, and a class of which
// every table is given is not solved (a test re-solving a sample); the
// one-round policies and the classes are always made. progress
// (if set) is told of each step.
TShippedTables SolveShipped(const std::vector<TClassRecipe>& recipes, int threads,
                            const std::function<std::optional<TQuantised>(int)>& given = {},
                            const std::function<void(const char*)>& progress = {});

// FNV-1a over a table's weights: the digest the tables carry for each policy.
std::uint32_t Digest(const TQuantised& q);

}  // namespace vorlik::solver
