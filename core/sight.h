// SPDX-License-Identifier: MIT
#pragma once
// Who may see what of the table: the one rule behind the table's read-out
// and every phone page. The room (the screen, the host's screen reader, the
// watch link) sees the dice drawn face up; a seat sees its own throw too,
// from its look until its call, and nobody else ever does.

namespace vorlik {

// Two faces, 0 for a die the observer may not see.
struct TSight {
  int Face[2] = {0, 0};
  bool Seen() const { return Face[0] != 0 && Face[1] != 0; }
};

// What the room sees: the dice drawn face up (a challenge showing them, or
// a seat at the table holding Show Dice down).
TSight RoomSight();

// What seat 0..3 sees of its own throw: the faces while its look lasts,
// else nothing. Any other seat's look is nothing to it.
TSight OwnSight(int seat);

// What the table may tell the seat to act through the host's screen
// reader: that seat's own look, unless a phone plays it.
TSight TableLookSight();

// The seat to act has thrown the dice: they are its own until another
// seat throws. The throw calls it.
void DiceThrown();
// The seat to act looks at its own throw without showing it to the room,
// which ends its throwing as a look does; nothing if the dice on the table
// are not its own throw. The look lasts while that seat is to act, the
// round's dice lie and no call has been made since; it never comes back
// once over.
void LookAtOwnDice();
// Ends a look that is over; every drawing step of the table calls it, so a
// look cannot outlive the turn it was made in.
void UpdateLook();

// A seat that a phone has joined is played from the phone only: the table's
// doors do nothing for it, and the table shows its dice only when the room
// may see them.
void SetPlayedByPhone(int seat, bool byPhone);
bool PlayedByPhone(int seat);
// Whether the table's own buttons act for the seat to act now.
bool TableActsForCurrentSeat();

// Options, Play on Phones: whether the seats may be played from phones.
// Off at start-up.
void SetPlayOnPhones(bool on);
bool PlayOnPhones();

// Forgets every look and every phone; for a new game and for tests.
void ResetSight();

}  // namespace vorlik
