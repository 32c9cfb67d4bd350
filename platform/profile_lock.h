// SPDX-License-Identifier: MIT
#pragma once
// The lock that writers of one profile take: a file beside it that only the
// folder's owner may open, and that notes the writer's temporary file.

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/profile.h"

namespace plat::profile {

// ".<base>.lock", the lock of the file base.
std::string LockName(std::string_view base);

class TWriteLock {
 public:
  // Takes the lock of base in the open folder dirFd (status folder).
  TWriteLock(int dirFd, const struct stat& folder, const std::string& base);
  ~TWriteLock();  // closing releases the lock
  TWriteLock(const TWriteLock&) = delete;
  TWriteLock& operator=(const TWriteLock&) = delete;

  bool Locked() const { return fd_ >= 0; }
  TWriteFault Fault() const { return fault_; }
  int Errno() const { return errno_; }

  // The temporary file named by a writer that died holding the lock.
  std::string Noted() const;
  // Names the temporary file about to be made ("" once it is gone or renamed).
  bool Note(std::string_view name);
  // Removes the lock file again when this writer made it (its folder was new
  // and the write failed); it is released then too.
  void Discard();

 private:
  TWriteFault Open(const struct stat& folder, int& error);
  void Refuse(TWriteFault fault, int error);
  int dirFd_;
  std::string name_;
  int fd_ = -1;
  bool created_ = false;
  TWriteFault fault_ = TWriteFault::None;
  int errno_ = 0;
};

}  // namespace plat::profile
