// SPDX-License-Identifier: MIT
// The settings file's rows read and written through the profile functions.
#include "setup/settings.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/ascii.h"
#include "platform/language.h"
#include "platform/profile.h"

namespace vorlik {

namespace {

// One write of entries; a refusal is one line on standard error with the
// file and the reason.
void Write(const std::vector<plat::TProfileEntry>& entries) {
  const plat::TWriteResult result = plat::WritePrivateProfileStrings(entries, kSettingsFile);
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

plat::TProfileEntry Entry(const TSetting& setting, std::string value) {
  return {std::string(setting.Section), std::string(setting.Key), std::move(value)};
}

// Whether a decimal number too large or too small for a double is at least
// 1 in size. Far from 1 either way, the place of its first significant digit
// tells, shifted by the exponent.
bool AtLeastOne(std::string_view number) {
  const std::size_t e = std::min(number.find_first_of("eE"), number.size());
  const std::string_view digits = number.substr(0, e);
  const std::size_t point = std::min(digits.find('.'), digits.size());
  const std::size_t first = digits.find_first_of("123456789");
  // The size is below 10^place and at least a tenth of that.
  const long long place = first < point ? static_cast<long long>(point - first)
                                        : -static_cast<long long>(first - point - 1);
  if (e == number.size()) return place >= 1;
  std::string_view exponent = number.substr(e + 1);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  long long power = 0;
  if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), power).ec != std::errc())
    return exponent.front() != '-';  // an exponent no count of digits can outweigh
  return power >= 1 - place;
}

}  // namespace

std::vector<const TSetting*> AllSettings() {
  std::vector<const TSetting*> all;
  for (const TSetting& player : kPlayerSettings) all.push_back(&player);
  for (const TOption& option : kOptions) all.push_back(option.Setting);
  for (const TSetting* hand : kHandSettings) all.push_back(hand);
  return all;
}

std::string ReadSetting(const TSetting& setting) {
  return plat::GetPrivateProfileString(std::string(setting.Section), std::string(setting.Key),
                                       std::string(setting.Default), setting.ReadChars,
                                       kSettingsFile);
}

int DelayFromText(const std::string& text) {
  // The leading decimal number, as strtod takes it but in every locale and
  // without hexadecimal forms: blanks, a sign, digits with a point, an
  // exponent; "inf" and "nan" too.
  std::string_view rest(text);
  while (!rest.empty() && plat::IsAsciiBlank(rest.front())) rest.remove_prefix(1);
  if (rest.size() > 1 && rest[0] == '+' && rest[1] != '-') rest.remove_prefix(1);
  double value = 0;
  const auto [end, error] =
      std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
  if (end == rest.data() || std::isnan(value)) return 0;  // no number
  if (error == std::errc::result_out_of_range) {
    const std::string_view number(rest.data(), static_cast<std::size_t>(end - rest.data()));
    const double size = AtLeastOne(number) ? std::numeric_limits<double>::infinity()
                                           : std::numeric_limits<double>::denorm_min();
    value = number.front() == '-' ? -size : size;
  }
  return std::floor(value) == 0 ? 0 : kShowComputerPause;
}

int ReadDelaySetting() {
  return DelayFromText(ReadSetting(kDelaySetting));
}

bool ReadStrongComputerSetting() {
  return ReadSetting(kStrongSetting) == "1";
}

void StoreOptions() {
  std::vector<plat::TProfileEntry> entries;
  for (const TOption& option : kOptions) entries.push_back(Entry(*option.Setting, option.Stored()));
  Write(entries);
}

bool ReadPhonesSetting() {
  return ReadSetting(kPhonesSetting) == "1";
}

std::string ReadPhoneHostSetting() {
  return ReadSetting(kPhoneHostSetting);
}

int ReadPhonePortSetting() {
  const std::string text = ReadSetting(kPhonePortSetting);
  if (text.empty() || text.size() > 5 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  const int port = std::stoi(text);
  return port <= 65535 ? port : 0;
}

std::string ReadPlayerName(int seat) {
  return ReadSetting(kPlayerSettings[seat]);
}

void WritePlayerName(int seat, const std::string& name) {
  const std::string stored = FirstChars(name, kNameMaxChars);
  if (plat::IsBlankValue(stored)) return;
  Write({Entry(kPlayerSettings[seat], stored)});
}

}  // namespace vorlik
