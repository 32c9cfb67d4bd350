// SPDX-License-Identifier: MIT
#include "core/round.h"

#include <algorithm>
#include <cstdint>

#include "core/calls.h"
#include "core/computer.h"
#include "core/strong.h"
#include "core/table.h"
#include "core/window_ops.h"

namespace vorlik {

namespace {

constexpr std::uint32_t kCallButtons = ButtonRange(ButtonOfRank(1), ButtonOfRank(kRankCount));

// After a call: the next seat may throw (unless Vorlik stands) or challenge.
// frame holds the call's own button request. True if a computer plays next.
bool FinishCall(TWindowFrame& frame) {
  // "Throw Dice" on unless Vorlik stands, "Liar !" on, "Show Dice" off.
  const std::uint32_t throwDice = Table.CallRank != kTopRank ? ButtonBit(kThrowButton) : 0u;
  frame.Buttons[1] = {throwDice | ButtonBit(kLiarButton) | ButtonBit(kShowButton),
                      throwDice | ButtonBit(kLiarButton)};
  NextSeat();
  frame.DrawScoreboard = true;
  frame.DrawTable = true;
  Window().Show(frame);
  return Table.Running && Table.Kind[Table.Current] == skCpu;
}

// ScatterDice with its fills put in frame, which has none yet.
void Scatter(TWindowFrame& frame) {
  // The two squares the dice leave, filled green.
  frame.FillCount = 2;
  for (int i = 0; i < 2; ++i)
    frame.Fills[i] = {Table.DieX[i], Table.DieY[i], Table.DieX[i] + kDieSize,
                      Table.DieY[i] + kDieSize};
  const TDrawPair corner0 = RandomPairBelow(420, 180);
  const int x0 = Table.DieX[0] = corner0.First + 20;
  const int y0 = Table.DieY[0] = corner0.Second + 10;
  // Die 1 is redrawn while its corner is within 59 of die 0's on both axes.
  // The outcome is as good as random: one branch, on the larger distance.
  for (;;) {
    const TDrawPair corner1 = RandomPairBelow(420, 180);
    const int x1 = Table.DieX[1] = corner1.First + 20;
    const int y1 = Table.DieY[1] = corner1.Second + 10;
    if (std::max(static_cast<unsigned>(x1 - x0 + 59), static_cast<unsigned>(y1 - y0 + 59)) >= 119u)
      return;
  }
}

}  // namespace

void StartGame() {
  ClearRoundGroup();
  for (int i = 0; i < kSeats; ++i) Table.Points[i] = kStartPoints;
  Table.Current = FirstSeatOfGame();
  RoundStartButtons();
  Window().InvalidateWindow();
  if (Table.Kind[Table.Current] == skCpu) ComputerTurn();
}

void Button1Click() {
  TWindowFrame frame;
  // The calls come on with the round's first throw.
  frame.Buttons[0] = {Table.Show[0] == dsCleared ? kCallButtons : 0u, kCallButtons};
  const TDrawPair faces = RandomPairBelow(6, 6);
  Table.Die[0] = faces.First + 1;
  Table.Die[1] = faces.Second + 1;
  Table.Show[0] = Table.Show[1] = dsHidden;
  // "Liar !" off, "Show Dice" on.
  frame.Buttons[1] = {ButtonBit(kLiarButton) | ButtonBit(kShowButton), ButtonBit(kShowButton)};
  Scatter(frame);
  frame.DrawTable = true;
  Window().Show(frame);
}

void Button3MouseDown() {
  Table.Show[0] = Table.Show[1] = dsFace;
  SetButtonEnabled(kThrowButton, false);
  Window().DrawTable();
}

void Button3MouseUp() {
  Table.Show[0] = Table.Show[1] = dsHidden;
  Window().DrawTable();
}

void CallButtonClick(int rank) {
  if (PlaceCall(rank)) ComputerTurn();
}

bool PlaceCall(int rank) {
  if (rank < 1 || rank > kRankCount) return false;
  NoteReplacedCall(Table.CallRank);
  Table.CallRank = rank;
  Table.CallValue = ValueOfRank(rank);
  // "Throw Dice" off for Vorlik, then the calls of ranks 1..rank off.
  const std::uint32_t throwDice = rank == kTopRank ? ButtonBit(kThrowButton) : 0u;
  TWindowFrame frame;
  frame.Buttons[0] = {throwDice | ButtonRange(ButtonOfRank(1), ButtonOfRank(rank)), 0u};
  return FinishCall(frame);
}

void CallButtonClickByButton(int button) {
  CallButtonClick(button - 3);
}

void RoundStartButtons() {
  // "Throw Dice" on; "Liar !", "Show Dice", then the calls in rank order off.
  SetButtonStates(ButtonRange(kThrowButton, ButtonOfRank(kRankCount)), ButtonBit(kThrowButton));
}

void DisableAllButtons() {
  SetButtonsEnabled(1, kButtonCount, false);
}

void ScatterDice() {
  TWindowFrame frame;
  Scatter(frame);
  Window().Show(frame);
}

}  // namespace vorlik
