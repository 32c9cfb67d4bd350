// SPDX-License-Identifier: MIT
#pragma once

namespace vorlik {

// Plays the current seat for the computer, through the same operations a
// person's clicks start.
void ComputerTurn();

}  // namespace vorlik
