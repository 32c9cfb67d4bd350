// SPDX-License-Identifier: MIT
#pragma once
// Resolving a round with "Liar !", the end of a game and the blocking pause.

#include <string>

namespace vorlik {

void Button2Click();  // "Liar !"
// Blocks for Table.Delay whole seconds of the clock, handling nothing.
void Pause();
// True if one live seat is left; then announces it and ends the game.
bool CheckForWinner();
std::string WinnerText(const std::string& name);

}  // namespace vorlik
