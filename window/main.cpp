// SPDX-License-Identifier: MIT
#include "window/program.h"

int main(int argc, char** argv) {
  return vorlik::RunProgram(argc, argv);
}
