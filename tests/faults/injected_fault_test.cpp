// SPDX-License-Identifier: MIT
// Settings writes with one system call made to fail: the write is refused,
// the file keeps its old contents, a symbolic link stays a link, and nothing
// is left beside the file. The calls are wrapped at link time (--wrap).

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace {

// The call to fail: its name, and how many of its calls to let through first.
const char* gFailCall = nullptr;
int gFailAfter = 0;
int gFailErrno = 0;

bool FailNow(const char* call) {
  if (!gFailCall || std::string_view(call) != gFailCall) return false;
  if (gFailAfter-- > 0) return false;
  gFailCall = nullptr;
  errno = gFailErrno;
  return true;
}

}  // namespace

extern "C" {
int __real_lstat(const char* path, struct stat* st);
int __real_fstatat(int dirFd, const char* path, struct stat* st, int flags);
int __real_fsync(int fd);
int __real_renameat(int oldDir, const char* oldPath, int newDir, const char* newPath);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fchmod(int fd, mode_t mode);
int __real_open(const char* path, int flags, ...);

int __wrap_lstat(const char* path, struct stat* st) {
  return FailNow("lstat") ? -1 : __real_lstat(path, st);
}
int __wrap_fstatat(int dirFd, const char* path, struct stat* st, int flags) {
  return FailNow("fstatat") ? -1 : __real_fstatat(dirFd, path, st, flags);
}
int __wrap_fsync(int fd) {
  return FailNow("fsync") ? -1 : __real_fsync(fd);
}
int __wrap_renameat(int oldDir, const char* oldPath, int newDir, const char* newPath) {
  return FailNow("renameat") ? -1 : __real_renameat(oldDir, oldPath, newDir, newPath);
}
ssize_t __wrap_write(int fd, const void* data, size_t size) {
  return FailNow("write") ? -1 : __real_write(fd, data, size);
}
int __wrap_fchmod(int fd, mode_t mode) {
  return FailNow("fchmod") ? -1 : __real_fchmod(fd, mode);
}
int __wrap_open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
  va_end(args);
  return FailNow("open") ? -1 : __real_open(path, flags, mode);
}
}

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(InjectedFault, FailedCallRefusesTheWriteAndChangesNothing) {
  struct TCase {
    const char* call;
    int after;
    int error;
  } const cases[] = {
      {"lstat", 0, EIO},      // looking at the link
      {"lstat", 0, ENOMEM},   //
      {"fstatat", 1, EIO},    // looking at the file under the lock
      {"open", 0, EMFILE},    // opening the folder
      {"open", 1, EACCES},    // opening the lock
      {"write", 0, ENOSPC},   // writing the temporary file
      {"fchmod", 0, EPERM},   // giving it the file's mode
      {"fsync", 0, EIO},      // syncing it
      {"renameat", 0, EXDEV}  // putting it in place
  };
  std::string tmpl = (fs::temp_directory_path() / "injected-fault-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const std::string dir = tmpl + "/cfg", runtime = tmpl + "/run";
  ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const std::string real = dir + "/real.ini", link = dir + "/vorlik.ini";
  const std::string before = "[Game]\nPlayer1=Ann\n";
  { std::ofstream(real, std::ios::binary) << before; }
  fs::create_symlink("real.ini", link);

  ASSERT_TRUE(plat::WritePrivateProfileString("Game", "Player1", "Ann", link)) << "a no-op write";
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " #" + std::to_string(c.after) + ": " +
                 std::strerror(c.error));
    gFailCall = c.call;
    gFailAfter = c.after;
    gFailErrno = c.error;
    EXPECT_FALSE(plat::WritePrivateProfileString("Game", "Player1", "Bea", link));
    EXPECT_EQ(gFailCall, nullptr) << "the call was never made";
    gFailCall = nullptr;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(real), before);
    const auto entries = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    EXPECT_EQ(entries, 2) << "a file was left beside the settings";
  }
  // With nothing failing the same write goes through the link.
  EXPECT_TRUE(plat::WritePrivateProfileString("Game", "Player1", "Bea", link));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadAll(real), "[Game]\nPlayer1=Bea\n");

  ::unsetenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  fs::remove_all(tmpl, ec);
}

}  // namespace
