// SPDX-License-Identifier: MIT
#pragma once
// The phones of the phone benchmark, in a process of their own: pages joined
// over WebSockets, a bare echo client beside them, and connections with bad
// tokens. The host drives them by lines on standard input and reads their
// figures, one line each, on standard output.

namespace vorlik::bench {

// Runs the pages' side until "quit" or the end of standard input.
int RunPages(int argc, char** argv);

}  // namespace vorlik::bench
