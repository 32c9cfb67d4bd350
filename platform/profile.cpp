// SPDX-License-Identifier: MIT
#include "platform/profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace plat {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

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

// ---------------------------------------------------------------------------
// Parsing

enum class TLineKind { Other, Section, Key };

struct TLine {
  std::size_t End = 0;   // end of its text, before "\r\n" or "\n"
  std::size_t Next = 0;  // first byte of the next line
  TLineKind Kind = TLineKind::Other;
  std::string_view Name;       // section or key name, trimmed
  std::string_view Value;      // key value, trimmed
  std::size_t ValueBegin = 0;  // offset of Value in the file
};

// Classifies every line. The byte-order mark does not belong to the first line's text.
std::vector<TLine> ParseLines(std::string_view text) {
  std::vector<TLine> lines;
  std::size_t pos = text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
  while (pos < text.size()) {
    TLine line;
    const std::size_t nl = text.find('\n', pos);
    line.Next = nl == std::string_view::npos ? text.size() : nl + 1;
    line.End = nl == std::string_view::npos ? text.size() : nl;
    if (nl != std::string_view::npos && line.End > pos && text[line.End - 1] == '\r') --line.End;

    const std::string_view content = text.substr(pos, line.End - pos);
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
          std::size_t v = pos + eq + 1;
          while (v < line.End && IsBlank(text[v])) ++v;
          line.ValueBegin = v;
          line.Value = Trim(text.substr(v, line.End - v));
        }
      }
    }
    lines.push_back(line);
    pos = line.Next;
  }
  return lines;
}

struct TLookup {
  int Section = -1;  // header line of the first matching section
  int Key = -1;      // first matching key line in it
  int LastKey = -1;  // last key line in it (or its header)
};

TLookup Find(const std::vector<TLine>& lines, std::string_view section, std::string_view key) {
  TLookup found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TLine& line = lines[i];
    if (line.Kind == TLineKind::Section) {
      if (found.Section >= 0) break;  // only the first matching section counts
      if (SameName(line.Name, section)) found.Section = found.LastKey = static_cast<int>(i);
    } else if (line.Kind == TLineKind::Key && found.Section >= 0) {
      found.LastKey = static_cast<int>(i);
      if (found.Key < 0 && SameName(line.Name, key)) found.Key = static_cast<int>(i);
    }
  }
  return found;
}

// ---------------------------------------------------------------------------
// Files

enum class TReadResult { Ok, Missing, Failed };

TReadResult ReadFile(const std::string& path, std::string& out, mode_t* mode) {
  out.clear();
  // O_NONBLOCK so a FIFO in place of the file cannot hang us.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? TReadResult::Missing : TReadResult::Failed;
  struct stat st {};
  TReadResult result = TReadResult::Failed;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
      static_cast<unsigned long long>(st.st_size) <= kMaxProfileBytes) {
    if (mode) *mode = st.st_mode & 07777;
    // Size the buffer by the file, but keep reading to the end: it may have
    // grown meanwhile. One byte past the limit is enough to refuse it.
    out.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t size = 0;
    result = TReadResult::Ok;
    for (;;) {
      if (size == out.size()) {
        if (size > kMaxProfileBytes) break;
        out.resize(std::min(size * 2, kMaxProfileBytes + 1));
      }
      const ssize_t n = ::read(fd, out.data() + size, out.size() - size);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = TReadResult::Failed;
        break;
      }
      if (n == 0) break;
      size += static_cast<std::size_t>(n);
    }
    if (size > kMaxProfileBytes) result = TReadResult::Failed;
    out.resize(result == TReadResult::Ok ? size : 0);
  }
  ::close(fd);
  return result;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string DirName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// mkdir -p; new folders get mode 0700.
bool MakeDirs(const std::string& dir) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  for (std::size_t pos = dir.find('/', 1);; pos = dir.find('/', pos + 1)) {
    const std::string prefix = dir.substr(0, pos);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (pos == std::string::npos) break;
  }
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Removes the temporary files that writers killed before their rename left
// beside path. Every writer holds the lock from making its temporary file to
// the rename, so under the lock any such file is a dead writer's.
void RemoveDeadWritersFiles(const std::string& dir, const std::string& base) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  const std::string prefix = "." + base + ".tmp";
  constexpr std::size_t kSuffix = 6;  // mkostemp's XXXXXX
  while (const dirent* e = ::readdir(d)) {
    const std::string_view name(e->d_name);
    if (name.size() == prefix.size() + kSuffix && name.substr(0, prefix.size()) == prefix &&
        name.substr(prefix.size()).find_first_of("./") == std::string_view::npos) {
      const std::string victim = dir + "/" + std::string(name);
      struct stat st {};
      if (::lstat(victim.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(victim.c_str());
    }
  }
  ::closedir(d);
}

// Writes data to a new file beside path and renames it over path.
bool ReplaceFile(const std::string& path, std::string_view data, mode_t mode) {
  const std::string dir = DirName(path);
  const std::string base = path.substr(path.rfind('/') + 1);
  RemoveDeadWritersFiles(dir, base);
  std::string temp = dir + "/." + base + ".tmpXXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; the new file is in place either way.
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

// Holds an exclusive flock() on a lock file while it lives.
class TFileLock {
 public:
  explicit TFileLock(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
  ~TFileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;
  bool Locked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// ---------------------------------------------------------------------------
// Names and values

bool HasOuterBlank(std::string_view s) {
  return IsBlank(s.front()) || IsBlank(s.back());
}

bool ValidName(std::string_view name, std::string_view forbidden) {
  if (name.empty() || HasOuterBlank(name)) return false;
  for (char c : name)
    if (c == '\r' || c == '\n' || c == '\0' || forbidden.find(c) != std::string_view::npos)
      return false;
  return true;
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

std::string NewContent(const std::string& old, const std::string& section, const std::string& key,
                       const std::string& value) {
  const std::size_t firstNl = old.find('\n');
  const std::string nl =
      firstNl != std::string::npos && firstNl > 0 && old[firstNl - 1] == '\r' ? "\r\n" : "\n";
  const std::vector<TLine> lines = ParseLines(old);
  const TLookup found = Find(lines, section, key);

  if (found.Key >= 0) {
    // Keep the line's key, '=', spacing and line end; replace the value only.
    const TLine& line = lines[found.Key];
    return old.substr(0, line.ValueBegin) + value + old.substr(line.End);
  }
  const std::string entry = key + "=" + value + nl;
  if (found.Section >= 0) {
    const TLine& after = lines[found.LastKey];
    const bool unterminated = after.Next == after.End;
    return old.substr(0, after.Next) + (unterminated ? nl : "") + entry + old.substr(after.Next);
  }
  std::string result = old;
  const bool onlyBom = old == kBom;
  if (!result.empty() && result.back() != '\n' && !onlyBom) result += nl;
  return result + "[" + section + "]" + nl + entry;
}

}  // namespace

std::string FirstChars(std::string_view text, std::size_t maxChars) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < maxChars && pos < text.size(); ++n) {
    const std::size_t len = Utf8SequenceLength(text.substr(pos));
    pos += len == 0 ? 1 : len;
  }
  return std::string(text.substr(0, pos));
}

std::string ProfilePath(const std::string& fileName) {
  if (fileName.find('/') != std::string::npos) return fileName;
  std::string dir;
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && xdg[0] == '/') {
    dir = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home && home[0]) {
      dir = home;
    } else {
      struct passwd pw {};
      struct passwd* result = nullptr;
      std::vector<char> buf(16384);
      if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result &&
          result->pw_dir)
        dir = result->pw_dir;
    }
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    dir += "/.config";
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (dir != "/") dir += '/';
  return dir + fileName;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& def, std::size_t maxChars,
                                    const std::string& fileName) {
  std::string text;
  if (fileName.empty() || ReadFile(ProfilePath(fileName), text, nullptr) != TReadResult::Ok)
    return FirstChars(def, maxChars);
  const std::vector<TLine> lines = ParseLines(text);
  const TLookup found = Find(lines, Trim(section), Trim(key));
  if (found.Key < 0) return FirstChars(def, maxChars);
  std::string_view value = lines[found.Key].Value;
  value = value.substr(0, value.find('\0'));
  return FirstChars(value, maxChars);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName) {
  if (fileName.empty() || !ValidSection(section) || !ValidKey(key)) return false;
  const std::string path = ProfilePath(fileName);
  if (path.back() == '/') return false;
  if (!MakeDirs(DirName(path))) return false;

  const TFileLock lock(path + ".lock");
  if (!lock.Locked()) return false;

  // Write through a symbolic link (say, into a dotfiles folder) instead of
  // replacing the link with a plain file.
  std::string target = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) return false;
    target = resolved;
  }

  std::string old;
  mode_t mode = 0600;
  const TReadResult read = ReadFile(target, old, &mode);
  if (read == TReadResult::Failed) return false;

  const std::string next = NewContent(old, section, key, MendValue(value));
  if (read == TReadResult::Ok && next == old) return true;
  if (next.size() > kMaxProfileBytes) return false;
  return ReplaceFile(target, next, mode);
}

}  // namespace plat
