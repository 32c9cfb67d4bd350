// SPDX-License-Identifier: MIT
#pragma once
// Resolving a round with "Liar !", the end of a game and the blocking pause.

#include <string>

#include "core/table.h"

// Marks a text that the window shows translated. The translators' tools
// read it here as they read QT_TRANSLATE_NOOP; the core keeps the English.
#define VORLIK_TRANSLATE_NOOP(context, text) text

namespace vorlik {

// The winner message; %1 is the winner's name.
inline constexpr const char* kWinnerPattern =
    //: The message box at the end of a game; %1 is the winner's name.
    VORLIK_TRANSLATE_NOOP("TForm1", "...and the winner is: %1 !");

void Button2Click();  // "Liar !"
// The same reveal and its outcome, without the computer turns after it: true
// if the seat to play next is a computer's (ComputerTurn plays it).
bool ResolveChallenge();
// Blocks for Table.Delay whole seconds of the clock, napping through
// TClock::Nap between readings. The program's clock naps in the window's
// wait, which answers the window system's pings and repaints what becomes
// exposed; input stays queued until the handler returns. Most pauses of a
// computer's game are none at all: they read no clock and cost one test.
namespace detail {
void WaitForDelay();  // Pause for a Delay above 0
}  // namespace detail
inline void Pause() {
  if (Table.Delay > 0) detail::WaitForDelay();
}
// True if one live seat is left; then announces it and ends the game.
bool CheckForWinner();
// kWinnerPattern with the name filled in.
std::string WinnerText(const std::string& name);

}  // namespace vorlik
