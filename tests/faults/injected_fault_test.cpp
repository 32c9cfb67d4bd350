// SPDX-License-Identifier: MIT
// The settings code alone, with system calls made to fail and allocations
// counted. A write with one call failing is refused for the reason that call
// stands for, the file keeps its old contents, a symbolic link stays a link,
// and nothing but the lock is left beside the file. The calls are wrapped at
// link time (--wrap); operator new is replaced to count the bytes in use.

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdarg.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace {

// The call to fail: its name, how many of its calls to let through first,
// and (when set) what the path it is given must contain.
const char* gFailCall = nullptr;
const char* gFailPath = nullptr;
int gFailAfter = 0;
int gFailErrno = 0;

bool FailNow(const char* call, const char* path = nullptr) {
  if (!gFailCall || std::string_view(call) != gFailCall) return false;
  if (gFailPath && (!path || std::string_view(path).find(gFailPath) == std::string_view::npos))
    return false;
  if (gFailAfter-- > 0) return false;
  gFailCall = nullptr;
  errno = gFailErrno;
  return true;
}

// Another user's move, made once right after the writer or reader opens an
// entry named gSwapAt for the (gSwapSkip + 1)th time.
const char* gSwapAt = nullptr;
int gSwapSkip = 0;
void (*gSwap)() = nullptr;
std::string gSwapFolder, gSwapTo;

void SwapNow(const char* path) {
  if (!gSwapAt || std::string_view(path) != gSwapAt || gSwapSkip-- > 0) return;
  gSwapAt = nullptr;
  gSwap();
}

// The folder gSwapFolder becomes a link to gSwapTo.
void SwapForALink() {
  if (::rename(gSwapFolder.c_str(), (gSwapFolder + ".real").c_str()) != 0 ||
      ::symlink(gSwapTo.c_str(), gSwapFolder.c_str()) != 0)
    std::abort();
}

// gSwapTo, a real folder or file, takes gSwapFolder's place.
void SwapForAnother() {
  if (::rename(gSwapFolder.c_str(), (gSwapFolder + ".real").c_str()) != 0 ||
      ::rename(gSwapTo.c_str(), gSwapFolder.c_str()) != 0)
    std::abort();
}

// The owner of the first plain file written to, when it was first written.
uid_t gWrittenBy = static_cast<uid_t>(-1);

// Bytes allocated through operator new and not yet freed, and their peak.
std::size_t gInUse = 0;
std::size_t gPeak = 0;

}  // namespace

void* operator new(std::size_t size) {
  auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
  if (!block) throw std::bad_alloc();
  *block = size;
  gInUse += size;
  gPeak = std::max(gPeak, gInUse);
  return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
  if (!p) return;
  auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
  gInUse -= *block;
  std::free(block);
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete[](void* p) noexcept {
  operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  operator delete(p);
}

extern "C" {
int __real_fstatat(int dirFd, const char* path, struct stat* st, int flags);
int __real_fsync(int fd);
int __real_renameat(int oldDir, const char* oldPath, int newDir, const char* newPath);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fchmod(int fd, mode_t mode);
int __real_openat(int dirFd, const char* path, int flags, ...);
int __real_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags);
ssize_t __real_pwrite(int fd, const void* data, size_t size, off_t at);

int __wrap_fstatat(int dirFd, const char* path, struct stat* st, int flags) {
  return FailNow("fstatat", path) ? -1 : __real_fstatat(dirFd, path, st, flags);
}
int __wrap_fsync(int fd) {
  return FailNow("fsync") ? -1 : __real_fsync(fd);
}
int __wrap_renameat(int oldDir, const char* oldPath, int newDir, const char* newPath) {
  return FailNow("renameat") ? -1 : __real_renameat(oldDir, oldPath, newDir, newPath);
}
ssize_t __wrap_write(int fd, const void* data, size_t size) {
  struct stat st {};
  if (gWrittenBy == static_cast<uid_t>(-1) && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    gWrittenBy = st.st_uid;
  return FailNow("write") ? -1 : __real_write(fd, data, size);
}
int __wrap_fchmod(int fd, mode_t mode) {
  return FailNow("fchmod") ? -1 : __real_fchmod(fd, mode);
}
int __wrap_openat(int dirFd, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
  va_end(args);
  if (FailNow("openat", path)) return -1;
  const int fd = __real_openat(dirFd, path, flags, mode);
  const int error = errno;
  SwapNow(path);
  errno = error;
  return fd;
}
int __wrap_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) {
  return FailNow("fsetxattr") ? -1 : __real_fsetxattr(fd, name, value, size, flags);
}
ssize_t __wrap_pwrite(int fd, const void* data, size_t size, off_t at) {
  return FailNow("pwrite") ? -1 : __real_pwrite(fd, data, size, at);
}
}

namespace {

namespace fs = std::filesystem;
using plat::TWriteFault;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class InjectedFault : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "injected-fault-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    dir = root + "/cfg";
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string root, dir;
};

TEST_F(InjectedFault, FailedCallRefusesTheWriteForItsReason) {
  struct TCase {
    const char* call;
    const char* path;  // what the path the call is given contains, or any
    int after;
    int error;
    TWriteFault fault;
  } const cases[] = {
      {"openat", "cfg", 0, ENOMEM, TWriteFault::BrokenPath},  // a folder on the way
      // The link itself: not taken for a missing file, which the check under
      // the lock would then refuse as something else.
      {"openat", "vorlik.ini", 0, EIO, TWriteFault::BrokenPath},
      {"fstatat", "real.ini", 0, EIO, TWriteFault::BrokenPath},  // what the link leads to
      {"fstatat", "real.ini", 1, EIO, TWriteFault::Unreadable},  // the file, before the lock
      {"fstatat", "real.ini", 2, EIO, TWriteFault::Unreadable},  // and under it
      {"openat", "cfg", 1, EMFILE, TWriteFault::OpenFolder},     // the folder, to read it
      {"openat", ".real.ini.lock", 0, ENFILE, TWriteFault::BadLock},
      {"openat", ".real.ini.lock", 0, EROFS, TWriteFault::ReadOnlyFolder},
      // The walk looks at the file, a look whether it holds the value
      // already, and the lock is tried twice (to make, then to open) before
      // the old file is opened.
      {"openat", "real.ini", 4, EACCES, TWriteFault::Unreadable},
      // A full disk: the lock cannot take the temporary file's name.
      {"pwrite", nullptr, 0, ENOSPC, TWriteFault::NoteFailed},
      {"openat", ".tmp", 0, ENOSPC, TWriteFault::WriteFailed},  // making the temporary file
      {"write", nullptr, 0, ENOSPC, TWriteFault::WriteFailed},
      {"fchmod", nullptr, 0, EPERM, TWriteFault::KeepOwner},
      {"fsetxattr", nullptr, 0, EPERM, TWriteFault::KeepAttributes},
      {"fsync", nullptr, 0, EIO, TWriteFault::WriteFailed},
      {"renameat", nullptr, 0, EXDEV, TWriteFault::WriteFailed},
  };
  const std::string real = dir + "/real.ini", link = dir + "/vorlik.ini";
  const std::string before = "[Game]\nPlayer1=Ann\n";
  { std::ofstream(real, std::ios::binary) << before; }
  fs::create_symlink("real.ini", link);
  // An attribute to copy; a file system without user attributes has none.
  const bool attributes = ::setxattr(real.c_str(), "user.kept", "yes", 3, 0) == 0;

  // Two writes that make the lock and leave the file as it was.
  ASSERT_TRUE(plat::WritePrivateProfileString("Game", "Player1", "Cy", link));
  ASSERT_TRUE(plat::WritePrivateProfileString("Game", "Player1", "Ann", link));
  ASSERT_EQ(ReadAll(real), before);
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + (c.path ? c.path : "") + " #" +
                 std::to_string(c.after) + ": " + std::strerror(c.error));
    if (c.fault == TWriteFault::KeepAttributes && !attributes) continue;
    gFailCall = c.call;
    gFailPath = c.path;
    gFailAfter = c.after;
    gFailErrno = c.error;
    const plat::TWriteResult result =
        plat::WritePrivateProfileString("Game", "Player1", "Bea", link);
    EXPECT_EQ(gFailCall, nullptr) << "the call was never made";
    gFailCall = gFailPath = nullptr;
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Fault, c.fault);
    EXPECT_EQ(result.Errno, c.error);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(real), before);
    const auto entries = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    EXPECT_EQ(entries, 3) << "a file was left beside the settings and its lock";
  }
  // With nothing failing the same write goes through the link.
  EXPECT_TRUE(plat::WritePrivateProfileString("Game", "Player1", "Bea", link));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadAll(real), "[Game]\nPlayer1=Bea\n");
}

// A folder on the way that another user swaps for a link once the writer
// has walked past it: the write stays in the folder that was walked and
// checked, and what the link leads to is never touched. The swap comes when
// the file (reached through a link), or the folder still to be made, is
// first looked at.
TEST_F(InjectedFault, FolderSwappedForALinkIsNotWrittenThrough) {
  struct TCase {
    const char* what;
    const char* swapAt;
    bool folderExists;
  } const cases[] = {
      {"the file's folder exists", "real.ini", true},
      {"the file's folder is made", "y", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string home = root + "/home", secret = root + "/secret";
    std::error_code ec;
    fs::remove_all(home, ec);
    fs::remove_all(secret, ec);
    fs::create_directories(home + "/x");
    fs::create_directories(secret + "/y");
    const std::string secretFile = secret + "/y/real.ini", before = "root only\n";
    { std::ofstream(secretFile, std::ios::binary) << before; }
    // Through a link to the file, or straight to a file still to be made.
    std::string path = home + "/x/y/real.ini";
    if (c.folderExists) {
      fs::create_directories(home + "/x/y");
      { std::ofstream(path, std::ios::binary) << "[Game]\nDelay=1\n"; }
      fs::create_symlink(path, home + "/vorlik.ini");
      path = home + "/vorlik.ini";
    }

    gSwapAt = c.swapAt;
    gSwapSkip = 0;
    gSwap = SwapForALink;
    gSwapFolder = home + "/x";
    gSwapTo = secret;
    const plat::TWriteResult result = plat::WritePrivateProfileString("Game", "Delay", "2", path);
    EXPECT_EQ(gSwapAt, nullptr) << "the swap never came";
    gSwapAt = nullptr;
    EXPECT_TRUE(fs::is_symlink(home + "/x")) << "the swap was made";
    EXPECT_EQ(ReadAll(secretFile), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(secret + "/y"), fs::directory_iterator()), 1)
        << "a file was made where the link leads";
    EXPECT_TRUE(result) << plat::WriteFaultText(result.Fault);
    EXPECT_EQ(ReadAll(home + "/x.real/y/real.ini"), "[Game]\nDelay=2\n");
  }
}

// Root writing in a user's folder gives the temporary file its owner before
// a byte goes in, so a root writer killed midway leaves the user a file the
// user's own next write removes.
TEST_F(InjectedFault, TemporaryFileHasItsOwnerBeforeItsData) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to write in another user's folder";
  const passwd* pw = ::getpwnam("nobody");
  ASSERT_NE(pw, nullptr);
  ASSERT_EQ(::chown(dir.c_str(), pw->pw_uid, pw->pw_gid), 0);
  const std::string file = dir + "/vorlik.ini";
  for (const char* what : {"a new file", "the user's file"}) {
    SCOPED_TRACE(what);
    gWrittenBy = static_cast<uid_t>(-1);
    ASSERT_TRUE(plat::WritePrivateProfileString("Game", "Delay", what, file));
    EXPECT_EQ(gWrittenBy, pw->pw_uid);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, pw->pw_uid);
  }
}

// The file's own folder swapped for another real folder once the walk has
// looked at the file: the write is refused, and neither folder changes.
TEST_F(InjectedFault, FolderSwappedForAnotherFolderIsNotWrittenIn) {
  const std::string folder = root + "/home/x", other = root + "/other";
  fs::create_directories(folder);
  fs::create_directories(other);
  const std::string before = "[Game]\nDelay=1\n";
  { std::ofstream(folder + "/real.ini", std::ios::binary) << before; }
  { std::ofstream(other + "/real.ini", std::ios::binary) << "other\n"; }
  gSwapAt = "real.ini";
  gSwapSkip = 0;
  gSwap = SwapForAnother;
  gSwapFolder = folder;
  gSwapTo = other;
  const plat::TWriteResult result =
      plat::WritePrivateProfileString("Game", "Delay", "2", folder + "/real.ini");
  EXPECT_EQ(gSwapAt, nullptr) << "the swap never came";
  gSwapAt = nullptr;
  EXPECT_EQ(result.Fault, TWriteFault::BrokenPath);
  EXPECT_EQ(ReadAll(folder + "/real.ini"), "other\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
      << "a file was made in the folder that came";
  EXPECT_EQ(ReadAll(folder + ".real/real.ini"), before);
}

// A file swapped for a FIFO right after a read has looked at it: the read
// opens the file it looked at, never the FIFO, and what waits there stays.
TEST_F(InjectedFault, ReadOpensTheFileItLookedAt) {
  const std::string file = dir + "/vorlik.ini", fifo = root + "/fifo";
  { std::ofstream(file, std::ios::binary) << "[S]\nk=v\n"; }
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  const std::string waiting = "[S]\nk=fifo\n";
  ASSERT_EQ(::write(fd, waiting.data(), waiting.size()), static_cast<ssize_t>(waiting.size()));
  // The walk looks at the file first; the look that decides comes next.
  gSwapAt = "vorlik.ini";
  gSwapSkip = 1;
  gSwap = SwapForAnother;
  gSwapFolder = file;
  gSwapTo = fifo;
  EXPECT_EQ(plat::GetPrivateProfileString("S", "k", "<def>", 10, file), "v");
  EXPECT_EQ(gSwapAt, nullptr) << "the swap never came";
  gSwapAt = nullptr;
  struct stat st {};
  ASSERT_EQ(::lstat(file.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the swap was made";
  int left = 0;
  EXPECT_EQ(::ioctl(fd, FIONREAD, &left), 0);
  EXPECT_EQ(left, static_cast<int>(waiting.size())) << "the read took from the FIFO";
  ::close(fd);
}

// A read holds about one line and one chunk of the file, however many lines
// come before the key; a write holds the file a few times over at most.
TEST_F(InjectedFault, MemoryFollowsTheLineNotTheFile) {
  const std::string file = dir + "/vorlik.ini";
  const std::string tail = "[S]\nk=v\n";
  const std::string blank(plat::kMaxProfileBytes - tail.size(), '\n');
  { std::ofstream(file, std::ios::binary) << blank << tail; }
  std::string value;
  gPeak = gInUse;
  std::size_t start = gInUse;
  value = plat::GetPrivateProfileString("S", "k", "", 10, file);
  EXPECT_EQ(value, "v");
  EXPECT_LT(gPeak - start, std::size_t{64} << 10) << "a read of blank lines";

  const std::string longLine(600000, 'x');
  { std::ofstream(file, std::ios::binary) << "[S]\nk=" << longLine << "\n"; }
  gPeak = start = gInUse;
  value = plat::GetPrivateProfileString("S", "k", "", longLine.size(), file);
  EXPECT_EQ(value, longLine);
  EXPECT_LT(gPeak - start, 3 * longLine.size()) << "a read of one long line";

  { std::ofstream(file, std::ios::binary) << blank << tail; }
  gPeak = start = gInUse;
  ASSERT_TRUE(plat::WritePrivateProfileString("S", "k", "w", file));
  EXPECT_LT(gPeak - start, 4 * plat::kMaxProfileBytes) << "a write";
  EXPECT_EQ(plat::GetPrivateProfileString("S", "k", "", 10, file), "w");
}

}  // namespace
