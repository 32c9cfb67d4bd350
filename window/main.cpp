// SPDX-License-Identifier: MIT
#include "window/cmdline.h"
#include "window/program.h"

// Runs the game unless HandleCommandLine returns an exit code, even 0.
int main(int argc, char** argv) {
  if (const auto exitCode = vorlik::HandleCommandLine(argc, argv)) return *exitCode;
  return vorlik::RunProgram(argc, argv);
}
