// SPDX-License-Identifier: MIT
#pragma once
// The strong computer player: mixed policies solved by tools/solver, one for
// two seats in play and at three and four one for each class of scores. It
// sees what a seat at the table sees: the calls of the round, the points of
// the seats in play and its own throw once it has thrown.

#include "core/table.h"

namespace vorlik {

namespace detail {
// Bit i for seat i; the call the standing one replaced, and the call that
// one replaced. Read inline on every turn.
extern unsigned strongSeats;
extern int replacedCall;
extern int callBeforeReplaced;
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

// The call that stood before the standing one in this round, 0 if none, and
// the one before that. CallButtonClick hands over the call it replaces; the
// round's first call replaces none, which clears both.
inline void NoteReplacedCall(int rank) {
  detail::callBeforeReplaced = rank == 0 ? 0 : detail::replacedCall;
  detail::replacedCall = rank;
}
inline int CallBeforeLast() {
  return detail::replacedCall;
}
inline int CallTwoBeforeLast() {
  return detail::callBeforeReplaced;
}

// Plays the current seat with the strong policy, through the same operations
// and pauses as the standard player; true if a computer plays next.
bool StrongTurn();

// The policy played with seats seats in play (2..4; more are read as four)
// whose points, from the seat to move on in the order of play, are points[0],
// points[1], ... (read as 1..5).
int StrongTable(const int* points, int seats);
// The choices of policy table (one outside the tables is read as 0), draw
// being 0..999. Facing call standing, made over previous, made over before:
// kDoubts, kThrows, or the rank it raises to without throwing. After a
// throw of thrown: the rank it calls.
inline constexpr int kDoubts = -1;
inline constexpr int kThrows = 0;
int StrongAnswer(int table, int before, int previous, int standing, int draw);
int StrongCall(int table, int previous, int standing, int thrown, int draw);

}  // namespace vorlik
