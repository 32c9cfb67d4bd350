// SPDX-License-Identifier: MIT
// Feeds the ini profile functions arbitrary files, names and values.
//
// Input layout: byte 0 is maxChars for the reads, byte 1 picks names from
// the file (bit 0: a section of the file, bit 1: a key of that section,
// higher bits: which one). Then section, key and value follow, each ended by
// a 0x1F byte; everything after the third 0x1F is the file. Missing parts
// are empty.
//
// Checked on every input: reading never crashes; a write the function
// refuses leaves the file byte for byte; an accepted write reads back as the
// mended value cut to maxChars; every other (section, key) of the file reads
// as before; writing the same value again changes nothing; the folder holds
// nothing but the profile and its lock.

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/profile.h"

namespace {

// Reports which promise broke, then aborts so libFuzzer keeps the input.
#define CHECK(cond, what)                               \
  do {                                                  \
    if (!(cond)) {                                      \
      std::fprintf(stderr, "profile_fuzz: %s\n", what); \
      std::abort();                                     \
    }                                                   \
  } while (0)

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAllOrDie(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
    CHECK(false, "cannot write the input file");
}

// Whether the profile's folder holds nothing but the profile and its lock.
bool OnlyTheFileIn(const std::string& path) {
  const std::string dir = path.substr(0, path.rfind('/'));
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  bool only = true;
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name(e->d_name);
    only = only && (name == "." || name == ".." || name == "fuzz.ini" || name == ".fuzz.ini.lock");
  }
  ::closedir(d);
  return only;
}

// One folder for the whole run, in memory when the machine has /dev/shm:
// every accepted write syncs the file to disk.
const std::string& ProfileFile() {
  static const std::string path = [] {
    std::string tmpl =
        (::access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
        "/profile-fuzz-XXXXXX";
    CHECK(::mkdtemp(tmpl.data()) != nullptr, "cannot make a temporary folder");
    static std::string dir = tmpl;
    std::atexit([] {
      std::remove((dir + "/fuzz.ini").c_str());
      std::remove((dir + "/.fuzz.ini.lock").c_str());
      ::rmdir(dir.c_str());
    });
    return tmpl + "/fuzz.ini";
  }();
  return path;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The names a reader could ask for: every section header and every key line
// under one, in file order. Only used to choose lookups, so it need not
// agree with the real parser on odd lines.
struct TNames {
  std::vector<std::string> Sections;
  std::vector<std::pair<std::string, std::string>> Pairs;
};

TNames NamesIn(std::string_view text) {
  TNames names;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string section;
  bool inSection = false;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    const std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';') continue;
    if (t.front() == '[') {
      const std::size_t close = t.find(']');
      if (close == std::string_view::npos) continue;
      section = std::string(Trim(t.substr(1, close - 1)));
      names.Sections.push_back(section);
      inSection = true;
      continue;
    }
    const std::size_t eq = line.find('=');
    if (!inSection || eq == std::string_view::npos) continue;
    const std::string_view key = Trim(line.substr(0, eq));
    if (!key.empty()) names.Pairs.emplace_back(section, std::string(key));
  }
  return names;
}

// What the write promises to store: CR, LF and NUL as blanks, outer blanks gone.
std::string Mended(std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return std::string(Trim(value));
}

// The first maxChars characters: a well-formed UTF-8 sequence (shortest form,
// no surrogate, at most U+10FFFF) is one character, any other byte is one.
std::string FirstChars(std::string_view s, std::size_t maxChars) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < maxChars && pos < s.size(); ++n) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[pos + i]); };
    std::size_t len = 1;
    const unsigned lead = b(0);
    // 0x80..0xBF and 0xF8..0xFF never start a sequence.
    const std::size_t want = lead < 0xC0 || lead >= 0xF8 ? 1
                             : lead >= 0xF0              ? 4
                             : lead >= 0xE0              ? 3
                                                         : 2;
    if (want > 1 && pos + want <= s.size()) {
      std::uint32_t cp = lead & (0x7Fu >> want);
      bool ok = true;
      for (std::size_t i = 1; i < want; ++i) {
        ok = ok && (b(i) & 0xC0) == 0x80;
        cp = (cp << 6) | (b(i) & 0x3Fu);
      }
      const std::uint32_t least = want == 2 ? 0x80 : want == 3 ? 0x800 : 0x10000;
      ok = ok && cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
      if (ok) len = want;
    }
    pos += len;
  }
  return std::string(s.substr(0, pos));
}

bool ValidName(std::string_view name, std::string_view forbidden) {
  if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) return false;
  for (char c : name)
    if (c == '\r' || c == '\n' || c == '\0' || forbidden.find(c) != std::string_view::npos)
      return false;
  return true;
}

std::string Read(const std::string& section, const std::string& key, std::size_t maxChars) {
  // A default no file holds: '\n' can never be part of a stored value.
  return plat::GetPrivateProfileString(section, key, "\n<none>", maxChars, ProfileFile());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t maxChars = data[0];
  const unsigned pick = data[1];
  std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::string parts[3];
  for (std::string& part : parts) {
    const std::size_t end = rest.find('\x1F');
    part = std::string(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  const std::string file(rest);
  std::string section = std::move(parts[0]), key = std::move(parts[1]);
  const std::string value = std::move(parts[2]);

  const TNames names = NamesIn(file);
  if ((pick & 1) && !names.Sections.empty())
    section = names.Sections[(pick >> 2) % names.Sections.size()];
  if (pick & 2) {
    std::vector<std::string> keys;
    for (const auto& [s, k] : names.Pairs)
      if (SameNoCase(s, section)) keys.push_back(k);
    if (!keys.empty()) key = keys[(pick >> 2) % keys.size()];
  }

  const std::string& path = ProfileFile();
  WriteAllOrDie(path, file);

  // Reads of every other name, and of a few names no file line spells.
  std::vector<std::pair<std::string, std::string>> lookups = names.Pairs;
  for (const std::string& s : names.Sections) lookups.emplace_back(s, key);
  lookups.emplace_back(section, "");
  lookups.emplace_back("", key);
  std::erase_if(lookups, [&](const auto& p) {
    return SameNoCase(Trim(p.first), Trim(section)) && SameNoCase(Trim(p.second), Trim(key));
  });
  std::vector<std::string> before;
  for (const auto& [s, k] : lookups) before.push_back(Read(s, k, maxChars));
  (void)Read(section, key, maxChars);

  const bool wrote = static_cast<bool>(plat::WritePrivateProfileString(section, key, value, path));
  const std::string after = ReadAll(path);
  CHECK(OnlyTheFileIn(path), "a write left a file beside the profile");
  const bool validNames = ValidName(section, "]") && ValidName(key, "=[]") && key.front() != ';';
  CHECK(wrote == validNames, wrote ? "took a name it must refuse" : "refused good names");
  if (!wrote) {
    CHECK(after == file, "a refused write changed the file");
    return 0;
  }
  CHECK(Read(section, key, maxChars) == FirstChars(Mended(value), maxChars),
        "the written value does not read back");
  for (std::size_t i = 0; i < lookups.size(); ++i)
    CHECK(Read(lookups[i].first, lookups[i].second, maxChars) == before[i],
          "another name reads differently after the write");
  CHECK(plat::WritePrivateProfileString(section, key, value, path) && ReadAll(path) == after,
        "writing the same value again changed the file");
  return 0;
}
