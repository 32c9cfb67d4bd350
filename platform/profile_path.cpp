// SPDX-License-Identifier: MIT
// Where a profile is, which links lead to it, and the folders made for it.
#include "platform/profile_path.h"

#include <fcntl.h>
#include <grp.h>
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

// Whether account uid belongs to group gid, as its first group or another.
bool InGroup(uid_t uid, gid_t gid) {
  struct passwd pw {};
  struct passwd* found = nullptr;
  std::vector<char> buf(16384);
  if (::getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) != 0 || !found) return false;
  if (pw.pw_gid == gid) return true;
  std::vector<gid_t> groups(64);
  for (int attempt = 0; attempt < 4; ++attempt) {
    int count = static_cast<int>(groups.size());
    if (::getgrouplist(pw.pw_name, pw.pw_gid, groups.data(), &count) >= 0)
      return std::find(groups.begin(), groups.begin() + count, gid) != groups.begin() + count;
    groups.resize(static_cast<std::size_t>(count) + 1);
  }
  return false;
}

// Whether the mode bits of st grant uid what want asks as the owner's bits
// (S_IWUSR | S_IXUSR, say): the owner's, else the group's, else the others'.
bool Grants(const struct stat& st, uid_t uid, mode_t want) {
  if (uid == 0) return true;
  const mode_t bits = st.st_uid == uid ? want : InGroup(uid, st.st_gid) ? want >> 3 : want >> 6;
  return (st.st_mode & bits) == bits;
}

// Whether uid could make and replace entries in the open folder: search on
// every folder above it, write and search on it. ACLs are not counted.
bool CouldWriteIn(uid_t uid, int folder) {
  struct stat st {};
  if (::fstat(folder, &st) != 0 || !Grants(st, uid, S_IWUSR | S_IXUSR)) return false;
  int at = -1;  // the folder last opened on the way up
  bool reached = false;
  for (int depth = 0; depth < 4096; ++depth) {
    const int up = ::openat(at < 0 ? folder : at, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (at >= 0) ::close(at);
    at = up;
    struct stat parent {};
    if (up < 0 || ::fstat(up, &parent) != 0) break;
    if (parent.st_dev == st.st_dev && parent.st_ino == st.st_ino) {
      reached = true;  // "/" is its own parent
      break;
    }
    if (!Grants(parent, uid, S_IXUSR)) break;
    st = parent;
  }
  if (at >= 0) ::close(at);
  return reached;
}

// Whether a writer may follow the link (status link) in the folder dirFd
// (status folder) whose text leads to target. Root's links are trusted, as
// root could change the file anyway; in a shared sticky folder only the
// folder owner's and the writer's own count (the kernel's own rule,
// fs.protected_symlinks). Then the link's owner must be able to write where
// its target lies, or the writer must own both.
bool MayFollow(const struct stat& link, const struct stat& folder, int dirFd,
               const std::string& text, const struct stat& target) {
  const uid_t writer = ::geteuid();
  if (link.st_uid == 0) return true;
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  if (shared && link.st_uid != writer && link.st_uid != folder.st_uid) return false;
  if (link.st_uid == writer && target.st_uid == writer) return true;
  const std::string where = S_ISDIR(target.st_mode) ? text + "/.." : DirName(text);
  const int targetFolder = ::openat(dirFd, where.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (targetFolder < 0) return false;
  const bool may = CouldWriteIn(link.st_uid, targetFolder);
  ::close(targetFolder);
  return may;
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
    if (!MayFollow(st, folder, dirs_.back(), text, target)) return Fail(TWriteFault::UnsafeLink, 0);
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

int TWritePath::OpenFile(struct stat& st, int& error) const {
  error = 0;
  if (fault_ != TWriteFault::None) return -1;
  if (!missing_.empty()) {
    error = ENOENT;
    return -1;
  }
  return OpenPlainFile(dirs_.back(), base_, st, error);
}

int OpenPlainFile(int dirFd, const std::string& base, struct stat& st, int& error) {
  const int path = ::openat(dirFd, base.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (path < 0 || ::fstat(path, &st) != 0) {
    error = errno;
    if (path >= 0) ::close(path);
    return -1;
  }
  int fd = -1;
  error = 0;
  if (S_ISREG(st.st_mode) && static_cast<unsigned long long>(st.st_size) <= kMaxProfileBytes) {
    // Opened from the descriptor looked at, so it is that file; by its name
    // again only where /proc is missing, and then it must be the same file.
    constexpr int kRead = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    fd = ::open(("/proc/self/fd/" + std::to_string(path)).c_str(), kRead);
    if (fd < 0 && errno == ENOENT) fd = ::openat(dirFd, base.c_str(), kRead | O_NOFOLLOW);
    struct stat opened {};
    if (fd < 0 || ::fstat(fd, &opened) != 0) {
      error = errno;
    } else if (opened.st_dev != st.st_dev || opened.st_ino != st.st_ino) {
      error = EAGAIN;
    } else {
      st = opened;
      ::close(path);
      return fd;
    }
  }
  if (fd >= 0) ::close(fd);
  ::close(path);
  return -1;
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
