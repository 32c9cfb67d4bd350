// SPDX-License-Identifier: MIT
#include "core/table.h"

namespace vorlik {

// Holds the single game state and answers questions about its seats by scanning them in seat
// order, so nothing is cached between calls.
TTableState Table;

int LiveSeatCount() {
  int n = 0;
  for (int i = 0; i < kSeats; ++i) n += IsLive(i) ? 1 : 0;
  return n;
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
