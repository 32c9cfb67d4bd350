// SPDX-License-Identifier: MIT
#include "core/computer.h"

#include <cstdint>

#include "core/calls.h"
#include "core/challenge.h"
#include "core/round.h"
#include "core/strong.h"
#include "core/table.h"

namespace vorlik {

namespace {

// How the computer doubts a standing call of each rank 0..21: with a draw of
// its own from 0..Modulus - 1 below Limit or, without a modulus, when the
// turn's draw d (0..19) is below Limit, so never at 0 and always at 20.
// A table rather than a switch: the rank is as good as random, and a jump
// through a table of cases is mispredicted nearly every turn.
struct TDoubt {
  std::uint8_t Modulus;
  std::uint8_t Limit;
};
constexpr TDoubt kDoubt[kRankCount + 1] = {
    {0, 0},  {0, 0},   {0, 0},   {0, 0},   // no call, 31, 32, 41
    {20, 1}, {20, 1},  {20, 2},  {20, 3},  // 42, 43, 51, 52
    {20, 5}, {20, 5},  {20, 6},  {20, 7},  // 53, 54, 61, 62
    {20, 9}, {20, 11}, {20, 14}, {10, 7},  // 63, 64, 65, 11
    {10, 7}, {0, 18},  {0, 18},  {0, 20},  // 22, 33, 44, 55
    {0, 20}, {0, 20},                      // 66, 21
};

// Whether to doubt the standing call. d is the draw made on every turn.
bool WantsChallenge(int callRank, int d) {
  if (callRank < 0 || callRank > kRankCount) return false;
  const TDoubt doubt = kDoubt[callRank];
  const int r = doubt.Modulus != 0 ? RandomBelow(doubt.Modulus) : d;
  return r < doubt.Limit;
}

// The rank to call after a throw of rank thrown.
int ChooseCall(int thrown, int callRank) {
  int c = thrown;
  if (c <= callRank) {
    if (callRank >= 13) return callRank + 1;
    if (callRank >= 8) return callRank + 1 + RandomBelow(2);
    return callRank + 1 + RandomBelow(4);
  }
  if (c >= 8 && c <= 12) {
    if (RandomBelow(8) == 7)
      c = c + 1 + RandomBelow(2);
    else if (RandomBelow(8) > 5)
      c = c + 1 + RandomBelow(3);
  }
  return c;
}

}  // namespace

void ComputerTurn() {
  if (IsStrongSeat(Table.Current)) {
    StrongTurn();
    return;
  }
  Pause();
  const int d = RandomBelow(20);
  if (WantsChallenge(Table.CallRank, d)) {
    Button2Click();
    return;
  }
  Button1Click();
  Pause();
  CallButtonClick(ChooseCall(RankOfThrow(), Table.CallRank));
}

}  // namespace vorlik
