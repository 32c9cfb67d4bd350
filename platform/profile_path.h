// SPDX-License-Identifier: MIT
#pragma once
// Where a profile is: the links a reader or writer may follow to it, the
// folders a write makes on the way, and who owns what it makes.

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/profile.h"

namespace plat::profile {

std::string DirName(const std::string& path);
// name in the folder dir.
std::string Join(const std::string& dir, const std::string& name);

// The folder a read or write acts in, reached from "/" one part at a time
// and held open, so that a folder on the way swapped for a link after it was
// checked is never read or written in. Each symbolic link met is checked before it is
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

  // Opens the file the walk reached for reading, as OpenPlainFile does;
  // -1 when it cannot be read or a folder on the way is missing (ENOENT).
  int OpenFile(struct stat& st, int& error) const;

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

// Opens base in the folder dirFd for reading, when it is a plain file of at
// most kMaxProfileBytes; else -1 (error 0 when it is something else). It is
// looked at through an O_PATH | O_NOFOLLOW descriptor first and opened only
// then, so a device, FIFO, socket or link in its place is never opened.
// st is the status of the file opened.
int OpenPlainFile(int dirFd, const std::string& base, struct stat& st, int& error);

// Gives fd, a new entry in folder, the folder's owner and group when the
// writer does not own the folder; false when that cannot be done.
bool TakeFolderOwner(int fd, const struct stat& folder);

}  // namespace plat::profile
