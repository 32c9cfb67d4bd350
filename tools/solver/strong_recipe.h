// SPDX-License-Identifier: MIT
#pragma once
// How the shipped policy is made from the solver: kept here so that the tool
// and the test that checks the core's tables use the same recipe.

#include "solver.h"

namespace vorlik::solver {

struct TRecipe {
  int iterations;
  double threshold;
  double standardShare;  // see TSolveOptions
};

inline constexpr TRecipe kShippedRecipe = {6000, 0.01, 0.55};

inline TPolicy Shipped(const TRecipe& recipe) {
  return Solve({recipe.iterations, recipe.threshold, recipe.standardShare});
}

}  // namespace vorlik::solver
