// SPDX-License-Identifier: MIT
#pragma once
// Replacing a profile atomically: a temporary file beside it that gets the
// old file's owner, mode and extended attributes, then the rename; and the
// removal of a temporary file that a killed writer left.

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/profile.h"
#include "platform/profile_lock.h"

namespace plat::profile {

// What a write replaces: the open folder, the file's name in it, and the
// current file (its status and an open descriptor), or none.
struct TReplaced {
  int DirFd = -1;
  const struct stat* Folder = nullptr;
  std::string Base;
  const struct stat* Existing = nullptr;
  int ExistingFd = -1;
};

// Under the lock: removes the temporary file that a writer killed before its
// rename noted in the lock, when it is a plain file of a writer of this file
// (the writer, root, the folder's owner or the file's). Nothing else is
// touched.
void ClearDeadWriter(const TReplaced& file, TWriteLock& lock);

// Writes data to a new file beside the old one and renames it over it. The
// new file gets the old one's owner, or in another user's folder that
// folder's owner, as soon as it is made; a new file gets mode 0600.
TWriteFault ReplaceFile(const TReplaced& file, std::string_view data, TWriteLock& lock, int& error);

}  // namespace plat::profile
