// SPDX-License-Identifier: MIT
#pragma once
// The settings file: the four seat names, the computer pause, whether the
// computer plays its strong game, and playing on phones.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/table.h"
#include "platform/profile.h"

namespace vorlik {

inline constexpr const char* kSettingsFile = "vorlik.ini";
inline constexpr const char* kSettingsSection = "Game";

// One key of the file: its section, what it reads as when missing, and how
// many characters of the stored value a read keeps (so "Delay=0.0000000001"
// reads as "0.0000000", while a name comes back whole).
struct TSetting {
  std::string_view Key;
  std::string_view Section;
  std::string_view Default;
  std::size_t ReadChars;
};

// Every key the game reads and writes; the man page lists the same.
inline constexpr TSetting kSettings[] = {
    {"Player1", kSettingsSection, "", kNameMaxChars},
    {"Player2", kSettingsSection, "", kNameMaxChars},
    {"Player3", kSettingsSection, "", kNameMaxChars},
    {"Player4", kSettingsSection, "", kNameMaxChars},
    {"Delay", kSettingsSection, "2", 9},
    {"Strong", kSettingsSection, "0", 9},
    {"Phones", kSettingsSection, "0", 9},
    {"PhoneHost", kSettingsSection, "", 255},
    {"PhonePort", kSettingsSection, "0", 9},
};
inline constexpr std::size_t kDelaySetting = 4;
inline constexpr std::size_t kStrongSetting = 5;
inline constexpr std::size_t kPhonesSetting = 6;
inline constexpr std::size_t kPhoneHostSetting = 7;
inline constexpr std::size_t kPhonePortSetting = 8;
static_assert(kSettings[kPhonesSetting].Key == "Phones" &&
              kSettings[kPhoneHostSetting].Key == "PhoneHost" &&
              kSettings[kPhonePortSetting].Key == "PhonePort");
static_assert(kSettings[kDelaySetting].Key == "Delay" && kSettings[kStrongSetting].Key == "Strong");

// Seat 0..3's key.
const TSetting& PlayerSetting(int seat);

// The pause a stored Delay text stands for: 0 when the text's leading decimal
// number rounds down to 0 (or there is none), 2 otherwise.
int DelayFromText(const std::string& text);

// A write the file refuses is told on standard error, one line with the path
// and the reason; the game goes on.

// Reads Delay (its default when missing) and applies the rule above. Read at
// start-up, written on every close request.
int ReadDelaySetting();
void WriteDelaySetting(int delay);

// Strong: "1" is on; "0", anything else or a missing key is off. Read at
// start-up, written on every close request.
bool ReadStrongComputerSetting();
void WriteStrongComputerSetting(bool strong);

// Phones: "1" is on (Play on Phones); anything else is off. Read at
// start-up, written when the option changes.
bool ReadPhonesSetting();
void WritePhonesSetting(bool on);
// PhoneHost: the host the links name, as typed; "" lets the program choose.
// PhonePort: 1..65535, or 0 (anything else) for one the system chooses.
// Only read: the user sets them by hand.
std::string ReadPhoneHostSetting();
int ReadPhonePortSetting();

// Seat 0..3. A missing key reads as "". Names come back whole, up to the
// 49 characters a name may have.
std::string ReadPlayerName(int seat);
// Stores a name; a name that would be stored empty (plat::IsBlankValue) is
// not written, so the stored one is kept.
void WritePlayerName(int seat, const std::string& name);

// Names are cut as the settings file's reads cut them.
using plat::FirstChars;

}  // namespace vorlik
