// SPDX-License-Identifier: MIT
// The call table, read against the rules rather than against CallTable, and
// the random helpers.

#include "core/calls.h"

#include <algorithm>
#include <random>
#include <set>

#include "fakes.h"

namespace vorlik::test {
namespace {

// The rules in words: the fourteen plain throws below 2&1 come first, lowest
// value first; then the doubles 1&1 .. 6&6; 2&1 is the top.
struct TRuled {
  int Rank;
  int Value;
};

TRuled Ruled(int a, int b) {
  const int hi = std::max(a, b);
  const int lo = std::min(a, b);
  if (hi == 2 && lo == 1) return {21, 21};
  if (hi == lo) return {14 + hi, 11 * hi};
  int below = 0;  // plain throws, other than 2&1, of a lower value
  for (int h = 2; h <= 6; ++h)
    for (int l = 1; l < h; ++l)
      if (!(h == 2 && l == 1) && 10 * h + l < 10 * hi + lo) ++below;
  return {below + 1, 10 * hi + lo};
}

TEST(CallTable, EveryOrderedPairHasItsRankValueAndButton) {
  std::set<int> ranksSeen;
  for (int a = 1; a <= 6; ++a) {
    for (int b = 1; b <= 6; ++b) {
      SCOPED_TRACE(testing::Message() << a << "&" << b);
      const TRuled want = Ruled(a, b);
      ASSERT_EQ(RankOfDice(a, b), want.Rank);
      EXPECT_EQ(ValueOfRank(want.Rank), want.Value);
      EXPECT_EQ(ButtonOfRank(want.Rank), want.Rank + 3);
      const TCallRow& row = CallTable[want.Rank - 1];
      EXPECT_EQ(row.Rank, want.Rank);
      EXPECT_EQ(row.Value, want.Value);
      EXPECT_EQ(row.Button, want.Rank + 3);
      EXPECT_EQ(RankOfDice(row.High, row.Low), want.Rank);
      ranksSeen.insert(want.Rank);
    }
  }
  EXPECT_EQ(ranksSeen.size(), 21u);
}

TEST(CallTable, SpotChecksOfTheOrder) {
  // A few fixed points of the order, written out by hand.
  EXPECT_EQ(RankOfDice(1, 3), 1);
  EXPECT_EQ(RankOfDice(6, 5), 14);
  EXPECT_EQ(RankOfDice(1, 1), 15);
  EXPECT_EQ(RankOfDice(6, 6), 20);
  EXPECT_EQ(RankOfDice(1, 2), 21);
  EXPECT_EQ(ValueOfRank(16), 22);
  EXPECT_EQ(ValueOfRank(21), 21);
  EXPECT_EQ(ButtonOfRank(1), 4);
  EXPECT_EQ(ButtonOfRank(21), 24);
}

TEST(CallTable, OutOfRangeGivesZero) {
  EXPECT_EQ(ValueOfRank(0), 0);
  EXPECT_EQ(ValueOfRank(22), 0);
  EXPECT_EQ(RankOfDice(0, 3), 0);
  EXPECT_EQ(RankOfDice(3, 7), 0);
}

using RandomTest = CoreTest;

TEST_F(RandomTest, BelowZeroTakesNothingBelowOneTakesOne) {
  random.Push({7, 13, 13});
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(random.consumed, 0);
  EXPECT_EQ(RandomBelow(1), 0);
  EXPECT_EQ(random.consumed, 1);
  EXPECT_EQ(RandomBelow(6), 1);
  EXPECT_EQ(RandomBelow(420), 13);
  EXPECT_EQ(random.consumed, 3);
}

TEST_F(RandomTest, SeedIsTheClockInWholeSeconds) {
  clock.Set(1234567);
  SeedRandom();
  ASSERT_EQ(random.seeds.size(), 1u);
  EXPECT_EQ(random.seeds[0], 1234567u);
}

TEST_F(RandomTest, StandardSourceRepeatsForTheSameSecond) {
  SetRandomSource(nullptr);
  clock.Set(42);
  SeedRandom();
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(RandomBelow(1000));
  SeedRandom();
  std::vector<int> second;
  for (int i = 0; i < 20; ++i) second.push_back(RandomBelow(1000));
  EXPECT_EQ(first, second);
  EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1u);
}

// The standard generator is the 32-bit Mersenne Twister with its top bit
// dropped, across several refills of its state, for seeds at the edges.
TEST_F(RandomTest, StandardSourceIsTheMersenneTwister) {
  SetRandomSource(nullptr);
  for (std::uint32_t seed : {0u, 1u, 5489u, 0x7fffffffu, 0xffffffffu}) {
    SCOPED_TRACE(seed);
    clock.Set(seed);
    SeedRandom();
    std::mt19937 reference(seed);
    int differ = 0;
    for (int i = 0; i < 3 * 624 + 5; ++i) {
      const auto want = static_cast<int>((reference() & 0x7fffffffu) % 0x7fffffffu);
      differ += RandomBelow(0x7fffffff) != want ? 1 : 0;
    }
    EXPECT_EQ(differ, 0);
  }
}

}  // namespace
}  // namespace vorlik::test
