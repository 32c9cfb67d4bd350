// SPDX-License-Identifier: MIT
#pragma once
// ASCII character rules that do not follow the locale: the C library's
// classes do, and in a Turkish one 'I' is not the capital of 'i'.

namespace plat {

constexpr char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A blank within a line: space, tab, carriage return, vertical tab or form
// feed. The line feed ends a line, so no line holds one.
constexpr bool IsAsciiBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace plat
