// SPDX-License-Identifier: MIT
#pragma once
// The strong computer player: a mixed policy solved for one round (see
// tools/solver). It sees what a seat at the table sees: the call before the
// last, the standing call and its own throw once it has thrown.

#include "core/table.h"

namespace vorlik {

namespace detail {
// Bit i for seat i; and the call the standing one replaced. Read inline on
// every turn.
extern unsigned strongSeats;
extern int replacedCall;
}  // namespace detail

// Whether the computer's seats play the strong policy. Off at start-up.
// ComputerTurn reads it at the start of every computer turn.
void SetStrongComputer(bool on);
bool StrongComputer();
// The same per seat: bit i for seat i. SetStrongComputer sets all four or none.
void SetStrongSeats(unsigned mask);
inline bool IsStrongSeat(int seat) {
  return seat >= 0 && seat < kSeats && (detail::strongSeats >> seat & 1u) != 0;
}

// The call that stood before the standing one in this round, 0 if none.
// CallButtonClick hands over the call it replaces.
inline void NoteReplacedCall(int rank) {
  detail::replacedCall = rank;
}
inline int CallBeforeLast() {
  return detail::replacedCall;
}

// Plays the current seat with the strong policy, through the same operations
// and pauses as the standard player; true if a computer plays next.
bool StrongTurn();

// The policy's choices, draw being 0..999: whether to doubt call standing
// made over previous, and what to call after a throw of thrown.
bool StrongDoubts(int previous, int standing, int draw);
int StrongCall(int previous, int standing, int thrown, int draw);

}  // namespace vorlik
