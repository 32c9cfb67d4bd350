// SPDX-License-Identifier: MIT
#pragma once
// The 21 throws of two dice, their ranks and call values, and the random helpers.

#include <cstdint>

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
extern const TCallRow CallTable[kRankCount];

// Value of rank 1..21; 0 for any other rank.
int ValueOfRank(int rank);
// Button number (4..24) of a call rank.
constexpr int ButtonOfRank(int rank) {
  return rank + 3;
}
// Rank of two die faces 1..6, in either order; 0 if a face is out of range.
int RankOfDice(int a, int b);
// Ranks the two dice of the table state.
int RankOfThrow();

// Source of the non-negative values behind RandomBelow. Tests replace it.
class TRandomSource {
 public:
  virtual ~TRandomSource() = default;
  virtual void Seed(std::uint32_t seed) = 0;
  virtual std::uint32_t Next() = 0;
};

// Installs a source; nullptr restores the standard generator. Not owned.
void SetRandomSource(TRandomSource* source);

// 0 for n <= 0 without consuming a value; otherwise the next value modulo n.
int RandomBelow(int n);
// Seeds the generator from the wall clock in whole seconds.
void SeedRandom();

}  // namespace vorlik
