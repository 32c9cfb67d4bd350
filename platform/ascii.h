// SPDX-License-Identifier: MIT
#pragma once
// ASCII character rules that do not follow the locale: the C library's
// classes do, and in a Turkish one 'I' is not the capital of 'i'.

namespace plat {

constexpr char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace plat
