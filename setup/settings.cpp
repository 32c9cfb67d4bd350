// SPDX-License-Identifier: MIT
#include "setup/settings.h"

#include <algorithm>

#include "core/table.h"
#include "platform/profile.h"

namespace vorlik {

namespace {

// Room of the buffers the values are read into, less the terminating NUL.
constexpr std::size_t kDelayChars = 9;

std::string PlayerKey(int seat) {
  return "Player" + std::to_string(seat + 1);
}

// ASCII only: the C library's character classes follow the locale, and in a
// Turkish one 'I' is not the capital of 'i'.
bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(const std::string& s, std::size_t at, const char* word) {
  for (std::size_t i = 0; word[i] != '\0'; ++i) {
    if (at + i >= s.size()) return false;
    if (LowerAscii(s[at + i]) != word[i]) return false;
  }
  return true;
}

}  // namespace

int DelayFromText(const std::string& text) {
  // A leading decimal number, as strtod would take it but in every locale and
  // without hexadecimal forms: blanks, sign, digits, point, digits, exponent.
  // Rounded down it is 0 exactly when 0 <= value < 1, which the digits tell
  // without converting, so no value is too long, too large or too small.
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (StartsWithNoCase(text, i, "inf")) return 2;
  if (StartsWithNoCase(text, i, "nan")) return 0;

  auto isDigit = [&](std::size_t at) { return at < text.size() && IsDigit(text[at]); };
  std::size_t digits = 0;
  long long wholeDigits = 0;      // digits before the point, leading zeros left out
  long long zerosAfterPoint = 0;  // zeros after the point before the first other digit
  bool nonZero = false;
  for (; isDigit(i); ++i, ++digits) {
    nonZero = nonZero || text[i] != '0';
    if (nonZero) ++wholeDigits;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; isDigit(i); ++i, ++digits) {
      if (!nonZero && text[i] == '0') ++zerosAfterPoint;
      nonZero = nonZero || text[i] != '0';
    }
  }
  if (digits == 0 || !nonZero) return 0;  // no number, or zero in any spelling

  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) negativeExponent = text[j++] == '-';
    for (; isDigit(j); ++j) exponent = std::min(exponent * 10 + (text[j] - '0'), 1000000000LL);
    if (negativeExponent) exponent = -exponent;
  }
  // The value's magnitude lies in [10^(m-1), 10^m).
  const long long m = (wholeDigits > 0 ? wholeDigits : -zerosAfterPoint) + exponent;
  if (m >= 1) return 2;     // at least 1 in size
  return negative ? 2 : 0;  // between -1 and 1: rounds down to -1 or 0
}

int ReadDelaySetting() {
  return DelayFromText(
      plat::GetPrivateProfileString(kSettingsSection, "Delay", "2", kDelayChars, kSettingsFile));
}

void WriteDelaySetting(int delay) {
  plat::WritePrivateProfileString(kSettingsSection, "Delay", std::to_string(delay), kSettingsFile);
}

std::string ReadPlayerName(int seat) {
  return plat::GetPrivateProfileString(kSettingsSection, PlayerKey(seat), "", kNameMaxChars,
                                       kSettingsFile);
}

void WritePlayerName(int seat, const std::string& name) {
  const std::string stored = FirstChars(name, kNameMaxChars);
  if (plat::IsBlankValue(stored)) return;
  plat::WritePrivateProfileString(kSettingsSection, PlayerKey(seat), stored, kSettingsFile);
}

}  // namespace vorlik
