// SPDX-License-Identifier: MIT
#include "core/sight.h"

#include "core/table.h"
#include "core/window_ops.h"

namespace vorlik {

namespace {

// Keeps one private look at the dice, stamped with its seat and the standing call. DiceThrown
// records the thrower, LookAtOwnDice then opens the look, and OwnSight and TableLookSight recheck
// it against Table before giving faces. UpdateLook erases it once it has lapsed.
struct TLook {
  int Seat = -1;     // -1: no look lasts
  int CallRank = 0;  // the standing call when it looked
};
TLook look;
int thrower = -1;  // whose throw the dice on the table are
bool byPhone[kSeats] = {false, false, false, false};
bool playOnPhones = false;

// The first test keeps a seat of -1 from indexing Table.Kind.
bool LookLasts() {
  return look.Seat >= 0 && look.Seat == thrower && Table.Running && Table.Current == look.Seat &&
         Table.Kind[look.Seat] == skHuman && Table.Show[0] != dsCleared &&
         Table.Show[1] != dsCleared && Table.CallRank == look.CallRank;
}

TSight Faces() {
  TSight s;
  s.Face[0] = Table.Die[0];
  s.Face[1] = Table.Die[1];
  return s;
}

}  // namespace

TSight RoomSight() {
  TSight s;
  for (int i = 0; i < 2; ++i) s.Face[i] = Table.Show[i] == dsFace ? Table.Die[i] : 0;
  // One die up and one hidden yields nothing, not a half reading such as {5, 0}.
  if (!s.Seen()) return {};
  return s;
}

TSight OwnSight(int seat) {
  if (seat < 0 || seat >= kSeats || seat != look.Seat || !LookLasts()) return {};
  return Faces();
}

TSight TableLookSight() {
  if (!LookLasts() || byPhone[look.Seat]) return {};
  return Faces();
}

void DiceThrown() {
  thrower = Table.Current;
  // Without this, a second throw under the same call would still pass LookLasts and expose the new
  // faces.
  look = {};
}

void LookAtOwnDice() {
  UpdateLook();
  if (!Table.Running || Table.Kind[Table.Current] != skHuman || thrower != Table.Current ||
      Table.Show[0] != dsHidden || Table.Show[1] != dsHidden)
    return;
  look = {Table.Current, Table.CallRank};
  SetButtonEnabled(kThrowButton, false);
}

void UpdateLook() {
  // Erased, because a later matching Table state would revive it.
  if (!LookLasts()) look = {};
}

void SetPlayedByPhone(int seat, bool phone) {
  if (seat >= 0 && seat < kSeats) byPhone[seat] = phone;
}

bool PlayedByPhone(int seat) {
  return seat >= 0 && seat < kSeats && byPhone[seat];
}

bool TableActsForCurrentSeat() {
  return !PlayedByPhone(Table.Current);
}

void SetPlayOnPhones(bool on) {
  playOnPhones = on;
}

bool PlayOnPhones() {
  return playOnPhones;
}

// The playOnPhones option is left as it was.
void ResetSight() {
  look = {};
  thrower = -1;
  for (bool& b : byPhone) b = false;
}

}  // namespace vorlik
