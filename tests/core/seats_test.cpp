// SPDX-License-Identifier: MIT
// The order of turns around the table.

#include "core/table.h"
#include "fakes.h"

namespace vorlik::test {
namespace {

// Checks how the turn passes round the table, where a seat is in play only while it is occupied
// and has points left. A table of cases drives one step forward and one step back from the same
// starting seat. Two more tests cover the seat that opens a game and the count of live seats.
constexpr TSeatKind H = skHuman, C = skCpu, N = skNone;

struct TSeatCase {
  const char* What;
  TSeatKind Kind[4];
  int Points[4];
  int Current;
  int Next;
  int Previous;
};

void PrintTo(const TSeatCase& c, std::ostream* os) {
  *os << c.What;
}

// In the sixth row seat 1 is empty and seat 2 has no points, so the step forward from 0 lands on
// 3, and the step back wraps there too.
const TSeatCase kSeatCases[] = {
    {"full table", {H, C, C, C}, {5, 5, 5, 5}, 0, 1, 3},
    {"wraps 3 to 0", {H, N, N, C}, {5, 5, 5, 5}, 3, 0, 0},
    {"wraps 0 to 3", {H, N, N, C}, {5, 5, 5, 5}, 0, 3, 3},
    {"lone live seat comes back to itself", {N, N, H, N}, {5, 5, 5, 5}, 2, 2, 2},
    {"eliminated seats are skipped", {H, H, H, H}, {5, 0, 5, 0}, 0, 2, 2},
    {"eliminated is skipped like empty", {H, N, C, C}, {5, 5, 0, 5}, 0, 3, 3},
    {"from a seat just eliminated", {C, C, C, N}, {4, 0, 2, 0}, 1, 2, 0},
    {"empty seat with points is still empty", {C, N, C, N}, {5, 5, 5, 5}, 0, 2, 2},
};

class SeatOrder : public CoreTest, public testing::WithParamInterface<TSeatCase> {};

TEST_P(SeatOrder, NextAndPreviousLandOnLiveSeats) {
  const TSeatCase& c = GetParam();
  for (int i = 0; i < 4; ++i) {
    Table.Kind[i] = c.Kind[i];
    Table.Points[i] = c.Points[i];
  }
  Table.Current = c.Current;
  NextSeat();
  EXPECT_EQ(Table.Current, c.Next);
  // NextSeat has moved Current; without this reset the full table would step back from 1 to 0
  // instead of from 0 to 3.
  Table.Current = c.Current;
  PreviousSeat();
  EXPECT_EQ(Table.Current, c.Previous);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeatOrder, testing::ValuesIn(kSeatCases),
                         [](const testing::TestParamInfo<TSeatCase>& p) {
                           std::string name = p.param.What;
                           // GoogleTest takes only letters, digits and underscores in a case name,
                           // so "wraps 3 to 0" becomes wraps_3_to_0.
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

using FirstSeat = CoreTest;

TEST_F(FirstSeat, IsTheFirstOccupiedSeatWhateverThePoints) {
  struct {
    TSeatKind Kind[4];
    int First;
  } cases[] = {
      {{H, C, N, N}, 0},
      {{N, N, C, H}, 2},
      {{N, H, N, C}, 1},
      {{N, N, N, C}, 3},
  };
  for (const auto& c : cases) {
    Table = TTableState{};  // points still 0, as before StartGame
    for (int i = 0; i < 4; ++i) Table.Kind[i] = c.Kind[i];
    // Kind alone decides: a search for live seats would find none here, with all points at 0.
    EXPECT_EQ(FirstSeatOfGame(), c.First);
  }
}

TEST_F(FirstSeat, LiveCountIgnoresEmptyAndEliminated) {
  Seats({H, N, C, C});
  Table.Points[0] = 3;
  Table.Points[1] = 5;  // empty: does not count
  Table.Points[2] = 0;  // eliminated
  Table.Points[3] = 1;
  EXPECT_EQ(LiveSeatCount(), 2);
  EXPECT_TRUE(IsLive(0));
  EXPECT_FALSE(IsLive(1));
  EXPECT_FALSE(IsLive(2));
  EXPECT_TRUE(IsLive(3));
}

}  // namespace
}  // namespace vorlik::test
