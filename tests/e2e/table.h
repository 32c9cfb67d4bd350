// SPDX-License-Identifier: MIT
#pragma once
// Where the main window's buttons and scoreboard lie in client coordinates,
// and what a screenshot tells of them.

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <vector>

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

// Dice on the table: face 1..6, or 0 for a die lying face down.
struct Die {
  int Face, X, Y;
  bool operator==(const Die&) const = default;
};

class Dice {
 public:
  Dice() {
    for (int id = 299; id <= 305; ++id) {
      bitmaps_[id - 299] = QImage(QStringLiteral(VORLIK_BITMAP_DIR "/%1.bmp").arg(id))
                               .convertToFormat(QImage::Format_RGB32);
      EXPECT_FALSE(bitmaps_[id - 299].isNull()) << id;
    }
  }
  std::vector<Die> On(const Screen& s) const {
    std::vector<Die> dice;
    // Dice land with their corner within x 20..439, y 10..189.
    for (int y = 10; y < 190; ++y)
      for (int x = 20; x < 440; ++x) {
        if (s.At(x, y) == kGreen && s.At(x + 25, y + 25) == kGreen) continue;
        for (int face = 0; face <= 6; ++face)
          if (s.Matches(bitmaps_[face], x, y)) dice.push_back({face, x, y});
      }
    return dice;
  }
  // Two dice, both face up or both face down.
  bool Two(const Screen& s, bool up) const {
    const std::vector<Die> d = On(s);
    return d.size() == 2 && (d[0].Face > 0) == up && (d[1].Face > 0) == up;
  }

 private:
  std::array<QImage, 7> bitmaps_;
};

}  // namespace e2e
