// SPDX-License-Identifier: MIT
#pragma once
// The scoreboard's columns, one a seat.

namespace vorlik {

// A seat's name, its points and its challenge message are centred on this x.
inline constexpr int SeatColumnCentre(int seat) {
  return 160 * seat + 75;
}

}  // namespace vorlik
