// SPDX-License-Identifier: MIT
#include "core/table.h"

namespace vorlik {

TTableState Table;

bool IsLive(int seat) {
  return Table.Kind[seat] != skNone && Table.Points[seat] != 0;
}

int LiveSeatCount() {
  int n = 0;
  for (int i = 0; i < kSeats; ++i) n += IsLive(i) ? 1 : 0;
  return n;
}

// The guards stop a search on a table without a live seat after one lap
// instead of looping for ever; the round flow never gets there.
void NextSeat() {
  for (int step = 0; step < kSeats; ++step) {
    Table.Current = Table.Current == kSeats - 1 ? 0 : Table.Current + 1;
    if (IsLive(Table.Current)) return;
  }
}

void PreviousSeat() {
  for (int step = 0; step < kSeats; ++step) {
    Table.Current = Table.Current == 0 ? kSeats - 1 : Table.Current - 1;
    if (IsLive(Table.Current)) return;
  }
}

int FirstSeatOfGame() {
  for (int i = 0; i < kSeats; ++i)
    if (Table.Kind[i] != skNone) return i;
  return 0;
}

void ClearRoundGroup() {
  Table.Show[0] = dsCleared;
  Table.Show[1] = dsCleared;
  Table.CallValue = 0;
  Table.CallRank = 0;
}

}  // namespace vorlik
