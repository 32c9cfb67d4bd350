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

// How the computer doubts a standing call of each rank 0..21: it takes a draw
// r of its own from 0..19 or, without one, the turn's draw d (0..19) as r,
// and doubts if bit r of Doubts is set. A draw of its own from 0..9 would be
// r % 10 (10 divides 20), so "below 7 of 10" is r % 10 below 7. A table, and
// the draw taken or not without a branch: the rank is as good as random, and
// a branch on it is mispredicted nearly every turn.
struct TDoubt {
  bool OwnDraw;
  std::uint32_t Doubts;
};
constexpr std::uint32_t Below(int limit) {
  return (1u << limit) - 1u;
}
constexpr TDoubt Own(int limit) {
  return {true, Below(limit)};
}
constexpr TDoubt Turns(int limit) {
  return {false, Below(limit)};
}
constexpr TDoubt kNever = Turns(0);
constexpr TDoubt kOwn7Of10 = {true, Below(7) | Below(7) << 10};
constexpr TDoubt kDoubt[kRankCount + 1] = {
    kNever,    kNever,    kNever,    kNever,     // no call, 31, 32, 41
    Own(1),    Own(1),    Own(2),    Own(3),     // 42, 43, 51, 52
    Own(5),    Own(5),    Own(6),    Own(7),     // 53, 54, 61, 62
    Own(9),    Own(11),   Own(14),   kOwn7Of10,  // 63, 64, 65, 11
    kOwn7Of10, Turns(18), Turns(18), Turns(20),  // 22, 33, 44, 55
    Turns(20), Turns(20),                        // 66, 21
};

// Whether to doubt the standing call, with the draw d made on every turn and
// the rank's own draw, drawn together.
bool WantsChallenge(int callRank) {
  const bool known = callRank >= 0 && callRank <= kRankCount;
  const TDoubt doubt = known ? kDoubt[callRank] : kNever;
  const TTwoValues draws = NextTwoValues(doubt.OwnDraw);
  const std::uint32_t d = draws.First % 20u;
  const std::uint32_t own = draws.Second % 20u;
  const std::uint32_t r = doubt.OwnDraw ? own : d;
  return (doubt.Doubts >> r & 1u) != 0;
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

// One turn of the standard player; true if a computer plays next.
bool StandardTurn() {
  Pause();
  if (WantsChallenge(Table.CallRank)) return ResolveChallenge();
  Button1Click();
  Pause();
  return PlaceCall(ChooseCall(RankOfThrow(), Table.CallRank));
}

}  // namespace

void ComputerTurn() {
  // Turn after turn in a loop rather than each turn calling the next, so a
  // long game of computers stays flat on the stack.
  for (;;) {
    const bool next = IsStrongSeat(Table.Current) ? StrongTurn() : StandardTurn();
    if (!next) return;
  }
}

}  // namespace vorlik
