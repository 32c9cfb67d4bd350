// SPDX-License-Identifier: MIT
// The atomic rewrite of a profile through a temporary file beside it.
#include "platform/profile_replace.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/profile_path.h"

namespace plat::profile {

namespace {

// Rewrites a profile by filling a temporary file in the same folder and renaming it over the old
// one, so a reader opens either the old text or the new. The temporary name goes into the write
// lock before the file exists and is cleared after the rename or removal. A writer killed in
// between thus leaves a name that ClearDeadWriter can look up and remove. Both entry points act
// relative to the open folder descriptor in TReplaced and expect the caller to hold the lock.
constexpr std::string_view kTempTag = ".tmp";
constexpr std::size_t kTempRandom = 6;

// Accepts what RandomTempName builds: for base "a.ini", a dot, "a.ini", ".tmp" and six letters or
// digits, 1 + 5 + 4 + 6 = 16 characters. The length is compared first, which keeps name[0] and the
// substr offsets in range, so an empty name is simply refused.
bool IsTempName(std::string_view name, std::string_view base) {
  const std::size_t head = 1 + base.size() + kTempTag.size();
  if (name.size() != head + kTempRandom || name[0] != '.' || name.substr(1, base.size()) != base ||
      name.substr(1 + base.size(), kTempTag.size()) != kTempTag)
    return false;
  for (char c : name.substr(head))
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  return true;
}

std::uint64_t Fnv1a(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

std::string RandomTempName(std::string_view base) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[kTempRandom] = {};
  // GRND_NONBLOCK makes the call fail instead of stalling the write while the system's random pool
  // is not ready; a short result takes the fallback too.
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    // Unique enough with O_EXCL retries behind it.
    static std::uint64_t counter = 0;
    std::uint64_t mix =
        Fnv1a(std::to_string(::getpid()) + "/" + std::to_string(++counter) + "/" +
              std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Shifts before it takes a byte, so the six bytes are bits 8 to 55 of the hash.
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(mix >>= 8);
  }
  std::string name = "." + std::string(base) + std::string(kTempTag);
  // sizeof counts the closing NUL, hence the - 1: 62 characters, where byte 61 gives '9' and byte
  // 62 wraps to 'A'.
  for (unsigned char b : bytes) name += kAlphabet[b % (sizeof kAlphabet - 1)];
  return name;
}

// write may take only part of the data, so the view shrinks by what was taken until it is empty.
// Empty data succeeds without a call.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The names of fd's extended attributes; false when they cannot be listed.
// A file system without them has none.
bool AttributeNames(int fd, std::vector<std::string>& names) {
  names.clear();
  std::vector<char> list;
  // The list can change between asking its size and reading it, so a list that outgrew the buffer
  // is measured again, up to four times.
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP;
    list.resize(static_cast<std::size_t>(size));
    const ssize_t got = size == 0 ? 0 : ::flistxattr(fd, list.data(), list.size());
    if (got < 0 && errno == ERANGE) continue;  // grew meanwhile
    if (got < 0) return false;
    // The names lie end to end, each closed by a NUL: after "user.a" at 0 the next begins at 7.
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
      const std::string name(list.data() + at);
      at += name.size() + 1;
      if (!name.empty()) names.push_back(name);
    }
    return true;
  }
  errno = ERANGE;
  return false;
}

// The value of one attribute; false when it cannot be read.
bool AttributeValue(int fd, const std::string& name, std::string& value) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = size == 0 ? 0 : ::fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (got < 0 && errno == ERANGE) continue;
    if (got < 0) return false;
    // The value may have shrunk since it was measured; without the cut, stale trailing bytes would
    // be compared and copied.
    value.resize(static_cast<std::size_t>(got));
    return true;
  }
  errno = ERANGE;
  return false;
}

// Gives to the extended attributes of from, ACLs and security labels among
// them: what differs is set, what from lacks is removed (except the labels
// the system gives every new file). False when one cannot be kept.
bool CopyAttributes(int from, int to) {
  std::vector<std::string> want, have;
  if (!AttributeNames(from, want) || !AttributeNames(to, have)) return false;
  for (const std::string& name : want) {
    std::string value, current;
    if (!AttributeValue(from, name, value)) return false;
    // An equal value is not set again, so an attribute this process may not set does no harm if it
    // already matches. One that cannot be read back counts as different.
    const bool same = std::find(have.begin(), have.end(), name) != have.end() &&
                      AttributeValue(to, name, current) && current == value;
    if (!same && ::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  for (const std::string& name : have)
    if (std::find(want.begin(), want.end(), name) == want.end() &&
        name.rfind("security.", 0) != 0 && ::fremovexattr(to, name.c_str()) != 0)
      return false;
  return true;
}

}  // namespace

void ClearDeadWriter(const TReplaced& file, TWriteLock& lock) {
  const std::string noted = lock.Noted();
  struct stat st {};
  if (IsTempName(noted, file.Base) &&
      ::fstatat(file.DirFd, noted.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
      (st.st_uid == ::geteuid() || st.st_uid == 0 || st.st_uid == file.Folder->st_uid ||
       (file.Existing && st.st_uid == file.Existing->st_uid)))
    ::unlinkat(file.DirFd, noted.c_str(), 0);
  if (!noted.empty()) lock.Note("");
}

TWriteFault ReplaceFile(const TReplaced& file, std::string_view data, TWriteLock& lock,
                        int& error) {
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = RandomTempName(file.Base);
    if (!lock.Note(temp)) {
      error = errno;
      return TWriteFault::NoteFailed;
    }
    fd = ::openat(file.DirFd, temp.c_str(),
                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = errno;
    lock.Note("");
    return TWriteFault::WriteFailed;
  }
  // The owner first, so that a writer killed from here on leaves a file the
  // next writer of this file may remove; then the data, then mode and
  // attributes, since a write drops file capabilities and the set-id bits.
  TWriteFault fault = TWriteFault::None;
  const struct stat* existing = file.Existing;
  const auto step = [&](bool ok, TWriteFault onFailure) {
    if (fault == TWriteFault::None && !ok) {
      fault = onFailure;
      error = errno;
    }
  };
  if (existing) {
    struct stat st {};
    step(::fstat(fd, &st) == 0, TWriteFault::KeepOwner);
    if (fault == TWriteFault::None &&
        (st.st_uid != existing->st_uid || st.st_gid != existing->st_gid))
      step(::fchown(fd, existing->st_uid, existing->st_gid) == 0, TWriteFault::KeepOwner);
  } else {
    step(TakeFolderOwner(fd, *file.Folder), TWriteFault::ForeignFolder);
  }
  if (fault == TWriteFault::None) step(WriteAll(fd, data), TWriteFault::WriteFailed);
  if (fault == TWriteFault::None)
    step(::fchmod(fd, existing ? existing->st_mode & 07777 : 0600) == 0, TWriteFault::KeepOwner);
  if (fault == TWriteFault::None && existing)
    step(CopyAttributes(file.ExistingFd, fd), TWriteFault::KeepAttributes);
  if (fault == TWriteFault::None) step(::fsync(fd) == 0, TWriteFault::WriteFailed);
  const bool closed = ::close(fd) == 0;
  if (fault == TWriteFault::None) step(closed, TWriteFault::WriteFailed);
  if (fault == TWriteFault::None)
    step(::renameat(file.DirFd, temp.c_str(), file.DirFd, file.Base.c_str()) == 0,
         TWriteFault::WriteFailed);
  if (fault != TWriteFault::None) ::unlinkat(file.DirFd, temp.c_str(), 0);
  lock.Note("");
  if (fault != TWriteFault::None) return fault;
  // Make the rename itself durable; the new file is in place either way.
  ::fsync(file.DirFd);
  error = 0;
  return TWriteFault::None;
}

}  // namespace plat::profile
