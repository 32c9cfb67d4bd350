// SPDX-License-Identifier: MIT
// The standard computer player, and the loop of computer turns.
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

// One turn of the standard player; true if a computer plays next.
bool StandardTurn() {
  Pause();
  if (StandardWantsChallenge(Table.CallRank)) return ResolveChallenge();
  Button1Click();
  Pause();
  return PlaceCall(StandardCallAfter(RankOfThrow(), Table.CallRank));
}

}  // namespace

bool StandardWantsChallenge(int callRank) {
  const int d = RandomBelow(20);
  return WantsChallenge(callRank, d);
}

int StandardCallAfter(int thrown, int callRank) {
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

void ComputerTurn() {
  // Turn after turn in a loop rather than each turn calling the next, so a
  // long game of computers stays flat on the stack.
  for (;;) {
    const bool next = IsStrongSeat(Table.Current) ? StrongTurn() : StandardTurn();
    if (!next) return;
  }
}

}  // namespace vorlik
