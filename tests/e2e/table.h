// SPDX-License-Identifier: MIT
#pragma once
// Where the main window's buttons and scoreboard lie in client coordinates,
// and what a screenshot tells of them.

#include "harness.h"

namespace e2e {

struct Rect {
  int X, Y, W, H;
  bool Contains(int x, int y) const { return x >= X && x < X + W && y >= Y && y < Y + H; }
};

// Button 1..24 as laid out in the window.
inline Rect ButtonRect(int n) {
  if (n <= 3) return {496, 32 + 80 * (n - 1), 121, 41};
  if (n <= 13) return {8 + 48 * (n - 4), 256, 41, 25};
  if (n <= 23) return {8 + 48 * (n - 14), 288, 41, 25};
  return {112, 320, 265, 25};
}

// An enabled button writes its caption in black; a disabled one in grey.
inline bool Enabled(const Screen& s, int n) {
  const Rect r = ButtonRect(n);
  return s.CountDark(r.X + 3, r.Y + 3, r.X + r.W - 3, r.Y + r.H - 3) > 8;
}

// Scoreboard columns are centred on 160 * seat + 75.
inline int ColumnLeft(int seat) {
  return 160 * seat + 5;
}
inline int ColumnRight(int seat) {
  return 160 * seat + 146;
}

// The seat whose name and points are drawn in white, or -1.
inline int SeatToAct(const Screen& s) {
  for (int i = 0; i < 4; ++i)
    if (s.Count(kWhite, ColumnLeft(i), 360, ColumnRight(i), 398) > 5) return i;
  return -1;
}

}  // namespace e2e
