// SPDX-License-Identifier: MIT
// Reading and writing one key of a profile: the steps of profile.h in order.
#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "platform/profile_lock.h"
#include "platform/profile_path.h"
#include "platform/profile_replace.h"
#include "platform/profile_seams.h"
#include "platform/profile_text.h"

// The texts are translated by the caller; this marks them for the tools
// without bringing Qt into the settings code.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace plat {

namespace {

using namespace profile;

// An open file, closed when it goes.
struct TFd {
  int Fd = -1;
  TFd() = default;
  TFd(const TFd&) = delete;
  TFd& operator=(const TFd&) = delete;
  ~TFd() {
    if (Fd >= 0) ::close(Fd);
  }
};

// Reads fd in chunks and hands each line to finder, holding no more than the
// current line and one chunk. Returns the found value, cut to maxChars, or
// def; def as well when the file cannot be read or grows past the limit.
std::string FindInFile(int fd, TKeyFinder& finder, const std::string& def, std::size_t maxChars) {
  constexpr std::size_t kChunk = 16384;
  std::string buf;
  std::size_t start = 0;  // of the current line in buf
  std::size_t scan = 0;   // where to look for its end
  std::size_t total = 0;
  bool first = true;
  const auto take = [&](std::string_view line) {
    if (first && line.substr(0, kBom.size()) == kBom) line.remove_prefix(kBom.size());
    first = false;
    return finder.Take(line);
  };
  for (;;) {
    const std::size_t nl = buf.find('\n', scan);
    if (nl != std::string::npos) {
      std::string_view line(buf.data() + start, nl - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (take(line)) return FirstChars(finder.Value(), maxChars);
      if (finder.Done()) return FirstChars(def, maxChars);
      start = scan = nl + 1;
      continue;
    }
    buf.erase(0, start);
    start = 0;
    scan = buf.size();
    buf.resize(scan + kChunk);
    ssize_t n;
    do {
      n = ::read(fd, buf.data() + scan, kChunk);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return FirstChars(def, maxChars);
    buf.resize(scan + static_cast<std::size_t>(n));
    total += static_cast<std::size_t>(n);
    if (total > kMaxProfileBytes) return FirstChars(def, maxChars);
    if (n == 0) {
      // The last line, without a line end.
      if (!buf.empty() && take(buf)) return FirstChars(finder.Value(), maxChars);
      return FirstChars(def, maxChars);
    }
  }
}

// Reads a whole plain file of at most kMaxProfileBytes from fd, whose size
// was statSize when it was opened.
TWriteFault ReadWhole(int fd, off_t statSize, std::string& out, int& error) {
  out.clear();
  error = 0;
  if (static_cast<unsigned long long>(statSize) > kMaxProfileBytes) return TWriteFault::TooLarge;
  // Size the buffer by the file, but keep reading to the end: it may have
  // grown meanwhile. One byte past the limit is enough to refuse it.
  out.resize(static_cast<std::size_t>(statSize) + 1);
  std::size_t size = 0;
  for (;;) {
    if (size == out.size()) {
      if (size > kMaxProfileBytes) return TWriteFault::TooLarge;
      out.resize(std::min(size * 2, kMaxProfileBytes + 1));
    }
    const ssize_t n = ::read(fd, out.data() + size, out.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      out.clear();
      return TWriteFault::Unreadable;
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  out.resize(size);
  return TWriteFault::None;
}

// The text with every entry set.
std::string WithEntries(std::string text, const std::vector<TProfileEntry>& entries) {
  for (const TProfileEntry& entry : entries)
    text = NewContent(text, entry.Section, entry.Key, MendValue(entry.Value));
  return text;
}

// Whether the file the walk reached holds every entry already.
bool HoldsAlready(const TWritePath& where, const std::vector<TProfileEntry>& entries) {
  struct stat st {};
  int error = 0;
  TFd file;
  if ((file.Fd = where.OpenFile(st, error)) < 0) return false;
  std::string text;
  return ReadWhole(file.Fd, st.st_size, text, error) == TWriteFault::None &&
         WithEntries(text, entries) == text;
}

// Whether the file base in dirFd may be replaced: a plain file of one name
// that the writer may write, or none at all (exists is then false).
TWriteFault Inspect(int dirFd, const std::string& base, struct stat& st, bool& exists, int& error) {
  error = 0;
  exists = ::fstatat(dirFd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists) {
    error = errno == ENOENT ? 0 : errno;
    return error ? TWriteFault::Unreadable : TWriteFault::None;
  }
  if (!S_ISREG(st.st_mode)) return TWriteFault::NotPlainFile;
  // No name at all is a file another writer has just replaced; that write
  // is looked at again under the lock.
  if (st.st_nlink > 1) return TWriteFault::HardLinks;
  if (static_cast<unsigned long long>(st.st_size) > kMaxProfileBytes) return TWriteFault::TooLarge;
  if (::faccessat(dirFd, base.c_str(), W_OK, AT_EACCESS) != 0) {
    error = errno;
    return TWriteFault::ReadOnly;
  }
  return TWriteFault::None;
}

}  // namespace

const char* WriteFaultText(TWriteFault fault) {
  switch (fault) {
    case TWriteFault::None:
      return "";
    case TWriteFault::BadName:
      return QT_TRANSLATE_NOOP("TWriteResult", "the section or key name cannot be stored");
    case TWriteFault::NoFolder:
      return QT_TRANSLATE_NOOP("TWriteResult", "there is no folder to keep it in");
    case TWriteFault::UnsafeLink:
      return QT_TRANSLATE_NOOP("TWriteResult",
                               "a symbolic link on its path belongs to another user");
    case TWriteFault::BrokenPath:
      return QT_TRANSLATE_NOOP("TWriteResult", "its path cannot be followed");
    case TWriteFault::ForeignFolder:
      return QT_TRANSLATE_NOOP("TWriteResult", "its folder belongs to another user");
    case TWriteFault::MakeFolder:
      return QT_TRANSLATE_NOOP("TWriteResult", "its folder cannot be made");
    case TWriteFault::OpenFolder:
      return QT_TRANSLATE_NOOP("TWriteResult", "its folder cannot be opened");
    case TWriteFault::ReadOnlyFolder:
      return QT_TRANSLATE_NOOP("TWriteResult", "its folder may not be written");
    case TWriteFault::Busy:
      return QT_TRANSLATE_NOOP("TWriteResult", "another program is writing it");
    case TWriteFault::BadLock:
      return QT_TRANSLATE_NOOP("TWriteResult", "its lock file cannot be used");
    case TWriteFault::NoteFailed:
      return QT_TRANSLATE_NOOP("TWriteResult",
                               "the name of its temporary file cannot be noted in its lock file");
    case TWriteFault::NotPlainFile:
      return QT_TRANSLATE_NOOP("TWriteResult", "it is not a plain file");
    case TWriteFault::HardLinks:
      return QT_TRANSLATE_NOOP("TWriteResult", "it has more than one hard link");
    case TWriteFault::ReadOnly:
      return QT_TRANSLATE_NOOP("TWriteResult", "it may not be written");
    case TWriteFault::Unreadable:
      return QT_TRANSLATE_NOOP("TWriteResult", "it cannot be read");
    case TWriteFault::TooLarge:
      return QT_TRANSLATE_NOOP("TWriteResult", "it is larger than 1 MiB");
    case TWriteFault::KeepOwner:
      return QT_TRANSLATE_NOOP("TWriteResult", "its owner, group or mode cannot be kept");
    case TWriteFault::KeepAttributes:
      return QT_TRANSLATE_NOOP("TWriteResult", "its extended attributes cannot be kept");
    case TWriteFault::WriteFailed:
      return QT_TRANSLATE_NOOP("TWriteResult", "the new file cannot be written");
  }
  return "";
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& def, std::size_t maxChars,
                                    const std::string& fileName) {
  const std::string path = ProfilePath(fileName);
  if (path.empty() || path.back() == '/') return FirstChars(def, maxChars);
  // The way a write goes, so a file past PATH_MAX reads back too.
  const TWritePath where(path);
  struct stat st {};
  int error = 0;
  TFd file;
  if ((file.Fd = where.OpenFile(st, error)) < 0) return FirstChars(def, maxChars);
  TKeyFinder finder(Trim(section), Trim(key));
  return FindInFile(file.Fd, finder, def, maxChars);
}

std::string ProfileLockPath(const std::string& fileName) {
  const std::string path = ProfilePath(fileName);
  if (path.empty() || path.back() == '/') return "";
  const TWritePath where(path);
  if (where.Fault() != TWriteFault::None) return "";
  return Join(DirName(where.Target()), LockName(where.Base()));
}

TWriteResult WritePrivateProfileString(const std::string& section, const std::string& key,
                                       const std::string& value, const std::string& fileName) {
  return WritePrivateProfileStrings({{section, key, value}}, fileName);
}

TWriteResult WritePrivateProfileStrings(const std::vector<TProfileEntry>& entries,
                                        const std::string& fileName) {
  TWriteResult result;
  result.Path = ProfilePath(fileName);
  const auto fail = [&result](TWriteFault fault, int error = 0) {
    result.Fault = fault;
    result.Errno = error;
    return result;
  };
  for (const TProfileEntry& entry : entries)
    if (!ValidSection(entry.Section) || !ValidKey(entry.Key)) return fail(TWriteFault::BadName);
  if (result.Path.empty() || result.Path.back() == '/') return fail(TWriteFault::NoFolder);
  if (entries.empty()) return result;

  // Write through a symbolic link (say, into a dotfiles folder) instead of
  // replacing the link with a plain file, where the link may be followed.
  // Everything below acts in the folder the walk opened, never by its name.
  TWritePath where(result.Path);
  if (where.Fault() != TWriteFault::None) return fail(where.Fault(), where.Errno());
  result.Path = where.Target();
  // Nothing to change needs no lock either: a close that changed nothing is
  // fine in a folder it may not write.
  if (HoldsAlready(where, entries)) return result;
  TReplaced file;
  file.Base = where.Base();

  int error = 0;
  if (const TWriteFault f = where.Open(error); f != TWriteFault::None) return fail(f, error);
  const int dirFd = where.DirFd();
  struct stat folder {};
  if (::fstat(dirFd, &folder) != 0) return fail(TWriteFault::OpenFolder, errno);
  file.DirFd = dirFd;
  file.Folder = &folder;

  // What would be refused under the lock is refused before it too, so such a
  // write does not leave a new lock file in the folder.
  struct stat st {};
  bool exists = false;
  if (const TWriteFault f = Inspect(dirFd, file.Base, st, exists, error); f != TWriteFault::None)
    return fail(f, error);
  const bool needsOwner = ::geteuid() != 0 && (exists ? st.st_uid : folder.st_uid) != ::geteuid();
  if (needsOwner) return fail(exists ? TWriteFault::KeepOwner : TWriteFault::ForeignFolder);
  if (::faccessat(dirFd, ".", W_OK | X_OK, AT_EACCESS) != 0)
    return fail(TWriteFault::ReadOnlyFolder, errno);

  TWriteLock lock(dirFd, folder, file.Base);
  if (!lock.Locked()) return fail(lock.Fault(), lock.Errno());
  // A lock file made in a folder made for this write goes with the folder.
  struct TDiscard {
    TWriteLock& Lock;
    bool Armed;
    ~TDiscard() {
      if (Armed) Lock.Discard();
    }
  } discard{lock, where.MadeFolder()};

  // Under the lock, once more: a link or anything else that came meanwhile
  // is refused.
  if (const TWriteFault f = Inspect(dirFd, file.Base, st, exists, error); f != TWriteFault::None)
    return fail(f, error);
  if (exists) file.Existing = &st;
  ClearDeadWriter(file, lock);
  std::string old;
  TFd existing;
  if (exists) {
    // Read as a read opens it: looked at before it is opened.
    struct stat opened {};
    existing.Fd = OpenPlainFile(dirFd, file.Base, opened, error);
    if (existing.Fd < 0) return fail(TWriteFault::Unreadable, error);
    if (opened.st_dev != st.st_dev || opened.st_ino != st.st_ino)
      return fail(TWriteFault::Unreadable);
    if (const TWriteFault f = ReadWhole(existing.Fd, opened.st_size, old, error);
        f != TWriteFault::None)
      return fail(f, error);
    file.ExistingFd = existing.Fd;
  }

  const std::string next = WithEntries(old, entries);
  if (exists && next == old) return result;
  if (next.size() > kMaxProfileBytes) return fail(TWriteFault::TooLarge);
  if (const TWriteFault f = ReplaceFile(file, next, lock, error); f != TWriteFault::None)
    return fail(f, error);
  discard.Armed = false;
  where.Keep();
  return result;
}

}  // namespace plat
