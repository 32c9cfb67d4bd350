// SPDX-License-Identifier: MIT
// The ini text of a profile: lines, names, values and the edit of one write.
#include "platform/profile_text.h"

#include "platform/ascii.h"
#include "platform/profile.h"

namespace plat {

namespace profile {

namespace {

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// Length of the well-formed UTF-8 sequence at s[0], or 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned c = byte(0);
  if (c < 0x80) return 1;
  std::size_t len = 0;
  if (c >= 0xC2 && c <= 0xDF)
    len = 2;
  else if (c >= 0xE0 && c <= 0xEF)
    len = 3;
  else if (c >= 0xF0 && c <= 0xF4)
    len = 4;
  else
    return 0;
  if (s.size() < len) return 0;
  for (std::size_t i = 1; i < len; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points above U+10FFFF.
  if (c == 0xE0 && byte(1) < 0xA0) return 0;
  if (c == 0xED && byte(1) >= 0xA0) return 0;
  if (c == 0xF0 && byte(1) < 0x90) return 0;
  if (c == 0xF4 && byte(1) >= 0x90) return 0;
  return len;
}

enum class TLineKind { Other, Section, Key };

struct TLine {
  TLineKind Kind = TLineKind::Other;
  std::string_view Name;       // section or key name, trimmed
  std::string_view Value;      // key value, trimmed
  std::size_t ValueBegin = 0;  // offset of Value in the line
};

// What one line's text (without its line end) is.
TLine Classify(std::string_view content) {
  TLine line;
  const std::string_view t = Trim(content);
  if (!t.empty() && t.front() == '[') {
    const std::size_t close = t.find(']');
    if (close != std::string_view::npos) {
      line.Kind = TLineKind::Section;
      line.Name = Trim(t.substr(1, close - 1));
    }
  } else if (!t.empty() && t.front() != ';') {
    const std::size_t eq = content.find('=');
    if (eq != std::string_view::npos) {
      const std::string_view name = Trim(content.substr(0, eq));
      if (!name.empty()) {
        line.Kind = TLineKind::Key;
        line.Name = name;
        std::size_t v = eq + 1;
        while (v < content.size() && IsAsciiBlank(content[v])) ++v;
        line.ValueBegin = v;
        line.Value = Trim(content.substr(v));
      }
    }
  }
  return line;
}

// Where a write changes the text, found in one pass over it.
struct TPlace {
  bool Section = false;           // the section is there
  bool Key = false;               // and the key in it
  std::size_t ValueBegin = 0;     // the key's value: [ValueBegin, ValueEnd)
  std::size_t ValueEnd = 0;       //   its line's text ends there
  std::size_t AfterLastEnd = 0;   // the section's last key line (or header):
  std::size_t AfterLastNext = 0;  //   end of its text, start of the next line
};

TPlace FindPlace(std::string_view text, std::string_view section, std::string_view key) {
  TPlace place;
  std::size_t pos = text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
  while (pos < text.size()) {
    const std::size_t nl = text.find('\n', pos);
    const std::size_t next = nl == std::string_view::npos ? text.size() : nl + 1;
    std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    if (nl != std::string_view::npos && end > pos && text[end - 1] == '\r') --end;
    const TLine line = Classify(text.substr(pos, end - pos));
    if (line.Kind == TLineKind::Section) {
      if (place.Section) break;  // only the first matching section counts
      if (SameName(line.Name, section)) {
        place.Section = true;
        place.AfterLastEnd = end;
        place.AfterLastNext = next;
      }
    } else if (line.Kind == TLineKind::Key && place.Section) {
      place.AfterLastEnd = end;
      place.AfterLastNext = next;
      if (!place.Key && SameName(line.Name, key)) {
        place.Key = true;
        place.ValueBegin = pos + line.ValueBegin;
        place.ValueEnd = end;
      }
    }
    pos = next;
  }
  return place;
}

bool ValidName(std::string_view name, std::string_view forbidden) {
  if (name.empty() || IsAsciiBlank(name.front()) || IsAsciiBlank(name.back())) return false;
  for (char c : name)
    if (c == '\r' || c == '\n' || c == '\0' || forbidden.find(c) != std::string_view::npos)
      return false;
  return true;
}

}  // namespace

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsAsciiBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsAsciiBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool TKeyFinder::Take(std::string_view text) {
  if (done_) return false;
  const TLine line = Classify(text);
  if (line.Kind == TLineKind::Section) {
    done_ = inSection_;
    inSection_ = !done_ && SameName(line.Name, section_);
  } else if (line.Kind == TLineKind::Key && inSection_ && SameName(line.Name, key_)) {
    value_ = line.Value.substr(0, line.Value.find('\0'));
    done_ = true;
    return true;
  }
  return false;
}

// A section name ends at the first ']'; '=' and '[' are fine inside it.
bool ValidSection(std::string_view s) {
  return ValidName(s, "]");
}

// A key ends at the first '='; one starting with '[' or ';' would read as a
// section header or a comment.
bool ValidKey(std::string_view k) {
  return ValidName(k, "=[]") && k.front() != ';';
}

std::string MendValue(std::string_view value) {
  std::string v(value);
  for (char& c : v)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return std::string(Trim(v));
}

std::string NewContent(std::string_view old, std::string_view section, std::string_view key,
                       std::string_view value) {
  const std::size_t firstNl = old.find('\n');
  const std::string_view nl =
      firstNl != std::string_view::npos && firstNl > 0 && old[firstNl - 1] == '\r' ? "\r\n" : "\n";
  const TPlace place = FindPlace(old, section, key);
  std::string result;
  if (place.Key) {
    // Keep the line's key, '=', spacing and line end; replace the value only.
    result.reserve(old.size() + value.size());
    result.append(old.substr(0, place.ValueBegin)).append(value).append(old.substr(place.ValueEnd));
    return result;
  }
  std::string entry = std::string(key) + "=" + std::string(value) + std::string(nl);
  if (place.Section) {
    const bool unterminated = place.AfterLastNext == place.AfterLastEnd;
    result.append(old.substr(0, place.AfterLastNext));
    if (unterminated) result.append(nl);
    return result.append(entry).append(old.substr(place.AfterLastNext));
  }
  result = old;
  const bool onlyBom = old == kBom;
  if (!result.empty() && result.back() != '\n' && !onlyBom) result.append(nl);
  return result.append("[").append(section).append("]").append(nl).append(entry);
}

}  // namespace profile

std::string FirstChars(std::string_view text, std::size_t maxChars) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < maxChars && pos < text.size(); ++n) {
    const std::size_t len = profile::Utf8SequenceLength(text.substr(pos));
    pos += len == 0 ? 1 : len;
  }
  return std::string(text.substr(0, pos));
}

bool IsBlankValue(std::string_view value) {
  return profile::MendValue(value).empty();
}

}  // namespace plat
