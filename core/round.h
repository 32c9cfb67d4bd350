// SPDX-License-Identifier: MIT
#pragma once
// The round flow up to a challenge: start, throw, look, call, pass the turn.

namespace vorlik {

void StartGame();
void Button1Click();      // "Throw Dice"
void Button3MouseDown();  // "Show Dice" pressed
void Button3MouseUp();    // "Show Dice" released
// The click of the call button of rank 1..21 (Button4Click .. Button24Click).
void CallButtonClick(int rank);
// The same call, passing the turn on, without the computer turns after it:
// true if the seat to play next is a computer's (ComputerTurn plays it);
// false, and nothing done, for a rank outside 1..21.
bool PlaceCall(int rank);
// Only "Throw Dice" on: the state at the start of every round.
void RoundStartButtons();
// All 24 buttons off, in button order.
void DisableAllButtons();

// Test seams: for tests and benchmarks only; the program never calls these.

// The dice moved to new places, the squares they leave filled green.
void ScatterDice();

// CallButtonClick by button number 4..24; other numbers do nothing.
void CallButtonClickByButton(int button);

}  // namespace vorlik
