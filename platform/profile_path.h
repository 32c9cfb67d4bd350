// SPDX-License-Identifier: MIT
#pragma once
// Where a profile is: the links a writer may follow to it, the folders it
// makes on the way, and who owns what it makes.

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/profile.h"

namespace plat::profile {

std::string DirName(const std::string& path);
std::string BaseName(const std::string& path);

// A path with its symbolic links followed, or why a writer may not follow
// them. Missing parts are kept as they are written (the write makes them).
struct TResolved {
  TWriteFault Fault = TWriteFault::None;
  int Errno = 0;
  std::string Target;
};
TResolved ResolveForWrite(const std::string& path);

// Gives fd, a new entry in folder, the folder's owner and group when the
// writer does not own the folder; false when that cannot be done.
bool TakeFolderOwner(int fd, const struct stat& folder);

// The folders a write made, removed again unless the write went through.
class TMadeDirs {
 public:
  TMadeDirs() = default;
  TMadeDirs(const TMadeDirs&) = delete;
  TMadeDirs& operator=(const TMadeDirs&) = delete;
  ~TMadeDirs();
  // mkdir -p: new folders get mode 0700 and their parent's owner.
  TWriteFault Make(const std::string& dir, int& error);
  // Whether dir itself was made by Make.
  bool Made(const std::string& dir) const;
  void Keep() { keep_ = true; }

 private:
  std::vector<std::string> made_;
  bool keep_ = false;
};

// An open folder, closed when it goes.
struct TDirFd {
  explicit TDirFd(const std::string& dir);
  ~TDirFd();
  TDirFd(const TDirFd&) = delete;
  TDirFd& operator=(const TDirFd&) = delete;
  int Fd;
};

}  // namespace plat::profile
