// SPDX-License-Identifier: MIT
#pragma once
// The 21 throws of two dice, their ranks and call values, and the random helpers.

#include <cstdint>

#include "core/table.h"

namespace vorlik {

inline constexpr int kRankCount = 21;
inline constexpr int kTopRank = 21;

struct TCallRow {
  int Rank;    // 1..21
  int High;    // the higher die (2 for Vorlik)
  int Low;     // the lower die
  int Value;   // the number shown for the rank
  int Button;  // main window button number, Rank + 3
};

// Row r - 1 holds rank r.
inline constexpr TCallRow CallTable[kRankCount] = {
    {1, 3, 1, 31, 4},   {2, 3, 2, 32, 5},   {3, 4, 1, 41, 6},   {4, 4, 2, 42, 7},
    {5, 4, 3, 43, 8},   {6, 5, 1, 51, 9},   {7, 5, 2, 52, 10},  {8, 5, 3, 53, 11},
    {9, 5, 4, 54, 12},  {10, 6, 1, 61, 13}, {11, 6, 2, 62, 14}, {12, 6, 3, 63, 15},
    {13, 6, 4, 64, 16}, {14, 6, 5, 65, 17}, {15, 1, 1, 11, 18}, {16, 2, 2, 22, 19},
    {17, 3, 3, 33, 20}, {18, 4, 4, 44, 21}, {19, 5, 5, 55, 22}, {20, 6, 6, 66, 23},
    {21, 2, 1, 21, 24},
};

// Value of rank 1..21; 0 for any other rank.
constexpr int ValueOfRank(int rank) {
  if (rank < 1 || rank > kRankCount) return 0;
  return CallTable[rank - 1].Value;
}
// Button number (4..24) of a call rank.
constexpr int ButtonOfRank(int rank) {
  return rank + 3;
}
namespace detail {
// The rank of every pair of faces 1..6 in both orders, read off the call table.
struct TRankGrid {
  std::int8_t Rank[7][7] = {};
  constexpr TRankGrid() {
    for (const TCallRow& row : CallTable) {
      Rank[row.High][row.Low] = static_cast<std::int8_t>(row.Rank);
      Rank[row.Low][row.High] = static_cast<std::int8_t>(row.Rank);
    }
  }
};
inline constexpr TRankGrid kRankGrid;
}  // namespace detail

// Rank of two die faces 1..6, in either order; 0 if a face is out of range.
constexpr int RankOfDice(int a, int b) {
  if (a < 1 || a > 6 || b < 1 || b > 6) return 0;
  return detail::kRankGrid.Rank[a][b];
}
// Ranks the two dice of the table state.
inline int RankOfThrow() {
  return RankOfDice(Table.Die[0], Table.Die[1]);
}

// Test seams: for tests and benchmarks only; the program never calls these.

// Source of the non-negative values behind RandomBelow, in place of the
// standard generator.
class TRandomSource {
 public:
  virtual ~TRandomSource() = default;
  virtual void Seed(std::uint32_t seed) = 0;
  virtual std::uint32_t Next() = 0;
};

// Installs a source; nullptr restores the standard generator. Not owned.
void SetRandomSource(TRandomSource* source);

// End of the test seams.

namespace detail {

// The standard generator: the 32-bit Mersenne Twister, the same sequence as
// std::mt19937 for the same seed, kept in 32-bit words and refilled in bulk.
class TStandardGenerator {
 public:
  constexpr explicit TStandardGenerator(std::uint32_t seed) { Seed(seed); }
  constexpr void Seed(std::uint32_t seed) {
    words_[0] = seed;
    for (int i = 1; i < kWords; ++i) {
      const std::uint32_t prev = words_[i - 1];
      words_[i] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(i);
    }
    index_ = kWords;
  }
  // The next value with its top bit dropped, as RandomBelow takes it.
  std::uint32_t Next31() {
    if (index_ == kWords) Refill();
    return out_[index_++];
  }
  // The same, but consumed only if take. The next value is read either way,
  // so the caller needs no branch; a refill it needs may come early, which
  // changes no value to come.
  std::uint32_t Next31If(bool take) {
    if (index_ == kWords) Refill();
    const std::uint32_t v = out_[index_];
    index_ += take ? 1 : 0;
    return v;
  }
  // Next31, then Next31If(takeSecond): one test and one step of the index
  // while both values lie before the end.
  void Next31Pair(std::uint32_t& first, std::uint32_t& second, bool takeSecond) {
    if (index_ > kWords - 2) {
      first = Next31();
      second = Next31If(takeSecond);
      return;
    }
    first = out_[index_];
    second = out_[index_ + 1];
    index_ += takeSecond ? 2 : 1;
  }

 private:
  static constexpr int kWords = 624;
  // Twists the state and tempers all of it into out_ in one go.
  void Refill();
  std::uint32_t words_[kWords] = {};
  std::uint32_t out_[kWords] = {};
  int index_ = kWords;
};

// The installed source, or nullptr while the standard generator draws.
extern TRandomSource* installedRandom;
// Drawn from directly rather than through a virtual call.
extern TStandardGenerator standardGenerator;

}  // namespace detail

// 0 for n <= 0 without consuming a value; otherwise the next value modulo n.
// Inline so that a constant n costs a multiplication, not a division.
inline int RandomBelow(int n) {
  if (n <= 0) return 0;
  const std::uint32_t v = detail::installedRandom ? detail::installedRandom->Next()
                                                  : detail::standardGenerator.Next31();
  return static_cast<int>(v % static_cast<std::uint32_t>(n));
}
// The values of two draws in a row, as RandomBelow takes them, the second
// consumed only if takeSecond (without it, some value and nothing consumed;
// the standard generator's needs no branch on it). Drawn together, for a
// turn's draws.
struct TTwoValues {
  std::uint32_t First;
  std::uint32_t Second;
};
inline TTwoValues NextTwoValues(bool takeSecond) {
  TTwoValues v;
  if (detail::installedRandom) {
    v.First = detail::installedRandom->Next();
    v.Second = takeSecond ? detail::installedRandom->Next() : 0u;
  } else {
    detail::standardGenerator.Next31Pair(v.First, v.Second, takeSecond);
  }
  return v;
}
// RandomBelow(n1) and then RandomBelow(n2), both n above 0.
struct TDrawPair {
  int First;
  int Second;
};
inline TDrawPair RandomPairBelow(int n1, int n2) {
  const TTwoValues v = NextTwoValues(true);
  return {static_cast<int>(v.First % static_cast<std::uint32_t>(n1)),
          static_cast<int>(v.Second % static_cast<std::uint32_t>(n2))};
}
// Seeds the generator from the wall clock in whole seconds.
void SeedRandom();

}  // namespace vorlik
