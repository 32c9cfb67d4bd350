// SPDX-License-Identifier: MIT
#pragma once

namespace vorlik {

// Plays the current seat for the computer, through the same operations a
// person's clicks start, then each computer seat after it, until a person is
// to play or the game ends.
void ComputerTurn();

}  // namespace vorlik
