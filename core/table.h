// SPDX-License-Identifier: MIT
#pragma once
// The whole game state and the order in which the turn moves around the table.

#include <cstdint>
#include <string>

namespace vorlik {

inline constexpr int kSeats = 4;
inline constexpr int kStartPoints = 5;
inline constexpr int kDieSize = 50;
inline constexpr int kNameMaxChars = 49;
// The computer's pause with Show Computer on, and the reveal's after a
// challenge, in seconds.
inline constexpr std::int32_t kShowComputerPause = 2;
// Where the dice lie before the first throw.
inline constexpr std::int32_t kDieStartX[2] = {65, 115};
inline constexpr std::int32_t kDieStartY[2] = {40, 155};

enum TSeatKind : std::int32_t { skHuman = 0, skCpu = 1, skNone = 2 };
enum TDieShow : std::int32_t { dsCleared = 0, dsFace = 1, dsHidden = 2 };

struct TTableState {
  bool Running = false;
  TSeatKind Kind[kSeats] = {skNone, skNone, skNone, skNone};
  std::string Name[kSeats];  // UTF-8, at most kNameMaxChars characters
  std::int32_t Points[kSeats] = {0, 0, 0, 0};
  std::int32_t Current = 0;
  std::int32_t Die[2] = {0, 0};
  TDieShow Show[2] = {dsCleared, dsCleared};
  std::int32_t DieX[2] = {kDieStartX[0], kDieStartX[1]};
  std::int32_t DieY[2] = {kDieStartY[0], kDieStartY[1]};
  std::int32_t CallValue = 0;
  std::int32_t CallRank = 0;
  std::int32_t Delay = 0;
};

// The one table of the program.
extern TTableState Table;

// A seat whose kind is not skNone and whose points are not 0.
inline bool IsLive(int seat) {
  return Table.Kind[seat] != skNone && Table.Points[seat] != 0;
}
int LiveSeatCount();

// Move Current at least one step forward / backward to the next live seat.
// Both need a live seat to exist; without one they stop after one lap
// instead of looping for ever, which the round flow never gets to. Inline:
// every turn passes the turn on.
inline void NextSeat() {
  for (int step = 0; step < kSeats; ++step) {
    Table.Current = Table.Current == kSeats - 1 ? 0 : Table.Current + 1;
    if (IsLive(Table.Current)) return;
  }
}
inline void PreviousSeat() {
  for (int step = 0; step < kSeats; ++step) {
    Table.Current = Table.Current == 0 ? kSeats - 1 : Table.Current - 1;
    if (IsLive(Table.Current)) return;
  }
}
// The first seat, from seat 0 on, whose kind is not skNone; 0 if there is none.
int FirstSeatOfGame();

// Clears Show[0], Show[1], CallValue and CallRank together.
void ClearRoundGroup();

}  // namespace vorlik
