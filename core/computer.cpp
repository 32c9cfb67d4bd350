// SPDX-License-Identifier: MIT
#include "core/computer.h"

#include "core/calls.h"
#include "core/challenge.h"
#include "core/round.h"
#include "core/strong.h"
#include "core/table.h"

namespace vorlik {

namespace {

// Whether to doubt the standing call. d is the draw made on every turn.
bool WantsChallenge(int callRank, int d) {
  switch (callRank) {
    case 19:
    case 20:
    case 21:
      return true;
    case 17:
    case 18:
      return d < 18;
    case 15:
    case 16:
      return RandomBelow(10) < 7;
    case 14:
      return RandomBelow(20) < 14;
    case 13:
      return RandomBelow(20) < 11;
    case 12:
      return RandomBelow(20) < 9;
    case 11:
      return RandomBelow(20) < 7;
    case 10:
      return RandomBelow(20) < 6;
    case 8:
    case 9:
      return RandomBelow(20) < 5;
    case 7:
      return RandomBelow(20) < 3;
    case 6:
      return RandomBelow(20) < 2;
    case 4:
    case 5:
      return RandomBelow(20) < 1;
    default:
      return false;
  }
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
