// SPDX-License-Identifier: MIT
#pragma once
// The ends that come from outside: the main window destroyed by someone else,
// and the signals by which a session or a terminal ends a program.

class QWidget;

namespace vorlik {

// From now on SIGTERM, SIGINT and SIGHUP, and the destruction of window's
// X window by another client, end the program as a close does: store runs,
// nothing is asked, and the program exits with status 0, from wherever it
// was (a pause, a message box). store runs from the event loop, never inside
// a signal handler. Call it once, with the application object made.
void EndAsACloseDoes(QWidget& window, void (*store)());

}  // namespace vorlik
