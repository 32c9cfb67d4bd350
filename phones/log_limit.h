// SPDX-License-Identifier: MIT
#pragma once
// Keeps a stranger's tries out of the program's log. Qt's HTTP server warns
// of every WebSocket upgrade the phone server refuses, and anyone on the
// network can ask for thousands: the first few of a run are told, the rest
// are not.

namespace vorlik {

inline constexpr int kRefusalsTold = 20;

// One refused upgrade, whose warning Qt is about to print; from the
// kRefusalsTold-th on, Qt's HTTP server warns no more in this run.
void NoteRefusedUpgrade();

}  // namespace vorlik
