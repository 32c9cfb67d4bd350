// SPDX-License-Identifier: MIT
// The writers' lock of a profile, kept in a file beside it.
#include "platform/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>

#include "platform/profile_path.h"

namespace plat::profile {

namespace {

constexpr std::chrono::milliseconds kLockPatience{2000};

// Takes an exclusive flock() on fd, giving up at deadline. Polling often
// keeps a waiter from starving while another writer writes in a loop.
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

constexpr int kLockFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

}  // namespace

std::string LockName(std::string_view base) {
  return "." + std::string(base) + ".lock";
}

TWriteLock::TWriteLock(int dirFd, const struct stat& folder, const std::string& base)
    : dirFd_(dirFd), name_(LockName(base)) {
  // A run of writes (the names of a setup) waits once for a held lock, not
  // once each: for a while after a wait gave up, a write tries only once.
  const std::string key =
      std::to_string(folder.st_dev) + ":" + std::to_string(folder.st_ino) + "/" + base;
  const auto now = std::chrono::steady_clock::now();
  const bool hurry = gGaveUp.Key == key && now < gGaveUp.Until;
  const auto deadline = hurry ? now : now + kLockPatience;

  int error = 0;
  if (const TWriteFault fault = Open(folder, error); fault != TWriteFault::None) {
    Refuse(fault, error);
  } else if (!LockWithin(fd_, deadline)) {
    created_ = false;  // another writer may hold it by now
    error = errno == EWOULDBLOCK || errno == EINTR ? 0 : errno;
    Refuse(error ? TWriteFault::BadLock : TWriteFault::Busy, error);
    if (!hurry && !error) gGaveUp = {key, std::chrono::steady_clock::now() + kLockPatience};
  }
}

TWriteFault TWriteLock::Open(const struct stat& folder, int& error) {
  // Never through a link, and never anything but a plain file with one name.
  fd_ = ::openat(dirFd_, name_.c_str(), kLockFlags | O_CREAT | O_EXCL, 0600);
  created_ = fd_ >= 0;
  if (!created_ && errno != EEXIST) {
    error = errno;
    return error == EACCES || error == EPERM || error == EROFS ? TWriteFault::ReadOnlyFolder
                                                               : TWriteFault::BadLock;
  }
  if (!created_) fd_ = ::openat(dirFd_, name_.c_str(), kLockFlags);
  struct stat st {};
  error = errno;
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return TWriteFault::BadLock;
  error = 0;
  if (!S_ISREG(st.st_mode) || st.st_nlink != 1) return TWriteFault::BadLock;
  // Only the folder's owner (and root) may open it, so nobody else can hold
  // it. One this writer made in another user's folder is handed over; one of
  // anybody else is not used.
  if (st.st_uid != folder.st_uid) {
    if (st.st_uid != ::geteuid()) return TWriteFault::BadLock;
    if (!TakeFolderOwner(fd_, folder)) {
      error = errno;
      return TWriteFault::ForeignFolder;
    }
  }
  if ((st.st_mode & 07777) != 0600 && ::fchmod(fd_, 0600) != 0) {
    error = errno;
    return TWriteFault::BadLock;
  }
  return TWriteFault::None;
}

TWriteLock::~TWriteLock() {
  if (fd_ >= 0) ::close(fd_);
}

void TWriteLock::Refuse(TWriteFault fault, int error) {
  fault_ = fault;
  errno_ = error;
  if (fd_ >= 0 && created_) ::unlinkat(dirFd_, name_.c_str(), 0);
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string TWriteLock::Noted() const {
  char buf[NAME_MAX + 1];
  const ssize_t n = ::pread(fd_, buf, sizeof buf, 0);
  return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

bool TWriteLock::Note(std::string_view name) {
  if (!name.empty() &&
      ::pwrite(fd_, name.data(), name.size(), 0) != static_cast<ssize_t>(name.size()))
    return false;
  return ::ftruncate(fd_, static_cast<off_t>(name.size())) == 0;
}

void TWriteLock::Discard() {
  if (fd_ < 0 || !created_) return;
  ::unlinkat(dirFd_, name_.c_str(), 0);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace plat::profile
