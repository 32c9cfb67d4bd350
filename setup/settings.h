// SPDX-License-Identifier: MIT
#pragma once
// The settings file: the four seat names, the options of the Options menu
// (the computer pause, whether the computer plays its strong game, playing
// on phones) and the phones' address, which the user sets by hand.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/sight.h"
#include "core/strong.h"
#include "core/table.h"
#include "platform/profile.h"

namespace vorlik {

inline constexpr const char* kSettingsFile = "vorlik.ini";
inline constexpr std::string_view kSettingsSection = "Game";

// One key of the file: its section, what it reads as when missing, and how
// many characters of the stored value a read keeps (so "Delay=0.0000000001"
// reads as "0.0000000", while a name comes back whole).
struct TSetting {
  std::string_view Key;
  std::string_view Section;
  std::string_view Default;
  std::size_t ReadChars;
};

// The decimal text of a number that is not negative, made at compile time
// ("%d"), so that a default derives from the number it stands for.
struct TDecimalText {
  char Digits[12] = {};
  std::size_t Size = 0;
  constexpr explicit TDecimalText(std::int32_t n) {
    char reversed[12] = {};
    do {
      reversed[Size++] = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0);
    for (std::size_t i = 0; i < Size; ++i) Digits[i] = reversed[Size - 1 - i];
  }
  constexpr std::string_view View() const { return {Digits, Size}; }
};

// Show Computer is on when the file does not say.
inline constexpr bool kShowComputerByDefault = true;
static_assert(kShowComputerPause > 0, "a pause of 0 is Show Computer off");
inline constexpr TDecimalText kDelayDefault{kShowComputerByDefault ? kShowComputerPause : 0};

// Seat i's name is Player<i+1>. A missing key reads as "".
inline constexpr TSetting kPlayerSettings[kSeats] = {
    {"Player1", kSettingsSection, "", kNameMaxChars},
    {"Player2", kSettingsSection, "", kNameMaxChars},
    {"Player3", kSettingsSection, "", kNameMaxChars},
    {"Player4", kSettingsSection, "", kNameMaxChars},
};
// The pause in seconds, kShowComputerPause or 0.
inline constexpr TSetting kDelaySetting{"Delay", kSettingsSection, kDelayDefault.View(), 9};
// "1" is on; "0", anything else or a missing key is off.
inline constexpr TSetting kStrongSetting{"Strong", kSettingsSection, "0", 9};
// Play on Phones: "1" is on; anything else or a missing key is off.
inline constexpr TSetting kPhonesSetting{"Phones", kSettingsSection, "0", 9};
// The host the phones' links name, as typed; "" lets the program choose.
inline constexpr TSetting kPhoneHostSetting{"PhoneHost", kSettingsSection, "", 255};
// The port the phones reach, 1..65535; 0 or anything else lets the system choose.
inline constexpr TSetting kPhonePortSetting{"PhonePort", kSettingsSection, "0", 9};

// An option of the Options menu: read at start-up, and stored by every close
// request (never by its menu click), all options in one write.
struct TOption {
  const TSetting* Setting;
  std::string (*Stored)();  // the text a close stores: the option as it is now
};

// Every option a close stores. A new option kept in the file is one more
// row here, with its key above and its read at start-up beside the others.
inline constexpr TOption kOptions[] = {
    {&kDelaySetting, [] { return std::to_string(Table.Delay); }},
    {&kStrongSetting, [] { return std::string(StrongComputer() ? "1" : "0"); }},
    {&kPhonesSetting, [] { return std::string(PlayOnPhones() ? "1" : "0"); }},
};

// Keys only read, which the user sets by hand.
inline constexpr const TSetting* kHandSettings[] = {&kPhoneHostSetting, &kPhonePortSetting};

// Every key the game reads and writes, the names first; the man page lists
// the same.
std::vector<const TSetting*> AllSettings();

// A setting's stored text, its default when missing, cut to its ReadChars.
std::string ReadSetting(const TSetting& setting);

// The pause a stored Delay text stands for: 0 when the text's leading decimal
// number rounds down to 0 (or there is none), kShowComputerPause otherwise.
int DelayFromText(const std::string& text);

// A write the file refuses is told on standard error, one line with the path
// and the reason; the game goes on.

// Reads Delay and applies the rule above. Read at start-up.
int ReadDelaySetting();
// Reads Strong. Read at start-up.
bool ReadStrongComputerSetting();
// Reads Phones, PhoneHost and PhonePort (0 for none or one out of range).
// Read at start-up.
bool ReadPhonesSetting();
std::string ReadPhoneHostSetting();
int ReadPhonePortSetting();

// The close request's store: every row of kOptions, in one write.
void StoreOptions();

// Seat 0..3. Names come back whole, up to the 49 characters a name may have.
std::string ReadPlayerName(int seat);
// Stores a name; a name that would be stored empty (plat::IsBlankValue) is
// not written, so the stored one is kept.
void WritePlayerName(int seat, const std::string& name);

// Names are cut as the settings file's reads cut them.
using plat::FirstChars;

}  // namespace vorlik
