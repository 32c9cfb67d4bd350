// SPDX-License-Identifier: MIT
// Whole games in the real window, small enough to run under valgrind.

#include <cstdio>

#include "monkey.h"

namespace vorlik::test {
namespace {

TEST(FullGame, ComputersPlayToTheEndThenPeopleAndComputersMix) {
  TMonkey monkey(20240611);
  for (int seats = 2; seats <= kSeats; ++seats) {
    const long won = monkey.Counts().GamesWon;
    ASSERT_TRUE(monkey.ComputerGame(seats));
    EXPECT_EQ(monkey.Counts().GamesWon, won + 1) << seats << " computers";
  }
  for (int i = 0; i < 200; ++i)
    if (!monkey.Step()) break;
  const TMonkeyCounts& c = monkey.Counts();
  std::printf("full game: %ld actions, %ld games started, %ld won\n", c.Actions, c.GamesStarted,
              c.GamesWon);
}

}  // namespace
}  // namespace vorlik::test
