#include "setup/settings.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "core/table.h"
#include "platform/profile.h"

namespace vorlik {

namespace {

// Room of the buffers the values are read into, less the terminating NUL.
constexpr std::size_t kDelayChars = 9;

std::string PlayerKey(int seat) { return "Player" + std::to_string(seat + 1); }

bool StartsWithNoCase(const std::string& s, std::size_t at, const char* word) {
  for (std::size_t i = 0; word[i] != '\0'; ++i) {
    if (at + i >= s.size()) return false;
    if (std::tolower(static_cast<unsigned char>(s[at + i])) != word[i]) return false;
  }
  return true;
}

}  // namespace

int DelayFromText(const std::string& text) {
  // A leading decimal number, as strtod would take it but in every locale and
  // without hexadecimal forms: blanks, sign, digits, point, digits, exponent.
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (StartsWithNoCase(text, i, "inf")) return 2;
  if (StartsWithNoCase(text, i, "nan")) return 0;

  const std::size_t mantissa = i;
  std::size_t digits = 0;
  bool nonZero = false;
  auto scanDigits = [&] {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      nonZero = nonZero || text[i] != '0';
      ++i;
      ++digits;
    }
  };
  scanDigits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    scanDigits();
  }
  if (digits == 0) return 0;  // no number at all
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) {
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      end = j;
    }
  }
  if (!nonZero) return 0;  // zero in any spelling

  double value = 0;
  const auto [ptr, ec] =
      std::from_chars(text.data() + mantissa, text.data() + end, value, std::chars_format::general);
  (void)ptr;
  if (ec == std::errc::result_out_of_range) {
    // Too large rounds to a non-zero whole number; too small rounds down to 0,
    // or to -1 when negative.
    const std::string exponent = text.substr(mantissa, end - mantissa);
    const bool tiny = exponent.find("e-") != std::string::npos ||
                      exponent.find("E-") != std::string::npos;
    return tiny && !negative ? 0 : 2;
  }
  if (ec != std::errc()) return 0;
  if (negative) value = -value;
  // Rounded down, the value is 0 exactly when 0 <= value < 1.
  return value >= 0.0 && value < 1.0 ? 0 : 2;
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
  if (stored.find_first_not_of(" \t") == std::string::npos) return;
  plat::WritePrivateProfileString(kSettingsSection, PlayerKey(seat), stored, kSettingsFile);
}

std::string FirstChars(const std::string& text, std::size_t maxChars) {
  std::size_t chars = 0;
  std::size_t i = 0;
  while (i < text.size() && chars < maxChars) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                  : (lead >> 3) == 0x1E  ? 4
                                                         : 1;
    // A malformed sequence counts byte by byte.
    if (i + len > text.size()) len = 1;
    for (std::size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) len = 1;
    i += len;
    ++chars;
  }
  return text.substr(0, i);
}

}  // namespace vorlik
