// SPDX-License-Identifier: MIT
#pragma once
// The ini text of a profile: how its lines read, which names match, and the
// edit one write makes. Pure text; no files.

#include <cstddef>
#include <string>
#include <string_view>

namespace plat::profile {

inline constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s);

// Looks for section/key line by line, as the lines come, so a read holds one
// line at a time. The first matching section counts, and the first matching
// key in it.
class TKeyFinder {
 public:
  TKeyFinder(std::string_view section, std::string_view key) : section_(section), key_(key) {}
  // The next line's text, without its line end (and the first line without
  // the byte-order mark). True when it is the key; Value() is then its value,
  // up to a NUL, as long as that line's text lives.
  bool Take(std::string_view line);
  // Past the first matching section: no later line can match.
  bool Done() const { return done_; }
  std::string_view Value() const { return value_; }

 private:
  std::string_view section_, key_, value_;
  bool inSection_ = false, done_ = false;
};

// Whether a section or key name may be written: it reads back as itself.
bool ValidSection(std::string_view s);
bool ValidKey(std::string_view k);

// The value as a write stores it: CR, LF and NUL become blanks and the blanks
// around it are dropped.
std::string MendValue(std::string_view value);

// The file text with section/key set to value (already mended); every other
// byte stays.
std::string NewContent(std::string_view old, std::string_view section, std::string_view key,
                       std::string_view value);

}  // namespace plat::profile
