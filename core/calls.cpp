// SPDX-License-Identifier: MIT
#include "core/calls.h"

#include <ctime>
#include <random>

#include "core/clock.h"
#include "core/table.h"

namespace vorlik {

const TCallRow CallTable[kRankCount] = {
    {1, 3, 1, 31, 4},   {2, 3, 2, 32, 5},   {3, 4, 1, 41, 6},   {4, 4, 2, 42, 7},
    {5, 4, 3, 43, 8},   {6, 5, 1, 51, 9},   {7, 5, 2, 52, 10},  {8, 5, 3, 53, 11},
    {9, 5, 4, 54, 12},  {10, 6, 1, 61, 13}, {11, 6, 2, 62, 14}, {12, 6, 3, 63, 15},
    {13, 6, 4, 64, 16}, {14, 6, 5, 65, 17}, {15, 1, 1, 11, 18}, {16, 2, 2, 22, 19},
    {17, 3, 3, 33, 20}, {18, 4, 4, 44, 21}, {19, 5, 5, 55, 22}, {20, 6, 6, 66, 23},
    {21, 2, 1, 21, 24},
};

int ValueOfRank(int rank) {
  if (rank < 1 || rank > kRankCount) return 0;
  return CallTable[rank - 1].Value;
}

int RankOfDice(int a, int b) {
  if (a < 1 || a > 6 || b < 1 || b > 6) return 0;
  // Count the faces, then find the row whose dice match the counts.
  int count[7] = {};
  ++count[a];
  ++count[b];
  for (const TCallRow& row : CallTable) {
    int want[7] = {};
    ++want[row.High];
    ++want[row.Low];
    bool same = true;
    for (int f = 1; f <= 6; ++f) same = same && want[f] == count[f];
    if (same) return row.Rank;
  }
  return 0;
}

int RankOfThrow() {
  return RankOfDice(Table.Die[0], Table.Die[1]);
}

namespace {

class TStandardRandom final : public TRandomSource {
 public:
  void Seed(std::uint32_t seed) override { engine_.seed(seed); }
  std::uint32_t Next() override { return static_cast<std::uint32_t>(engine_() & 0x7fffffffu); }

 private:
  std::mt19937 engine_;
};

TStandardRandom standardRandom;
TRandomSource* randomSource = &standardRandom;

}  // namespace

void SetRandomSource(TRandomSource* source) {
  randomSource = source ? source : &standardRandom;
}

int RandomBelow(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(randomSource->Next() % static_cast<std::uint32_t>(n));
}

void SeedRandom() {
  randomSource->Seed(static_cast<std::uint32_t>(Clock().NowSeconds()));
}

}  // namespace vorlik
