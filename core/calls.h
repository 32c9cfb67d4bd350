// SPDX-License-Identifier: MIT
#pragma once
// The 21 throws of two dice, their ranks and call values, and the random helpers.

#include <cstdint>
#include <random>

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

// The installed source, or nullptr while the standard generator draws.
extern TRandomSource* installedRandom;
// The standard generator, drawn from directly rather than through a virtual
// call.
extern std::mt19937 standardGenerator;

}  // namespace detail

// 0 for n <= 0 without consuming a value; otherwise the next value modulo n.
// Inline so that a constant n costs a multiplication, not a division.
inline int RandomBelow(int n) {
  if (n <= 0) return 0;
  const std::uint32_t v =
      detail::installedRandom ? detail::installedRandom->Next()
                              : static_cast<std::uint32_t>(detail::standardGenerator() & 0x7fffffffu);
  return static_cast<int>(v % static_cast<std::uint32_t>(n));
}
// Seeds the generator from the wall clock in whole seconds.
void SeedRandom();

}  // namespace vorlik
