// SPDX-License-Identifier: MIT
#pragma once
// The computer's turns: the standard player's rule, and the loop that plays
// computer seats one after another.

namespace vorlik {

// Plays the current seat for the computer, through the same operations a
// person's clicks start, then each computer seat after it, until a person is
// to play or the game ends.
void ComputerTurn();

// The standard player's two decisions, drawing from RandomBelow as a turn
// does. Whether to doubt the standing call of rank callRank (the turn's own
// draw from 0..19 included); and the rank to call after a throw of rank
// thrown over the standing callRank.
bool StandardWantsChallenge(int callRank);
int StandardCallAfter(int thrown, int callRank);

}  // namespace vorlik
