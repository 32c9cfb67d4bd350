// SPDX-License-Identifier: MIT
// The shipped tables from their recipes: one-round policies, the stakes
// they give each score, the classes of those, and each class's policy.
#include "strong_recipe.h"

namespace vorlik::solver {

// Index 0 is the two-seat table, and each entry of classes owns the next run of indexes, as long
// as its list of policies. If the three-seat classes hold 30 policies, a four-seat view gets 31
// plus its own c.Table(view). A view whose size has no entry falls through to 0.
int TShippedTables::TableOf(const TView& view) const {
  const int n = static_cast<int>(view.size());
  int first = 1;
  for (const TScoreClasses& c : classes) {
    if (c.seats == n) return first + c.Table(view);
    first += static_cast<int>(c.policies.size());
  }
  return 0;
}

TShippedTables SolveShipped(const std::vector<TClassRecipe>& recipes, int threads,
                            const std::function<std::optional<TQuantised>(int)>& given,
                            const std::function<void(const char*)>& progress) {
  auto say = [&](const char* what) {
    if (progress) progress(what);
  };
  TShippedTables out;
  // Pushed before all else, since TableOf counts the classes from 1.
  out.tables.push_back(Quantise(Shipped(kShippedRecipes[0]), 1000));
  out.played.push_back(FromQuantised(out.tables.back()));
  say("two-seat policy solved");
  for (const TClassRecipe& recipe : recipes) {
    // Taken before this recipe's tables are appended, so first + t is the index in the whole list
    // that given expects.
    const int first = static_cast<int>(out.tables.size());
    TClassOptions o;
    o.seats = recipe.seats;
    o.points = kGamePoints;
    o.radius = recipe.radius;
    o.iterations = recipe.iterations;
    o.threshold = recipe.threshold;
    o.tremble = recipe.tremble;
    o.threads = threads;
    o.played = [](const TPolicy& p) { return FromQuantised(Quantise(p, 1000)); };
    // Until the push below, out.classes holds just the earlier recipes, so TableOf finds only
    // their seat counts; smaller tables must therefore come first in recipes.
    const TScoreClasses classes = SolveClasses(
        o, [&](const TView& v) { return &out.played[out.TableOf(v)]; },
        [&](int t) -> std::optional<TPolicy> {
          if (!given) return std::nullopt;
          const std::optional<TQuantised> q = given(first + t);
          if (!q) return std::nullopt;
          return FromQuantised(*q);
        });
    for (const TPolicy& p : classes.policies) {
      out.tables.push_back(Quantise(p, 1000));
      out.played.push_back(p);
    }
    out.classes.push_back(classes);
    say("classes solved");
  }
  return out;
}

// Each weight goes in as one whole int, and the order doubt, blind, call is part of the result.
std::uint32_t Digest(const TQuantised& q) {
  std::uint32_t h = 2166136261u;
  auto add = [&](const std::vector<int>& v) {
    for (int x : v) {
      h ^= static_cast<std::uint32_t>(x);
      h *= 16777619u;
    }
  };
  add(q.doubt);
  add(q.blind);
  add(q.call);
  return h;
}

}  // namespace vorlik::solver
