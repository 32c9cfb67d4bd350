// SPDX-License-Identifier: MIT
#include "setup/settings.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/ascii.h"
#include "platform/language.h"
#include "platform/profile.h"

namespace vorlik {

namespace {

using plat::LowerAscii;

std::string Read(const TSetting& setting) {
  return plat::GetPrivateProfileString(std::string(setting.Section), std::string(setting.Key),
                                       std::string(setting.Default), setting.ReadChars,
                                       kSettingsFile);
}

// One line on standard error for a refused write: the file and the reason.
void Write(const TSetting& setting, const std::string& value) {
  const plat::TWriteResult result = plat::WritePrivateProfileString(
      std::string(setting.Section), std::string(setting.Key), value, kSettingsFile);
  if (result) return;
  QString reason = QCoreApplication::translate("TWriteResult", plat::WriteFaultText(result.Fault));
  if (result.Errno != 0)
    reason += QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(result.Errno)) +
              QStringLiteral(")");
  QString pattern = QCoreApplication::translate("TWriteResult", "settings not saved in %1: %2");
  pattern.replace(QStringLiteral("%2"), reason);
  const std::string path = result.Path.empty() ? std::string(kSettingsFile) : result.Path;
  std::fprintf(stderr, "vorlik: %s\n", plat::FillIn(pattern, path).c_str());
}

// ASCII only: the C library's character classes follow the locale.
bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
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

const TSetting& PlayerSetting(int seat) {
  return kSettings[static_cast<std::size_t>(seat)];
}

int ReadDelaySetting() {
  return DelayFromText(Read(kSettings[kDelaySetting]));
}

void WriteDelaySetting(int delay) {
  Write(kSettings[kDelaySetting], std::to_string(delay));
}

bool ReadStrongComputerSetting() {
  return Read(kSettings[kStrongSetting]) == "1";
}

void WriteStrongComputerSetting(bool strong) {
  Write(kSettings[kStrongSetting], strong ? "1" : "0");
}

bool ReadPhonesSetting() {
  return Read(kSettings[kPhonesSetting]) == "1";
}

void WritePhonesSetting(bool on) {
  Write(kSettings[kPhonesSetting], on ? "1" : "0");
}

std::string ReadPhoneHostSetting() {
  return Read(kSettings[kPhoneHostSetting]);
}

int ReadPhonePortSetting() {
  const std::string text = Read(kSettings[kPhonePortSetting]);
  if (text.empty() || text.size() > 5 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  const int port = std::stoi(text);
  return port <= 65535 ? port : 0;
}

std::string ReadPlayerName(int seat) {
  return Read(PlayerSetting(seat));
}

void WritePlayerName(int seat, const std::string& name) {
  const std::string stored = FirstChars(name, kNameMaxChars);
  if (plat::IsBlankValue(stored)) return;
  Write(PlayerSetting(seat), stored);
}

}  // namespace vorlik
