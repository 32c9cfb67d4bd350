// SPDX-License-Identifier: MIT
#pragma once
// Where a profile is: the links a writer may follow to it, the folders it
// makes on the way, and who owns what it makes.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/profile.h"

namespace plat::profile {

std::string DirName(const std::string& path);
// name in the folder dir.
std::string Join(const std::string& dir, const std::string& name);

// The folder a write acts in, reached from "/" one part at a time and held
// open, so that a folder on the way swapped for a link after it was checked
// is never written in. Each symbolic link met is checked before it is
// followed; missing parts are kept as they are written (Open makes them).
class TWritePath {
 public:
  explicit TWritePath(const std::string& path);
  ~TWritePath();  // removes the folders Open made, unless kept
  TWritePath(const TWritePath&) = delete;
  TWritePath& operator=(const TWritePath&) = delete;

  TWriteFault Fault() const { return fault_; }
  int Errno() const { return errno_; }
  // The file's path with the links followed, and its name in its folder.
  const std::string& Target() const { return target_; }
  const std::string& Base() const { return base_; }

  // Makes the missing folders (mode 0700, their parent's owner) and opens
  // the file's folder for reading, as DirFd.
  TWriteFault Open(int& error);
  int DirFd() const { return dirFd_; }
  // Whether Open made the file's folder.
  bool MadeFolder() const { return made_ < dirs_.size(); }
  void Keep() { made_ = dirs_.size(); }

 private:
  void Walk(const std::string& path);
  void Fail(TWriteFault fault, int error);
  void Push(int fd, std::string name);
  void Pop();
  TWriteFault fault_ = TWriteFault::None;
  int errno_ = 0;
  std::string target_, base_;
  // "/" and each folder below it down to the file's, opened one in the
  // other, with their names; then the names of the folders still to make.
  std::vector<int> dirs_;
  std::vector<std::string> names_;
  std::vector<std::string> missing_;
  std::size_t made_ = SIZE_MAX;  // dirs_ from here on were made by Open
  int dirFd_ = -1;
};

// Gives fd, a new entry in folder, the folder's owner and group when the
// writer does not own the folder; false when that cannot be done.
bool TakeFolderOwner(int fd, const struct stat& folder);

}  // namespace plat::profile
