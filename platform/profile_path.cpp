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

std::string Join(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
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

std::string DirName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

TResolved ResolveForWrite(const std::string& path) {
  TResolved r;
  const auto fail = [&r](TWriteFault fault, int error) {
    r.Fault = fault;
    r.Errno = error;
    r.Target.clear();
    return r;
  };
  std::string done = "/";
  if (path.empty() || path[0] != '/') {
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return fail(TWriteFault::BrokenPath, errno);
    done = cwd;
  }
  std::vector<std::string> todo = PartsLastFirst(path);
  int links = 0;
  bool missing = false;
  while (!todo.empty()) {
    const std::string name = std::move(todo.back());
    todo.pop_back();
    if (name == ".") continue;
    if (name == "..") {
      done = DirName(done);
      continue;
    }
    const std::string next = Join(done, name);
    struct stat st {};
    if (missing || ::lstat(next.c_str(), &st) != 0) {
      // A part that cannot be looked at is not taken for a missing one.
      if (!missing && errno != ENOENT) return fail(TWriteFault::BrokenPath, errno);
      missing = true;
      done = next;
      continue;
    }
    if (!S_ISLNK(st.st_mode)) {
      done = next;
      continue;
    }
    if (++links > 40) return fail(TWriteFault::BrokenPath, ELOOP);
    // A link to nothing is refused rather than replaced by a plain file.
    struct stat folder {
    }, target{};
    if (::stat(done.c_str(), &folder) != 0 || ::stat(next.c_str(), &target) != 0)
      return fail(TWriteFault::BrokenPath, errno);
    if (!MayFollow(st, folder, target)) return fail(TWriteFault::UnsafeLink, 0);
    std::string text(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1, '\0');
    const ssize_t n = ::readlink(next.c_str(), text.data(), text.size());
    // A link that changed under us (grew) is not followed.
    if (n <= 0 || static_cast<std::size_t>(n) >= text.size())
      return fail(TWriteFault::BrokenPath, n < 0 ? errno : EAGAIN);
    text.resize(static_cast<std::size_t>(n));
    if (text[0] == '/') done = "/";
    std::vector<std::string> parts = PartsLastFirst(text);
    todo.insert(todo.end(), parts.begin(), parts.end());
  }
  r.Target = done;
  return r;
}

bool TakeFolderOwner(int fd, const struct stat& folder) {
  if (folder.st_uid == ::geteuid()) return true;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  if (st.st_uid == folder.st_uid && st.st_gid == folder.st_gid) return true;
  return ::fchown(fd, folder.st_uid, folder.st_gid) == 0;
}

TMadeDirs::~TMadeDirs() {
  if (keep_) return;
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) ::rmdir(it->c_str());
}

TWriteFault TMadeDirs::Make(const std::string& dir, int& error) {
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0) {
    error = ENOTDIR;
    return S_ISDIR(st.st_mode) ? TWriteFault::None : TWriteFault::MakeFolder;
  }
  error = ENAMETOOLONG;
  if (dir.size() >= PATH_MAX) return TWriteFault::MakeFolder;
  for (std::size_t pos = dir.find('/', 1);; pos = dir.find('/', pos + 1)) {
    const std::string prefix = dir.substr(0, pos);
    if (::mkdir(prefix.c_str(), 0700) == 0) {
      made_.push_back(prefix);
      struct stat parent {};
      const TDirFd made(prefix);
      if (::stat(DirName(prefix).c_str(), &parent) != 0 || made.Fd < 0 ||
          !TakeFolderOwner(made.Fd, parent)) {
        error = errno;
        return TWriteFault::ForeignFolder;
      }
    } else if (errno != EEXIST) {
      error = errno;
      return TWriteFault::MakeFolder;
    }
    if (pos == std::string::npos) break;
  }
  error = errno;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return TWriteFault::MakeFolder;
  error = 0;
  return TWriteFault::None;
}

bool TMadeDirs::Made(const std::string& dir) const {
  return std::find(made_.begin(), made_.end(), dir) != made_.end();
}

TDirFd::TDirFd(const std::string& dir)
    : Fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}

TDirFd::~TDirFd() {
  if (Fd >= 0) ::close(Fd);
}

}  // namespace profile

std::string ProfilePath(const std::string& fileName) {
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
