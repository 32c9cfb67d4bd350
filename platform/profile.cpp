// SPDX-License-Identifier: MIT
#include "platform/profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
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

// Reads a whole regular file of at most kMaxProfileBytes from fd.
TReadResult ReadFd(int fd, std::string& out) {
  out.clear();
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<unsigned long long>(st.st_size) > kMaxProfileBytes)
    return TReadResult::Failed;
  // Size the buffer by the file, but keep reading to the end: it may have
  // grown meanwhile. One byte past the limit is enough to refuse it.
  out.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t size = 0;
  TReadResult result = TReadResult::Ok;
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
  return result;
}

TReadResult ReadFile(const std::string& path, std::string& out) {
  out.clear();
  // O_NONBLOCK so a FIFO in place of the file cannot hang us.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? TReadResult::Missing : TReadResult::Failed;
  const TReadResult result = ReadFd(fd, out);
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

std::string BaseName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// The folders a write made, removed again when the write is refused.
class TMadeDirs {
 public:
  TMadeDirs() = default;
  TMadeDirs(const TMadeDirs&) = delete;
  TMadeDirs& operator=(const TMadeDirs&) = delete;
  ~TMadeDirs() {
    if (keep_) return;
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) ::rmdir(it->c_str());
  }
  // mkdir -p; new folders get mode 0700.
  bool Make(const std::string& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
    if (dir.size() >= PATH_MAX) return false;
    for (std::size_t pos = dir.find('/', 1);; pos = dir.find('/', pos + 1)) {
      const std::string prefix = dir.substr(0, pos);
      if (::mkdir(prefix.c_str(), 0700) == 0)
        made_.push_back(prefix);
      else if (errno != EEXIST)
        return false;
      if (pos == std::string::npos) break;
    }
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }
  void Keep() { keep_ = true; }

 private:
  std::vector<std::string> made_;
  bool keep_ = false;
};

// The file a write changes: a symbolic link is followed to its target. A
// missing file is fine (it is made); anything that cannot be looked at is not.
bool RealTarget(const std::string& path, std::string& target) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return false;
    target = path;
    return true;
  }
  if (!S_ISLNK(st.st_mode)) {
    target = path;
    return true;
  }
  // A dangling link fails here rather than being replaced by a plain file.
  char resolved[PATH_MAX];
  if (!::realpath(path.c_str(), resolved)) return false;
  target = resolved;
  return true;
}

std::uint64_t Fnv1a(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// The lock of the file base in the folder (dev, ino): in $XDG_RUNTIME_DIR when
// that is an absolute folder of ours that nobody else may enter, else "".
std::string RuntimeLockPath(const struct stat& folder, std::string_view base) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || runtime[0] != '/') return "";
  struct stat st {};
  if (::stat(runtime, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
      (st.st_mode & 077) != 0)
    return "";
  std::string name(base.substr(0, 64));
  char key[80];
  std::snprintf(
      key, sizeof key, "-%llx-%llx-%016llx.lock", static_cast<unsigned long long>(folder.st_dev),
      static_cast<unsigned long long>(folder.st_ino), static_cast<unsigned long long>(Fnv1a(base)));
  std::string dir = runtime;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir + "/" + name + key;
}

constexpr std::chrono::milliseconds kLockPatience{2000};

// Takes an exclusive flock() on fd, giving up after kLockPatience. Polling
// often keeps a waiter from starving while another writer writes in a loop.
bool LockWithin(int fd, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    const timespec nap{0, 200 * 1000};
    ::nanosleep(&nap, nullptr);
  }
}

// The last lock a write gave up waiting for, and until when later writes to
// it do not wait again.
struct TGaveUp {
  std::string Key;
  std::chrono::steady_clock::time_point Until;
};
TGaveUp gGaveUp;

// Serializes the writers of one real file, whatever path they reach it by.
// The lock lives outside the settings folder, so a write leaves nothing there
// but the file: in $XDG_RUNTIME_DIR when usable, where it also notes the
// temporary file of the writer holding it; otherwise the folder itself is
// locked, and nothing is noted.
class TWriteLock {
 public:
  TWriteLock(int dirFd, const struct stat& folder, std::string_view base) {
    const std::string path = RuntimeLockPath(folder, base);
    // A run of writes (the names of a setup) waits once for a held lock, not
    // once each: for a while after a wait gave up, a write tries only once.
    const std::string key = path.empty()
                                ? std::to_string(folder.st_dev) + ":" +
                                      std::to_string(folder.st_ino) + "/" + std::string(base)
                                : path;
    const auto now = std::chrono::steady_clock::now();
    const bool hurry = gGaveUp.Key == key && now < gGaveUp.Until;
    const auto deadline = hurry ? now : now + kLockPatience;
    if (path.empty()) {
      fd_ = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } else {
      // Never through a link, and only a plain file of ours.
      fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                   0600);
      struct stat st {};
      if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
                       st.st_nlink != 1))
        Close();
      notes_ = true;
    }
    if (fd_ >= 0 && !LockWithin(fd_, deadline)) {
      Close();
      if (!hurry) gGaveUp = {key, std::chrono::steady_clock::now() + kLockPatience};
    }
  }
  ~TWriteLock() { Close(); }  // closing releases the lock
  TWriteLock(const TWriteLock&) = delete;
  TWriteLock& operator=(const TWriteLock&) = delete;

  bool Locked() const { return fd_ >= 0; }

  // The temporary file named by a writer that died holding the lock.
  std::string Noted() const {
    if (!notes_) return "";
    char buf[NAME_MAX + 1];
    const ssize_t n = ::pread(fd_, buf, sizeof buf, 0);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
  }
  // Names the temporary file about to be made ("" once it is gone or renamed).
  bool Note(std::string_view name) {
    if (!notes_) return true;
    if (!name.empty() &&
        ::pwrite(fd_, name.data(), name.size(), 0) != static_cast<ssize_t>(name.size()))
      return false;
    return ::ftruncate(fd_, static_cast<off_t>(name.size())) == 0;
  }

 private:
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  int fd_ = -1;
  bool notes_ = false;
};

constexpr std::string_view kTempTag = ".tmp";
constexpr std::size_t kTempRandom = 6;

bool IsTempName(std::string_view name, std::string_view base) {
  const std::size_t head = 1 + base.size() + kTempTag.size();
  if (name.size() != head + kTempRandom || name[0] != '.' || name.substr(1, base.size()) != base ||
      name.substr(1 + base.size(), kTempTag.size()) != kTempTag)
    return false;
  for (char c : name.substr(head))
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

std::string RandomTempName(std::string_view base) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kTempRandom] = {};
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // Unique enough with O_EXCL retries behind it.
    static std::uint64_t counter = 0;
    std::uint64_t mix =
        Fnv1a(std::to_string(::getpid()) + "/" + std::to_string(++counter) + "/" +
              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(mix >>= 8);
  }
  std::string name = "." + std::string(base) + std::string(kTempTag);
  for (unsigned char b : bytes) name += kAlphabet[b % (sizeof kAlphabet - 1)];
  return name;
}

// Under the lock: removes the temporary file of a writer that died before its
// rename, which it noted in the lock, and the empty "<file>.lock" that earlier
// versions kept beside the file. Nothing else is touched.
void ClearDeadWriters(int dirFd, const std::string& base, TWriteLock& lock) {
  const std::string noted = lock.Noted();
  struct stat st {};
  if (IsTempName(noted, base) && ::fstatat(dirFd, noted.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
    ::unlinkat(dirFd, noted.c_str(), 0);
  if (!noted.empty()) lock.Note("");
  const std::string old = base + ".lock";
  if (::fstatat(dirFd, old.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
      st.st_size == 0 && st.st_nlink == 1 && st.st_uid == ::geteuid())
    ::unlinkat(dirFd, old.c_str(), 0);
}

// Writes data to a new file beside base (in dirFd) and renames it over base.
// existing is the current file's status, or null when there is none: its
// owner, group and mode go to the new file, or the write is refused.
bool ReplaceFile(int dirFd, const std::string& base, std::string_view data,
                 const struct stat* existing, TWriteLock& lock) {
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = RandomTempName(base);
    if (!lock.Note(temp)) return false;
    fd = ::openat(dirFd, temp.c_str(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    lock.Note("");
    return false;
  }
  bool ok = true;
  if (existing) {
    struct stat st {};
    ok = ::fstat(fd, &st) == 0;
    if (ok && (st.st_uid != existing->st_uid || st.st_gid != existing->st_gid))
      ok = ::fchown(fd, existing->st_uid, existing->st_gid) == 0;
  }
  const mode_t mode = existing ? existing->st_mode & 07777 : 0600;
  ok = ok && ::fchmod(fd, mode) == 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::renameat(dirFd, temp.c_str(), dirFd, base.c_str()) == 0;
  if (!ok) ::unlinkat(dirFd, temp.c_str(), 0);
  lock.Note("");
  if (!ok) return false;
  // Make the rename itself durable; the new file is in place either way.
  ::fsync(dirFd);
  return true;
}

// An open folder, closed when it goes.
struct TDirFd {
  explicit TDirFd(const std::string& dir)
      : Fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~TDirFd() {
    if (Fd >= 0) ::close(Fd);
  }
  TDirFd(const TDirFd&) = delete;
  TDirFd& operator=(const TDirFd&) = delete;
  int Fd;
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
    if (home && home[0] == '/') {
      dir = home;
    } else {
      struct passwd pw {};
      struct passwd* result = nullptr;
      std::vector<char> buf(16384);
      if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &result) == 0 && result &&
          result->pw_dir && result->pw_dir[0] == '/')
        dir = result->pw_dir;
    }
    if (dir.empty()) return "";  // no home to keep it in
    while (!dir.empty() && dir.back() == '/') dir.pop_back();
    dir += "/.config";
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (dir != "/") dir += '/';
  return dir + fileName;
}

bool IsBlankValue(std::string_view value) {
  return MendValue(value).empty();
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& def, std::size_t maxChars,
                                    const std::string& fileName) {
  std::string text;
  const std::string path = fileName.empty() ? "" : ProfilePath(fileName);
  if (path.empty() || ReadFile(path, text) != TReadResult::Ok) return FirstChars(def, maxChars);
  const std::vector<TLine> lines = ParseLines(text);
  const TLookup found = Find(lines, Trim(section), Trim(key));
  if (found.Key < 0) return FirstChars(def, maxChars);
  std::string_view value = lines[found.Key].Value;
  value = value.substr(0, value.find('\0'));
  return FirstChars(value, maxChars);
}

std::string ProfileLockPath(const std::string& fileName) {
  const std::string path = fileName.empty() ? "" : ProfilePath(fileName);
  std::string target;
  if (path.empty() || path.back() == '/' || !RealTarget(path, target)) return "";
  struct stat folder {};
  if (::stat(DirName(target).c_str(), &folder) != 0) return "";
  return RuntimeLockPath(folder, BaseName(target));
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& fileName) {
  if (fileName.empty() || !ValidSection(section) || !ValidKey(key)) return false;
  const std::string path = ProfilePath(fileName);
  if (path.empty() || path.back() == '/') return false;

  // Write through a symbolic link (say, into a dotfiles folder) instead of
  // replacing the link with a plain file.
  std::string target;
  if (!RealTarget(path, target)) return false;
  const std::string base = BaseName(target);
  TMadeDirs made;
  if (!made.Make(DirName(target))) return false;
  const TDirFd dir(DirName(target));
  struct stat folder {};
  if (dir.Fd < 0 || ::fstat(dir.Fd, &folder) != 0) return false;

  TWriteLock lock(dir.Fd, folder, base);
  if (!lock.Locked()) return false;
  ClearDeadWriters(dir.Fd, base, lock);

  // Only a plain file of one name that we may write is replaced; the new file
  // keeps its owner, group and mode. A link that came meanwhile is refused.
  struct stat st {};
  const bool exists = ::fstatat(dir.Fd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) return false;
  std::string old;
  if (exists) {
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return false;
    if (::faccessat(dir.Fd, base.c_str(), W_OK, AT_EACCESS) != 0) return false;
    const int fd =
        ::openat(dir.Fd, base.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened {};
    const bool same =
        ::fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino;
    const TReadResult read = same ? ReadFd(fd, old) : TReadResult::Failed;
    ::close(fd);
    if (read != TReadResult::Ok) return false;
  }

  const std::string next = NewContent(old, section, key, MendValue(value));
  if (exists && next == old) return true;
  if (next.size() > kMaxProfileBytes) return false;
  if (!ReplaceFile(dir.Fd, base, next, exists ? &st : nullptr, lock)) return false;
  made.Keep();
  return true;
}

}  // namespace plat
