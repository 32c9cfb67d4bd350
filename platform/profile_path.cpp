// SPDX-License-Identifier: MIT
// Where a profile is, which links lead to it, and the folders made for it.
#include "platform/profile_path.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace plat {

namespace profile {

namespace {

// The parts of a path between its slashes, last first.
std::vector<std::string> PartsLastFirst(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t end = path.size();
  while (end > 0) {
    const std::size_t slash = path.rfind('/', end - 1);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    if (end > begin) parts.push_back(path.substr(begin, end - begin));
    if (slash == std::string::npos) break;
    end = slash;
  }
  return parts;
}

// Whether a writer may follow the link (status link) in folder to target:
// the kernel's rule for sticky folders (fs.protected_symlinks), and the
// target must be the folder owner's too. Root's links are trusted by all,
// as root could change the file anyway.
bool MayFollow(const struct stat& link, const struct stat& folder, const struct stat& target) {
  return link.st_uid == ::geteuid() || link.st_uid == 0 ||
         (link.st_uid == folder.st_uid && target.st_uid == link.st_uid);
}

}  // namespace

std::string Join(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

std::string DirName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

TWritePath::TWritePath(const std::string& path) {
  Walk(path);
}

void TWritePath::Walk(const std::string& path) {
  std::string full = path;
  if (path.empty() || path[0] != '/') {
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return Fail(TWriteFault::BrokenPath, errno);
    full = std::string(cwd) + "/" + path;
  }
  const int root = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) return Fail(TWriteFault::BrokenPath, errno);
  Push(root, "");
  std::vector<std::string> todo = PartsLastFirst(full);
  int links = 0;
  while (!todo.empty()) {
    std::string name = std::move(todo.back());
    todo.pop_back();
    if (name == ".") continue;
    if (name == "..") {
      if (!missing_.empty())
        missing_.pop_back();
      else if (dirs_.size() > 1)
        Pop();
      continue;
    }
    if (!missing_.empty()) {
      missing_.push_back(std::move(name));
      continue;
    }
    // The part itself, never what it leads to: a link is read through this
    // descriptor, so the link checked is the link followed.
    const int fd = ::openat(dirs_.back(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
      missing_.push_back(std::move(name));
      continue;
    }
    struct stat st {};
    // A part that cannot be looked at is not taken for a missing one.
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      const int error = errno;
      if (fd >= 0) ::close(fd);
      return Fail(TWriteFault::BrokenPath, error);
    }
    if (S_ISDIR(st.st_mode)) {
      Push(fd, std::move(name));
      continue;
    }
    if (!S_ISLNK(st.st_mode)) {
      ::close(fd);
      if (!todo.empty()) return Fail(TWriteFault::BrokenPath, ENOTDIR);
      base_ = std::move(name);
      break;
    }
    std::string text(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1, '\0');
    const ssize_t n = ::readlinkat(fd, "", text.data(), text.size());
    const int readError = errno;
    ::close(fd);
    if (++links > 40) return Fail(TWriteFault::BrokenPath, ELOOP);
    // A link that changed under us (grew) is not followed.
    if (n <= 0 || static_cast<std::size_t>(n) >= text.size())
      return Fail(TWriteFault::BrokenPath, n < 0 ? readError : EAGAIN);
    text.resize(static_cast<std::size_t>(n));
    // What the text read leads to, from the folder the link is in; a link to
    // nothing is refused rather than replaced by a plain file.
    struct stat folder {
    }, target{};
    if (::fstat(dirs_.back(), &folder) != 0 ||
        ::fstatat(dirs_.back(), text.c_str(), &target, 0) != 0)
      return Fail(TWriteFault::BrokenPath, errno);
    if (!MayFollow(st, folder, target)) return Fail(TWriteFault::UnsafeLink, 0);
    if (text[0] == '/')
      while (dirs_.size() > 1) Pop();
    std::vector<std::string> parts = PartsLastFirst(text);
    todo.insert(todo.end(), parts.begin(), parts.end());
  }
  if (base_.empty()) {
    // The path ended in a folder, a missing part or "..": that is the file.
    if (!missing_.empty()) {
      base_ = std::move(missing_.back());
      missing_.pop_back();
    } else if (dirs_.size() > 1) {
      base_ = names_.back();
      Pop();
    } else {
      return Fail(TWriteFault::BrokenPath, EISDIR);
    }
  }
  std::string folderPath;
  for (std::size_t i = 1; i < names_.size(); ++i) folderPath = Join(folderPath, names_[i]);
  for (const std::string& name : missing_) folderPath = Join(folderPath, name);
  target_ = folderPath + "/" + base_;
}

TWritePath::~TWritePath() {
  if (dirFd_ >= 0) ::close(dirFd_);
  for (std::size_t i = dirs_.size(); i-- > 0;) {
    if (i >= made_ && i > 0) ::unlinkat(dirs_[i - 1], names_[i].c_str(), AT_REMOVEDIR);
    ::close(dirs_[i]);
  }
}

void TWritePath::Fail(TWriteFault fault, int error) {
  fault_ = fault;
  errno_ = error;
  target_.clear();
}

void TWritePath::Push(int fd, std::string name) {
  dirs_.push_back(fd);
  names_.push_back(std::move(name));
}

void TWritePath::Pop() {
  ::close(dirs_.back());
  dirs_.pop_back();
  names_.pop_back();
}

TWriteFault TWritePath::Open(int& error) {
  error = 0;
  if (fault_ != TWriteFault::None) return fault_;
  // Folders are made only where their path can be named.
  if (!missing_.empty() && DirName(target_).size() >= PATH_MAX) {
    error = ENAMETOOLONG;
    return TWriteFault::MakeFolder;
  }
  for (const std::string& name : missing_) {
    const int parent = dirs_.back();
    const bool made = ::mkdirat(parent, name.c_str(), 0700) == 0;
    if (!made && errno != EEXIST) {
      error = errno;
      return TWriteFault::MakeFolder;
    }
    // What is there now, by this name in this folder, and never a link.
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      error = errno;
      if (made) ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
      return TWriteFault::MakeFolder;
    }
    if (made && made_ == SIZE_MAX) made_ = dirs_.size();
    Push(fd, name);
    struct stat folder {};
    if (made && (::fstat(parent, &folder) != 0 || !TakeFolderOwner(fd, folder))) {
      error = errno;
      return TWriteFault::ForeignFolder;
    }
  }
  missing_.clear();
  // The folder walked to, opened for reading from its parent; a different
  // folder by that name now is not written in.
  const std::size_t last = dirs_.size() - 1;
  dirFd_ = last == 0 ? ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                     : ::openat(dirs_[last - 1], names_[last].c_str(),
                                O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat walked {
  }, opened{};
  if (dirFd_ < 0 || ::fstat(dirFd_, &opened) != 0 || ::fstat(dirs_[last], &walked) != 0) {
    error = errno;
    return TWriteFault::OpenFolder;
  }
  if (opened.st_dev != walked.st_dev || opened.st_ino != walked.st_ino) {
    error = EAGAIN;
    return TWriteFault::BrokenPath;
  }
  return TWriteFault::None;
}

bool TakeFolderOwner(int fd, const struct stat& folder) {
  if (folder.st_uid == ::geteuid()) return true;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  if (st.st_uid == folder.st_uid && st.st_gid == folder.st_gid) return true;
  return ::fchown(fd, folder.st_uid, folder.st_gid) == 0;
}

}  // namespace profile

std::string ProfilePath(const std::string& fileName) {
  if (fileName.empty()) return "";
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

}  // namespace plat
