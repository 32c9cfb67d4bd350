// SPDX-License-Identifier: MIT
// The round flow up to a challenge: start, throw, look, call, pass the turn.
#include "core/round.h"

#include "core/calls.h"
#include "core/computer.h"
#include "core/sight.h"
#include "core/strong.h"
#include "core/table.h"
#include "core/window_ops.h"

namespace vorlik {

namespace {

void SetCallButtons(int fromRank, int toRank, bool enabled) {
  SetButtonsEnabled(ButtonOfRank(fromRank), ButtonOfRank(toRank), enabled);
}

void EnableCallButtons() {
  SetCallButtons(1, kRankCount, true);
}

// The common tail of every call; true if a computer plays next.
bool FinishCall() {
  if (Table.CallRank != kTopRank) SetButtonEnabled(kThrowButton, true);
  SetButtonEnabled(kLiarButton, true);
  SetButtonEnabled(kShowButton, false);
  NextSeat();
  Window().DrawScoreboard();
  Window().DrawTable();
  return Table.Running && Table.Kind[Table.Current] == skCpu;
}

// True once die 1's corner is at least 60 away from die 0's on one axis, so
// that the two squares never overlap.
bool DiceApart() {
  return Table.DieX[1] <= Table.DieX[0] - 60 || Table.DieX[1] >= Table.DieX[0] + 60 ||
         Table.DieY[1] <= Table.DieY[0] - 60 || Table.DieY[1] >= Table.DieY[0] + 60;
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
  if (Table.Show[0] == dsCleared) EnableCallButtons();
  for (int i = 0; i < 2; ++i) {
    Table.Die[i] = RandomBelow(6) + 1;
    Table.Show[i] = dsHidden;
  }
  DiceThrown();
  SetButtonEnabled(kLiarButton, false);
  SetButtonEnabled(kShowButton, true);
  ScatterDice();
  Window().DrawTable();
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
  if (rank == kTopRank) SetButtonEnabled(kThrowButton, false);
  SetCallButtons(1, rank, false);
  return FinishCall();
}

void CallButtonClickByButton(int button) {
  CallButtonClick(button - 3);
}

void RoundStartButtons() {
  SetButtonEnabled(kThrowButton, true);
  // "Liar !", "Show Dice", then the calls in rank order.
  SetButtonsEnabled(kLiarButton, ButtonOfRank(kRankCount), false);
}

void DisableAllButtons() {
  SetButtonsEnabled(1, kButtonCount, false);
}

void ScatterDice() {
  for (int i = 0; i < 2; ++i)
    Window().FillGreen(Table.DieX[i], Table.DieY[i], Table.DieX[i] + kDieSize,
                       Table.DieY[i] + kDieSize);
  Table.DieX[0] = RandomBelow(420) + 20;
  Table.DieY[0] = RandomBelow(180) + 10;
  do {
    Table.DieX[1] = RandomBelow(420) + 20;
    Table.DieY[1] = RandomBelow(180) + 10;
  } while (!DiceApart());
}

}  // namespace vorlik
