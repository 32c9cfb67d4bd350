// SPDX-License-Identifier: MIT
// Tens of thousands of random actions on the whole window.
// VORLIK_MONKEY_SEED and VORLIK_MONKEY_ACTIONS override the run's seed and length.

#include "monkey.h"

#include <cstdio>
#include <ctime>

namespace vorlik::test {
namespace {

long FromEnv(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

TEST(Monkey, RandomActionsKeepTheGameWhole) {
  const auto seed = static_cast<std::uint32_t>(FromEnv("VORLIK_MONKEY_SEED", std::time(nullptr)));
  const long actions = FromEnv("VORLIK_MONKEY_ACTIONS", VORLIK_MONKEY_ACTIONS);
  std::printf("monkey seed %u (VORLIK_MONKEY_SEED=%u repeats this run)\n", seed, seed);
  TMonkey monkey(seed);
  for (long i = 0; i < actions; ++i)
    if (!monkey.Step()) break;
  const TMonkeyCounts& c = monkey.Counts();
  std::printf(
      "monkey: %ld actions, %ld games started (%ld computers only), %ld won, "
      "%ld setup dialogs, %ld restarts\n",
      c.Actions, c.GamesStarted, c.ComputerOnlyGames, c.GamesWon, c.Dialogs, c.Restarts);
  EXPECT_EQ(c.Actions, actions);
  EXPECT_GT(c.GamesWon, 0);
}

}  // namespace
}  // namespace vorlik::test
