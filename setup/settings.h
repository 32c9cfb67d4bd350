// SPDX-License-Identifier: MIT
#pragma once
// The settings file: the four seat names and the computer pause.

#include <string>

#include "platform/profile.h"

namespace vorlik {

inline constexpr const char* kSettingsFile = "vorlik.ini";
inline constexpr const char* kSettingsSection = "Game";

// The pause a stored Delay text stands for: 0 when the text's leading decimal
// number rounds down to 0 (or there is none), 2 otherwise.
int DelayFromText(const std::string& text);

// Reads Delay ("2" when missing) and applies the rule above.
int ReadDelaySetting();
void WriteDelaySetting(int delay);

// Seat 0..3. A missing key reads as "". Names come back whole, up to the
// 49 characters a name may have.
std::string ReadPlayerName(int seat);
// Stores a name; a name that would be stored empty (plat::IsBlankValue) is
// not written, so the stored one is kept.
void WritePlayerName(int seat, const std::string& name);

// Names are cut as the settings file's reads cut them.
using plat::FirstChars;

}  // namespace vorlik
