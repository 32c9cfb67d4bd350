// SPDX-License-Identifier: MIT
#pragma once
// How the shipped policies are made from the solver, one for each table size:
// kept here so that the tool and the test that checks the core's tables use
// the same recipes.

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

}  // namespace vorlik::solver
