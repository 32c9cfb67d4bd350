// SPDX-License-Identifier: MIT
// Defaults for the sanitizer runtimes of every program of the sanitizer
// build, so ctest, a debugger or a hand-run test binary behave alike.
// ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still override them.

#define VORLIK_SANITIZER_DEFAULT extern "C" __attribute__((visibility("default"), used)) const char*

VORLIK_SANITIZER_DEFAULT __asan_default_options() {
  return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:"
         "strict_init_order=1";
}

// Leaks of libraries outside the program, and only those, are listed there.
VORLIK_SANITIZER_DEFAULT __lsan_default_options() {
  return "suppressions=" VORLIK_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

VORLIK_SANITIZER_DEFAULT __ubsan_default_options() {
  return "print_stacktrace=1:halt_on_error=1";
}
