// SPDX-License-Identifier: MIT
#pragma once
// What the main window's Game, New, close request, Help, Contents and
// Help, About commands do.

class QWidget;

namespace vorlik {

class TNewGameDialog;
class TInfoDialog;

// The help document, looked up in the help search path (platform/help.h).
inline constexpr const char* kHelpDocument = "vorlik.html";

// Game, New: asks before dropping a running game, runs the setup dialog and
// starts the game it describes.
void NewGameCommand(QWidget* owner, TNewGameDialog& dialog);
// What a close stores: the options, in one write. The program's other ends
// (its window destroyed, a signal to end) store the same.
void StoreOnClose();
// The close request: stores the options, asks over a running game. True when
// the window may close.
bool CloseQuery(QWidget* owner);
void HelpContentsCommand(QWidget* owner);
void AboutCommand(TInfoDialog& info);

}  // namespace vorlik
