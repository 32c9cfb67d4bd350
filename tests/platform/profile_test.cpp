// SPDX-License-Identifier: MIT
#include "platform/profile.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>

#include "platform/profile_seams.h"

namespace {

using namespace plat;
namespace fs = std::filesystem;
using namespace std::string_literals;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::string Get(const std::string& file, const std::string& section, const std::string& key,
                const std::string& def = "<def>", std::size_t maxChars = 1000) {
  return GetPrivateProfileString(section, key, def, maxChars, file);
}

// Restores an environment variable when it goes out of scope.
class TEnvVar {
 public:
  explicit TEnvVar(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~TEnvVar() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  void Set(const char* value) {
    if (value)
      ::setenv(name_, value, 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// An account by name, with the number it has when the name is unknown.
struct TAccount {
  uid_t Uid;
  gid_t Gid;
  TAccount(const char* name, uid_t uid) : Uid(uid), Gid(uid) {
    if (const passwd* pw = ::getpwnam(name)) {
      Uid = pw->pw_uid;
      Gid = pw->pw_gid;
    }
  }
};

// The unprivileged account that tests run as when they are started as root.
struct TNobody : TAccount {
  TNobody() : TAccount("nobody", 65534) {}
};

// A third account, for files and links of "another user".
struct TDaemon : TAccount {
  TDaemon() : TAccount("daemon", 1) {}
};

// Runs body in a child process that has become account (when root); only
// the child's own failures count, and they fail the test.
void RunAs(const TAccount& account, const std::function<void()>& body) {
  std::fflush(stdout);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(account.Gid) != 0 || ::setuid(account.Uid) != 0)
      ::_exit(2);
    const ::testing::TestResult& result =
        *::testing::UnitTest::GetInstance()->current_test_info()->result();
    const int first = result.total_part_count();
    body();
    bool failed = false;
    for (int i = first; i < result.total_part_count(); ++i)
      failed = failed || result.GetTestPartResult(i).failed();
    std::fflush(stdout);
    ::_exit(failed ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

std::pair<uid_t, gid_t> OwnerOf(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? std::pair{st.st_uid, st.st_gid}
                                         : std::pair{uid_t(-1), gid_t(-1)};
}

void ChownTree(const std::string& root, uid_t uid, gid_t gid) {
  ::lchown(root.c_str(), uid, gid);
  for (const auto& e : fs::recursive_directory_iterator(root)) ::lchown(e.path().c_str(), uid, gid);
}

// A fresh folder per test; file is a profile path in it, and the test has a
// runtime folder of its own, which writers must leave alone.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "profile-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    dir = root + "/cfg";
    runtime = root + "/run";
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
    runtimeVar.Set(runtime.c_str());
    file = dir + "/game.ini";
  }
  void TearDown() override {
    std::error_code ec;
    for (const std::string& d : {root, dir, runtime})
      fs::permissions(d, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  // Entries of dir other than the profile and its lock: leftovers of writers.
  std::vector<std::string> Strays() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
      const std::string name = e.path().filename().string();
      if (name != "game.ini" && name != kLock) names.push_back(name);
    }
    return names;
  }
  static constexpr const char* kLock = ".game.ini.lock";
  // Runs body as an ordinary user: as itself, or when root in a child
  // process that has become nobody, over folders handed to nobody.
  // asRoot runs first, as root only, once the folders are nobody's.
  void AsUnprivileged(const std::function<void()>& asRoot, const std::function<void()>& body) {
    if (::geteuid() != 0) return body();
    const TNobody nobody;
    ChownTree(root, nobody.Uid, nobody.Gid);
    asRoot();
    RunAs(nobody, body);
  }

  TEnvVar runtimeVar{"XDG_RUNTIME_DIR"};
  std::string root, dir, runtime, file;
};

TEST_F(ProfileTest, RoundTripsAndStartsNewFilesCleanly) {
  EXPECT_EQ(Get(file, "Game", "Name"), "<def>");
  ASSERT_TRUE(WritePrivateProfileString("Game", "Name", "Player", file));
  EXPECT_EQ(ReadAll(file), "[Game]\nName=Player\n");
  EXPECT_EQ(ModeOf(file), 0600u);

  ASSERT_TRUE(WritePrivateProfileString("Game", "Score", "12", file));
  ASSERT_TRUE(WritePrivateProfileString("Window", "Left", "40", file));
  ASSERT_TRUE(WritePrivateProfileString("Game", "Name", "Ann", file));
  EXPECT_EQ(ReadAll(file), "[Game]\nName=Ann\nScore=12\n[Window]\nLeft=40\n");
  EXPECT_EQ(Get(file, "Game", "Name"), "Ann");
  EXPECT_EQ(Get(file, "Window", "Left"), "40");
  EXPECT_EQ(Get(file, "Window", "Name"), "<def>");
  EXPECT_EQ(Get(file, "Other", "Left"), "<def>");
  EXPECT_TRUE(Strays().empty());
}

TEST_F(ProfileTest, NamesMatchIgnoringCaseAndBlanks) {
  WriteRaw(file, "[ Game Options ]\n  Player Name  =   Ann  Lee  \t\n");
  EXPECT_EQ(Get(file, "game options", "PLAYER NAME"), "Ann  Lee");
  EXPECT_EQ(Get(file, "  GAME OPTIONS ", " player name "), "Ann  Lee");
  EXPECT_EQ(Get(file, "Game", "Player Name"), "<def>");

  ASSERT_TRUE(WritePrivateProfileString("GAME OPTIONS", "player NAME", "Bo", file));
  EXPECT_EQ(ReadAll(file), "[ Game Options ]\n  Player Name  =   Bo\n")
      << "the file keeps its own spelling and spacing";
}

TEST_F(ProfileTest, LookupRules) {
  WriteRaw(file,
           "Orphan=before any section\n"
           "[A]\n"
           "; Hidden=comment\n"
           "  ;Also=comment\n"
           "no equals sign here\n"
           "=no key\n"
           "[broken header\n"
           "Eq=a=b=c\n"
           "Empty=\n"
           "Dup=first\n"
           "Dup=second\n"
           "Nul=ab\0cd\n"s
           "[B]\n"
           "Key=b\n"
           "[a]\n"
           "Later=only in the second A\n"
           "[C] trailing text\n"
           "K=c\n");
  struct TCase {
    const char *section, *key, *want;
  } const cases[] = {
      {"", "Orphan", "<def>"},
      {"A", "Orphan", "<def>"},
      {"A", "Hidden", "<def>"},
      {"A", "Also", "<def>"},
      {"A", "Eq", "a=b=c"},
      {"A", "Empty", ""},
      {"A", "Dup", "first"},
      {"A", "Nul", "ab"},
      {"B", "Key", "b"},
      {"A", "Later", "<def>"},
      {"C", "K", "c"},
      {"A", "no equals sign here", "<def>"},
      {"broken header", "Eq", "<def>"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Get(file, c.section, c.key), c.want) << c.section << "/" << c.key;
}

TEST_F(ProfileTest, CrlfAndByteOrderMark) {
  const std::string bom = "\xEF\xBB\xBF";
  WriteRaw(file, bom + "[A]\r\nx = 1\r\n; note\r\n\r\n[B]\r\ny=2");
  EXPECT_EQ(Get(file, "A", "x"), "1");
  EXPECT_EQ(Get(file, "B", "y"), "2");

  ASSERT_TRUE(WritePrivateProfileString("A", "z", "3", file));
  EXPECT_EQ(ReadAll(file), bom + "[A]\r\nx = 1\r\nz=3\r\n; note\r\n\r\n[B]\r\ny=2");
  ASSERT_TRUE(WritePrivateProfileString("A", "x", "10", file));
  ASSERT_TRUE(WritePrivateProfileString("B", "w", "4", file));
  ASSERT_TRUE(WritePrivateProfileString("C", "k", "v", file));
  EXPECT_EQ(ReadAll(file),
            bom + "[A]\r\nx = 10\r\nz=3\r\n; note\r\n\r\n[B]\r\ny=2\r\nw=4\r\n[C]\r\nk=v\r\n");
}

// Exact file contents before and after one write: every other byte stays.
TEST_F(ProfileTest, WritesChangeOnlyTheirOwnLine) {
  struct TCase {
    const char* name;
    std::string before;
    const char *section, *key, *value;
    std::string after;
  } const cases[] = {
      {"in place", "; top\n[S]\na = 1 \nb=2\n", "S", "A", "9", "; top\n[S]\na = 9\nb=2\n"},
      {"after last key, before comments and blanks", "[S]\na=1\n\n; about T\n[T]\nc=3\n", "S", "b",
       "2", "[S]\na=1\nb=2\n\n; about T\n[T]\nc=3\n"},
      {"empty section", "[S]\n[T]\n", "S", "k", "v", "[S]\nk=v\n[T]\n"},
      {"header without line end", "[S]", "S", "k", "v", "[S]\nk=v\n"},
      {"last line without line end", "[S]\na=1", "T", "k", "v", "[S]\na=1\n[T]\nk=v\n"},
      {"first of two sections", "[S]\na=1\n[S]\nb=2\n", "S", "b", "3", "[S]\na=1\nb=3\n[S]\nb=2\n"},
      {"first of two keys", "[S]\na=1\na=2\n", "S", "a", "3", "[S]\na=3\na=2\n"},
      {"mixed line ends follow the first", "[S]\na=1\r\n", "S", "b", "2", "[S]\na=1\r\nb=2\n"},
      {"empty file", "", "S", "k", "v", "[S]\nk=v\n"},
      {"only a byte-order mark", "\xEF\xBB\xBF", "S", "k", "v", "\xEF\xBB\xBF[S]\nk=v\n"},
      {"garbage kept", "\x01\xFF junk\n[S]\n\xFE=\x80\n", "S", "k", "v",
       "\x01\xFF junk\n[S]\n\xFE=\x80\nk=v\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw(file, c.before);
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, file));
    EXPECT_EQ(ReadAll(file), c.after);
    EXPECT_EQ(Get(file, c.section, c.key), c.value);
  }
}

TEST_F(ProfileTest, MaxCharsCountsUtf8CharactersAndNeverSplitsOne) {
  // a (1 byte), e-acute (2), euro sign (3), grinning face (4), b (1).
  const std::string value =
      "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"
      "b";
  ASSERT_TRUE(WritePrivateProfileString("S", "k", value, file));
  const std::string want[] = {
      "",    "a",  "a\xC3\xA9", "a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
      value, value};
  for (std::size_t n = 0; n < std::size(want); ++n)
    EXPECT_EQ(Get(file, "S", "k", "", n), want[n]) << n;

  struct TCase {
    std::string value;
    std::size_t maxChars;
    std::string want;
  } const invalid[] = {
      {"\xFF\xFE"
       "ab",
       1, "\xFF"},  // stray bytes count one each
      {"\xE2\x82"
       "x",
       2, "\xE2\x82"},  // a cut-off sequence is two bytes
      {"\xC0\xAF"
       "x",
       1, "\xC0"},  // overlong form
      {"\xED\xA0\x80"
       "x",
       3, "\xED\xA0\x80"},              // surrogate: three bytes
      {"\xF4\x90\x80\x80", 1, "\xF4"},  // above U+10FFFF
  };
  for (const TCase& c : invalid) {
    ASSERT_TRUE(WritePrivateProfileString("S", "bad", c.value, file));
    EXPECT_EQ(Get(file, "S", "bad", "", c.maxChars), c.want) << c.value;
  }
  EXPECT_EQ(Get(file, "S", "missing", "\xC3\xA9\xC3\xA9", 1), "\xC3\xA9")
      << "the default is cut too";
}

TEST_F(ProfileTest, ValuesCannotBreakTheLineStructure) {
  ASSERT_TRUE(WritePrivateProfileString("S", "a", "1", file));
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "  one\r\n[T]\nb=2\0three \r"s, file));
  EXPECT_EQ(ReadAll(file), "[S]\na=1\nk=one  [T] b=2 three\n");
  EXPECT_EQ(Get(file, "S", "k"), "one  [T] b=2 three");
  EXPECT_EQ(Get(file, "T", "b"), "<def>");
}

TEST_F(ProfileTest, RefusesNamesThatWouldNotReadBack) {
  const std::string before = "[S]\nk=v\n";
  WriteRaw(file, before);
  const std::string badSections[] = {"", " S", "S ", "\tS", "a]b", "a\nb", "a\rb", "a\0b"s};
  for (const std::string& s : badSections)
    EXPECT_FALSE(WritePrivateProfileString(s, "k", "x", file)) << s;
  const std::string badKeys[] = {"", " k", "k ", "a=b", "[k", "a[b", "k]", ";k", "a\nb", "a\0b"s};
  for (const std::string& k : badKeys)
    EXPECT_FALSE(WritePrivateProfileString("S", k, "x", file)) << k;
  EXPECT_EQ(ReadAll(file), before);
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "x", "")) << "no file name";

  // Odd but sound names work both ways.
  struct TCase {
    const char *section, *key;
  } const good[] = {{"a=b", "k"}, {"[x", "k"},  {";s", "k"},
                    {"S", "k;x"}, {"S", "a b"}, {"S", "#k"}};
  for (const TCase& c : good) {
    ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, "ok", file)) << c.section << c.key;
    EXPECT_EQ(Get(file, c.section, c.key), "ok") << c.section << "/" << c.key;
  }
  EXPECT_EQ(Get(file, "S", "k"), "v");
}

TEST_F(ProfileTest, DirectoryInPlaceOfTheFile) {
  fs::create_directory(file);
  EXPECT_EQ(Get(file, "S", "k"), "<def>");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", file));
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_TRUE(Strays().empty());
}

TEST_F(ProfileTest, CreatesMissingFolders) {
  const std::string deep = dir + "/a/b/c/game.ini";
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", deep));
  EXPECT_EQ(Get(deep, "S", "k"), "v");
  EXPECT_EQ(ModeOf(dir + "/a"), 0700u);
  EXPECT_EQ(ModeOf(dir + "/a/b/c"), 0700u);
}

TEST_F(ProfileTest, KeepsModeAndWritesThroughSymbolicLinks) {
  WriteRaw(file, "[S]\nk=1\n");
  ::chmod(file.c_str(), 0640);
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "2", file));
  EXPECT_EQ(ModeOf(file), 0640u);

  const std::string link = dir + "/link.ini";
  fs::create_symlink(file, link);
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "3", link));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadAll(file), "[S]\nk=3\n");
}

// Every entry of a folder with its inode, kind, mode, owner, links and bytes.
std::string Snapshot(const std::string& folder) {
  std::string out;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().string());
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    struct stat st {};
    ::lstat(name.c_str(), &st);
    out += name + " ino=" + std::to_string(st.st_ino) + " mode=" + std::to_string(st.st_mode) +
           " owner=" + std::to_string(st.st_uid) + ":" + std::to_string(st.st_gid) +
           " links=" + std::to_string(st.st_nlink);
    if (S_ISREG(st.st_mode) && (st.st_mode & 0400)) out += " [" + ReadAll(name) + "]";
    out += "\n";
  }
  return out;
}

// Files an ordinary user's write must leave exactly as they are.
TEST_F(ProfileTest, FilesTheWriterMayNotChange) {
  struct TCase {
    const char* what;
    std::function<void(const std::string& d)> arrange;      // as the writer
    std::function<void(const std::string& d)> arrangeRoot;  // as root, when given
    std::vector<std::string> writes;                        // file names in the folder
    TWriteFault fault;                                      // why they are refused
  } const cases[] = {
      {"a read-only file",
       [](const std::string& d) {
         WriteRaw(d + "/game.ini", "[S]\nk=v\n");
         ::chmod((d + "/game.ini").c_str(), 0444);
       },
       nullptr,
       {"game.ini"},
       TWriteFault::ReadOnly},
      {"an unreadable file",
       [](const std::string& d) {
         WriteRaw(d + "/game.ini", "[S]\nk=v\n");
         ::chmod((d + "/game.ini").c_str(), 0);
         EXPECT_EQ(Get(d + "/game.ini", "S", "k"), "<def>");
       },
       nullptr,
       {"game.ini"},
       TWriteFault::ReadOnly},
      {"a read-only folder",
       [](const std::string& d) {
         WriteRaw(d + "/game.ini", "[S]\nk=v\n");
         ::chmod(d.c_str(), 0500);
       },
       nullptr,
       {"game.ini", "other.ini"},
       TWriteFault::ReadOnlyFolder},
      {"a file with two hard links",
       [](const std::string& d) {
         WriteRaw(d + "/game.ini", "[S]\nk=v\n");
         ASSERT_EQ(::link((d + "/game.ini").c_str(), (d + "/second.ini").c_str()), 0);
       },
       nullptr,
       {"game.ini", "second.ini"},
       TWriteFault::HardLinks},
      {"another user's file the writer may write",
       [](const std::string&) {},
       [](const std::string& d) {
         WriteRaw(d + "/game.ini", "[S]\nk=v\n");
         ::chown((d + "/game.ini").c_str(), 0, 0);
         ::chmod((d + "/game.ini").c_str(), 0666);
       },
       {"game.ini"},
       TWriteFault::KeepOwner},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.arrangeRoot && ::geteuid() != 0) {
      std::printf("needs root to make another user's file: %s\n", c.what);
      continue;
    }
    fs::remove_all(dir);
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const std::string d = dir;
    AsUnprivileged(
        [&] {
          if (c.arrangeRoot) c.arrangeRoot(d);
        },
        [&] {
          c.arrange(d);
          const std::string before = Snapshot(d);
          for (const std::string& name : c.writes) {
            const TWriteResult result = WritePrivateProfileString("S", "k", "new", d + "/" + name);
            EXPECT_FALSE(result) << name;
            EXPECT_EQ(result.Fault, c.fault) << name;
            EXPECT_EQ(result.Path, d + "/" + name);
          }
          EXPECT_EQ(Snapshot(d), before);
          ::chmod(d.c_str(), 0700);
        });
  }
}

// Root writing a user's file (say, through sudo keeping HOME) leaves it the
// user's: same owner, group and mode, so the user can still write it.
TEST_F(ProfileTest, ReplacingKeepsOwnerGroupAndMode) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to own files for another user";
  const TNobody nobody;
  struct TCase {
    uid_t uid;
    gid_t gid;
    mode_t mode;
  } const cases[] = {{nobody.Uid, nobody.Gid, 0640}, {nobody.Uid, 0, 0660}, {0, nobody.Gid, 0604}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.uid) + ":" + std::to_string(c.gid));
    WriteRaw(file, "[S]\nk=v\n");
    ASSERT_EQ(::chown(file.c_str(), c.uid, c.gid), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "root", file));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, c.uid);
    EXPECT_EQ(st.st_gid, c.gid);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    EXPECT_EQ(ReadAll(file), "[S]\nk=root\n");
  }
  EXPECT_TRUE(Strays().empty());
}

TEST_F(ProfileTest, HugeFileIsUnreadableAndNeverWritten) {
  // Exactly at the limit is still a profile.
  std::string text = "[S]\nk=v\n;";
  text.resize(kMaxProfileBytes - 1, 'x');
  text += '\n';
  WriteRaw(file, text);
  EXPECT_EQ(Get(file, "S", "k"), "v");
  EXPECT_FALSE(WritePrivateProfileString("S", "long", "value", file)) << "would pass the limit";

  text.back() = 'x';
  text += '\n';
  WriteRaw(file, text);
  EXPECT_EQ(Get(file, "S", "k"), "<def>");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "w", file));
  EXPECT_EQ(ReadAll(file), text);
  EXPECT_TRUE(Strays().empty());
}

// A file deeper than PATH_MAX (its folders made by a shell, say) is read back
// as it is written: both walk to it one folder at a time.
TEST_F(ProfileTest, FilePastPathMaxReadsBackWhatWasWritten) {
  const std::string part(200, 'd');
  std::string deep = dir;
  int depth = 0;
  {
    int at = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(at, 0);
    for (; deep.size() < PATH_MAX + 100; ++depth) {
      ASSERT_EQ(::mkdirat(at, part.c_str(), 0700), 0);
      const int next = ::openat(at, part.c_str(), O_RDONLY | O_DIRECTORY);
      ::close(at);
      ASSERT_GE(at = next, 0);
      deep += "/" + part;
    }
    ::close(at);
  }
  const std::string ini = deep + "/game.ini";
  ASSERT_GT(ini.size(), std::size_t{PATH_MAX});
  EXPECT_TRUE(WritePrivateProfileString("S", "k", "deep", ini));
  EXPECT_EQ(Get(ini, "S", "k"), "deep");
  EXPECT_TRUE(WritePrivateProfileStrings({{"S", "k", "deeper"}, {"T", "j", "too"}}, ini));
  EXPECT_EQ(Get(ini, "S", "k"), "deeper");
  EXPECT_EQ(Get(ini, "T", "j"), "too");

  // Taken apart from the bottom up, as remove_all cannot name the depths.
  for (; depth > 0; --depth) {
    std::string path = dir;
    for (int i = 1; i < depth; ++i) path += "/" + part;
    const int at = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    int cur = at;
    for (int i = 1; i < depth; ++i) {
      const int next = ::openat(cur, part.c_str(), O_RDONLY | O_DIRECTORY);
      if (cur != at) ::close(cur);
      cur = next;
    }
    const int last = ::openat(cur, part.c_str(), O_RDONLY | O_DIRECTORY);
    for (const char* name : {"game.ini", kLock}) ::unlinkat(last, name, 0);
    ::close(last);
    EXPECT_EQ(::unlinkat(cur, part.c_str(), AT_REMOVEDIR), 0) << depth;
    if (cur != at) ::close(cur);
    ::close(at);
  }
}

// Several keys in one write: all of them land, in order, with one rename; a
// bad name among them refuses them all.
TEST_F(ProfileTest, SeveralKeysInOneWrite) {
  WriteRaw(file, "; mine\n[Game]\nDelay=2\n");
  const struct stat before = [&] {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st;
  }();
  ASSERT_TRUE(WritePrivateProfileStrings({{"Game", "Delay", "0"},
                                          {"Game", "Strong", "1"},
                                          {"Other", "k", "v"},
                                          {"Game", "Delay", "5"}},
                                         file));
  EXPECT_EQ(ReadAll(file), "; mine\n[Game]\nDelay=5\nStrong=1\n[Other]\nk=v\n");
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "replaced";

  EXPECT_EQ(WritePrivateProfileStrings({{"Game", "Delay", "7"}, {"Game", "", "x"}}, file).Fault,
            TWriteFault::BadName);
  // Nothing to change: the file is left as it is.
  ASSERT_TRUE(WritePrivateProfileStrings({{"Game", "Delay", "5"}, {"Other", "k", "v"}}, file));
  struct stat same {};
  ASSERT_EQ(::stat(file.c_str(), &same), 0);
  EXPECT_EQ(same.st_ino, after.st_ino);
  EXPECT_EQ(ReadAll(file), "; mine\n[Game]\nDelay=5\nStrong=1\n[Other]\nk=v\n");
  EXPECT_TRUE(Strays().empty());
}

// A write that changes nothing is no refusal, even where the file may not be
// written, and takes no lock; one that would change something is refused.
TEST_F(ProfileTest, UnchangedFileNeedsNoWrite) {
  WriteRaw(file, "[S]\nk=v\nj=w\n");
  AsUnprivileged(
      [] {},
      [&] {
        ASSERT_EQ(::chmod(dir.c_str(), 0500), 0);
        EXPECT_TRUE(WritePrivateProfileStrings({{"S", "k", "v"}, {"S", "j", " w "}}, file));
        EXPECT_EQ(WritePrivateProfileStrings({{"S", "k", "v"}, {"S", "j", "x"}}, file).Fault,
                  TWriteFault::ReadOnlyFolder);
        EXPECT_FALSE(fs::exists(dir + "/" + kLock));
        EXPECT_EQ(ReadAll(file), "[S]\nk=v\nj=w\n");
        ASSERT_EQ(::chmod(dir.c_str(), 0700), 0);
      });
}

// Any byte soup: a write then reads back, and no other lookup changes.
TEST_F(ProfileTest, GarbageFilesStayConsistent) {
  const char* names[] = {"A", "b", "C"};
  const char alphabet[] = "AbC=[] ;\r\n\n\n\t\xEF\xBB\xBF\x80\xFFxyz";
  std::mt19937 rng(20240611);
  for (int round = 0; round < 300; ++round) {
    std::string soup;
    const int len = static_cast<int>(rng() % 120);
    for (int i = 0; i < len; ++i) soup += alphabet[rng() % (sizeof alphabet - 1)];
    if (rng() % 8 == 0) soup += '\0';
    WriteRaw(file, soup);

    auto lookups = [&] {
      std::vector<std::string> all;
      for (const char* s : names)
        for (const char* k : names) all.push_back(Get(file, s, k));
      return all;
    };
    const std::vector<std::string> before = lookups();
    const int s = static_cast<int>(rng() % 3), k = static_cast<int>(rng() % 3);
    ASSERT_TRUE(WritePrivateProfileString(names[s], names[k], "new", file)) << round;
    std::vector<std::string> after = lookups();
    EXPECT_EQ(after[static_cast<std::size_t>(s * 3 + k)], "new") << round;
    after[static_cast<std::size_t>(s * 3 + k)] = before[static_cast<std::size_t>(s * 3 + k)];
    EXPECT_EQ(after, before) << round;
  }
}

// Two processes write 200 keys each, through one path or through two paths
// to one file, from the same environment or from two: one lock serves them.
TEST_F(ProfileTest, ConcurrentProcessesLoseNoKeys) {
  constexpr int kWrites = 200;
  fs::create_symlink(file, dir + "/link.ini");
  fs::create_directory_symlink(dir, root + "/cfg-link");
  const std::string otherRuntime = root + "/run2";
  ASSERT_EQ(::mkdir(otherRuntime.c_str(), 0700), 0);
  struct TCase {
    const char* what;
    std::string second;         // the other process's path
    const char* secondRuntime;  // and its XDG_RUNTIME_DIR
  } const cases[] = {
      {"one path", file, runtime.c_str()},
      {"a linked file", dir + "/link.ini", runtime.c_str()},
      {"a linked folder", root + "/cfg-link/game.ini", runtime.c_str()},
      {"one without a runtime folder", file, nullptr},
      {"two runtime folders, a linked file", dir + "/link.ini", otherRuntime.c_str()},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    WriteRaw(file, "");  // a link to a missing file is refused
    const std::string paths[2] = {file, c.second};
    const char* runtimes[2] = {runtime.c_str(), c.secondRuntime};
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
      children[p] = ::fork();
      ASSERT_GE(children[p], 0);
      if (children[p] == 0) {
        runtimeVar.Set(runtimes[p]);
        int failures = 0;
        for (int i = 0; i < kWrites; ++i)
          failures += !WritePrivateProfileString("Shared",
                                                 "p" + std::to_string(p) + "_" + std::to_string(i),
                                                 std::to_string(i), paths[p]);
        ::_exit(failures == 0 ? 0 : 1);
      }
    }
    for (pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write was refused";
    }
    for (int p = 0; p < 2; ++p)
      for (int i = 0; i < kWrites; ++i)
        ASSERT_EQ(Get(file, "Shared", "p" + std::to_string(p) + "_" + std::to_string(i)),
                  std::to_string(i))
            << p << "/" << i;
    std::vector<std::string> strays = Strays();
    std::erase(strays, "link.ini");
    EXPECT_TRUE(strays.empty());
  }
  EXPECT_TRUE(fs::is_empty(runtime));
  EXPECT_TRUE(fs::is_empty(otherRuntime));
}

// The lock is the file beside the settings, whatever the environment and
// whichever path leads there.
TEST_F(ProfileTest, OneLockWhateverTheEnvironment) {
  fs::create_symlink(file, dir + "/link.ini");
  WriteRaw(file, "");
  const std::string want = dir + "/" + kLock;
  for (const char* r : {runtime.c_str(), static_cast<const char*>(nullptr), "relative", "/none"}) {
    SCOPED_TRACE(r ? r : "(unset)");
    runtimeVar.Set(r);
    EXPECT_EQ(ProfileLockPath(file), want);
    EXPECT_EQ(ProfileLockPath(dir + "/link.ini"), want);
    ASSERT_TRUE(WritePrivateProfileString("S", "k", r ? r : "unset", file));
  }
  EXPECT_TRUE(fs::is_empty(runtime));
}

// Holds a profile's lock in a child process: for holdMs milliseconds, or
// until it goes when holdMs is negative.
class TLockHolder {
 public:
  explicit TLockHolder(const std::string& fileName, int holdMs = -1) {
    const std::string lockPath = ProfileLockPath(fileName);
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
      const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
      if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
      if (holdMs >= 0) {
        ::usleep(static_cast<useconds_t>(holdMs) * 1000);
      } else {
        char c;
        (void)!::read(release[0], &c, 1);
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    release_ = release[1];
    char ok = 'n';
    locked_ = ::read(ready[0], &ok, 1) == 1 && ok == 'y';
    ::close(ready[0]);
  }
  ~TLockHolder() {
    if (pid_ <= 0) return;
    ::close(release_);  // end of file lets the child go
    ::waitpid(pid_, nullptr, 0);
  }
  TLockHolder(const TLockHolder&) = delete;
  TLockHolder& operator=(const TLockHolder&) = delete;
  bool Locked() const { return locked_; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool locked_ = false;
};

// Another process holding the lock delays a write for a while at most: the
// write then goes through when the lock comes free, or is refused. Right
// after a refusal, writes to the file do not wait again.
TEST_F(ProfileTest, HeldLockIsWaitedForAWhileOnly) {
  WriteRaw(file, "[S]\nk=v\n");
  ::alarm(60);  // a hang ends the test instead of the run
  {
    TLockHolder holder(file);
    ASSERT_TRUE(holder.Locked());
    const TWriteResult result = WritePrivateProfileString("S", "k", "held", file);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Fault, TWriteFault::Busy);
  }
  {
    TLockHolder holder(file, 300);
    ASSERT_TRUE(holder.Locked());
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "hurried", file)) << "waited again";
  }
  ::usleep(2100 * 1000);  // past the time writes do not wait
  {
    TLockHolder holder(file, 300);
    ASSERT_TRUE(holder.Locked());
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "late", file));
  }
  ::alarm(0);
  EXPECT_EQ(ReadAll(file), "[S]\nk=late\n");
  EXPECT_TRUE(Strays().empty());
}

// A write leaves the folder as it was but for its lock: files that only look
// like a writer's stay, and a link planted where the lock is is never
// followed.
TEST_F(ProfileTest, FolderKeepsWhatWasThere) {
  const std::string mine[] = {".game.ini.tmpbackup", ".game.ini.tmpAbC123", ".game.ini.tmp",
                              "game.ini.lock", ".game.ini.lock.old"};
  for (const std::string& name : mine) WriteRaw(dir + "/" + name, "mine");
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", file));
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "w", file));
  for (const std::string& name : mine) EXPECT_EQ(ReadAll(dir + "/" + name), "mine") << name;
  EXPECT_EQ(Strays().size(), std::size(mine));
  const std::string lock = ProfileLockPath(file);
  EXPECT_EQ(lock, dir + "/" + kLock);
  EXPECT_EQ(ModeOf(lock), 0600u);

  // An existing lock that anyone may open is made the owner's alone again.
  ASSERT_EQ(::chmod(lock.c_str(), 0666), 0);
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "x", file));
  EXPECT_EQ(ModeOf(lock), 0600u);

  // A link where the lock is, to nothing or to a file of the writer's, is
  // never followed: the file it leads to is neither made nor emptied.
  fs::remove(lock);
  const std::string kept = root + "/kept";
  WriteRaw(kept, "kept");
  for (const std::string& planted : {root + "/planted", kept}) {
    SCOPED_TRACE(planted);
    fs::remove(lock);
    fs::create_symlink(planted, lock);
    const TWriteResult result = WritePrivateProfileString("S", "k", "y", file);
    EXPECT_EQ(result.Fault, TWriteFault::BadLock);
    EXPECT_FALSE(fs::exists(root + "/planted"));
    EXPECT_EQ(ReadAll(kept), "kept");
    EXPECT_TRUE(fs::is_symlink(lock));
    EXPECT_EQ(Get(file, "S", "k"), "x");
  }
}

// A write that cannot be made leaves no folder behind.
TEST_F(ProfileTest, RefusedWriteMakesNoFolders) {
  std::string tooLong = dir;
  while (tooLong.size() < PATH_MAX + 10) tooLong += "/abcdefghij";
  const std::string paths[] = {
      tooLong + "/game.ini",                                         // longer than a path may be
      dir + "/a/b/" + std::string(NAME_MAX + 1, 'n') + "/game.ini",  // an over-long folder name
  };
  for (const std::string& p : paths) {
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", p));
    EXPECT_TRUE(fs::is_empty(dir)) << p.size();
  }
  // A write refused under the lock takes the lock file and the folders made
  // for it away again.
  const TWriteResult result = WritePrivateProfileString(
      "S", "k", std::string(kMaxProfileBytes, 'v'), dir + "/a/b/game.ini");
  EXPECT_EQ(result.Fault, TWriteFault::TooLarge);
  EXPECT_TRUE(fs::is_empty(dir));
}

// Root with a user's HOME, and a user whose folder another user owns: a link
// is followed, to read as to write, only where its owner could write what it
// leads to, or when the writer owns both.
TEST_F(ProfileTest, LinksAreFollowedOnlyWhereTheirOwnerCouldWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make other users' links";
  const TNobody nobody;
  const TDaemon daemon;
  ASSERT_EQ(::chmod(root.c_str(), 0711), 0);
  ASSERT_EQ(::chown(dir.c_str(), nobody.Uid, nobody.Gid), 0);
  // A root-only spool folder holding a file of the user's, and a folder of
  // the user's own.
  const std::string secret = root + "/secret", rootsIni = root + "/roots.ini",
                    rootDir = root + "/rootdir", spool = root + "/spool",
                    spooled = spool + "/users.ini", hidden = spool + "/hidden",
                    hiddenIni = hidden + "/users.ini", own = root + "/own",
                    usersIni = own + "/users.ini", group = root + "/group",
                    groupIni = group + "/users.ini";
  WriteRaw(secret, "[S]\nk=root only\n");
  WriteRaw(rootsIni, "[S]\nk=v\n");
  ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(rootDir.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(spool.c_str(), 0700), 0);
  for (const std::string& users : {own, hidden}) {
    ASSERT_EQ(::mkdir(users.c_str(), 0700), 0);
    ASSERT_EQ(::chown(users.c_str(), nobody.Uid, nobody.Gid), 0);
  }
  // Root's folder that the user's group may write.
  ASSERT_EQ(::mkdir(group.c_str(), 0700), 0);
  ASSERT_EQ(::chown(group.c_str(), 0, nobody.Gid), 0);
  ASSERT_EQ(::chmod(group.c_str(), 0770), 0);
  for (const std::string& users : {spooled, hiddenIni, usersIni, groupIni}) {
    WriteRaw(users, "[S]\nk=v\n");
    ASSERT_EQ(::chown(users.c_str(), nobody.Uid, nobody.Gid), 0);
  }
  struct TCase {
    const char* what;
    const char* link;  // in the user's folder
    std::string target;
    uid_t linkOwner;
    const char* write;  // the path written, in the user's folder
    bool followed;
    std::string watch;  // the file the write changes, or must not
  } const cases[] = {
      {"the user's link to root's file", "game.ini", secret, nobody.Uid, "game.ini", false, secret},
      {"the user's link to the user's file in a root-only folder", "game.ini", spooled, nobody.Uid,
       "game.ini", false, spooled},
      {"the user's link to the user's folder in a root-only folder", "game.ini", hiddenIni,
       nobody.Uid, "game.ini", false, hiddenIni},
      {"the user's link to the user's own folder", "game.ini", usersIni, nobody.Uid, "game.ini",
       true, usersIni},
      {"the user's link into a folder of the user's group", "game.ini", groupIni, nobody.Uid,
       "game.ini", true, groupIni},
      {"root's own link to root's file", "game.ini", rootsIni, 0, "game.ini", true, rootsIni},
      {"the user's link to root's folder", "sub", rootDir, nobody.Uid, "sub/game.ini", false,
       rootDir + "/game.ini"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string link = dir + "/" + c.link;
    fs::remove(link);
    fs::create_symlink(c.target, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner ? nobody.Gid : 0), 0);
    const std::string before = ReadAll(c.watch);
    EXPECT_EQ(Get(dir + "/" + c.write, "S", "k"), c.followed ? "v" : "<def>") << "the read";
    const TWriteResult result = WritePrivateProfileString("S", "k", "new", dir + "/" + c.write);
    if (c.followed) {
      EXPECT_TRUE(result) << WriteFaultText(result.Fault);
      EXPECT_EQ(ReadAll(c.watch), "[S]\nk=new\n");
    } else {
      EXPECT_EQ(result.Fault, TWriteFault::UnsafeLink);
      EXPECT_EQ(ReadAll(c.watch), before);
      EXPECT_TRUE(fs::is_empty(rootDir));
      for (const std::string& folder : {spool, hidden})
        EXPECT_FALSE(fs::exists(folder + "/.users.ini.lock")) << "a lock was left in " << folder;
    }
  }
  EXPECT_EQ(OwnerOf(usersIni), std::pair(nobody.Uid, nobody.Gid));

  // A user whose settings folder another user owns (a shared sticky folder):
  // that user's link to the first user's file is not followed.
  const std::string shared = root + "/shared", mine = dir + "/mine.ini";
  ASSERT_EQ(::mkdir(shared.c_str(), 01777), 0);
  ASSERT_EQ(::chown(shared.c_str(), daemon.Uid, daemon.Gid), 0);
  WriteRaw(mine, "[S]\nk=mine\n");
  ASSERT_EQ(::chown(mine.c_str(), nobody.Uid, nobody.Gid), 0);
  fs::create_symlink(mine, shared + "/game.ini");
  ASSERT_EQ(::lchown((shared + "/game.ini").c_str(), daemon.Uid, daemon.Gid), 0);
  RunAs(nobody, [&] {
    EXPECT_EQ(WritePrivateProfileString("S", "k", "new", shared + "/game.ini").Fault,
              TWriteFault::UnsafeLink);
    EXPECT_EQ(ReadAll(mine), "[S]\nk=mine\n");
  });
  // A link root made (an administrator's, say) is followed by everyone.
  ASSERT_EQ(::lchown((shared + "/game.ini").c_str(), 0, 0), 0);
  RunAs(nobody, [&] {
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "new", shared + "/game.ini"));
    EXPECT_EQ(ReadAll(mine), "[S]\nk=new\n");
  });

  // In a sticky folder open to all, another user's link is not followed,
  // though that user could write where it leads: the kernel's own rule.
  const std::string sticky = root + "/sticky", theirs = sticky + "/theirs.ini";
  ASSERT_EQ(::mkdir(sticky.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(sticky.c_str(), 01777), 0);
  WriteRaw(theirs, "[S]\nk=mine\n");
  ASSERT_EQ(::chown(theirs.c_str(), nobody.Uid, nobody.Gid), 0);
  fs::create_symlink(theirs, sticky + "/game.ini");
  ASSERT_EQ(::lchown((sticky + "/game.ini").c_str(), daemon.Uid, daemon.Gid), 0);
  RunAs(nobody, [&] {
    EXPECT_EQ(Get(sticky + "/game.ini", "S", "k"), "<def>");
    EXPECT_EQ(WritePrivateProfileString("S", "k", "new", sticky + "/game.ini").Fault,
              TWriteFault::UnsafeLink);
    EXPECT_EQ(ReadAll(theirs), "[S]\nk=mine\n");
  });
}

// Reads look before they open: a FIFO in the file's place, or at the end of a
// link, is never opened, so what waits in it stays there.
TEST_F(ProfileTest, ReadsNeverOpenAFifo) {
  const std::string fifo = root + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(fifo, file);
  const int fd = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  const std::string waiting = "[S]\nk=v\n";
  ASSERT_EQ(::write(fd, waiting.data(), waiting.size()), static_cast<ssize_t>(waiting.size()));
  EXPECT_EQ(Get(file, "S", "k"), "<def>");
  EXPECT_EQ(Get(fifo, "S", "k"), "<def>");
  int left = 0;
  EXPECT_EQ(::ioctl(fd, FIONREAD, &left), 0);
  EXPECT_EQ(left, static_cast<int>(waiting.size())) << "a read took from the FIFO";
  ::close(fd);
}

// What a write makes in a folder the writer does not own gets that folder's
// owner and group: root with a user's HOME leaves the user's settings the
// user's. A user who cannot hand things over is refused and makes nothing.
TEST_F(ProfileTest, CreatedEntriesTakeTheFolderOwner) {
  const auto refusedIn = [](const std::string& folder) {
    const std::string made = folder + "/vorlik-profile-test-" + std::to_string(::getpid());
    EXPECT_EQ(WritePrivateProfileString("S", "k", "v", made + ".ini").Fault,
              TWriteFault::ForeignFolder);
    EXPECT_EQ(WritePrivateProfileString("S", "k", "v", made + "/game.ini").Fault,
              TWriteFault::ForeignFolder);
    EXPECT_FALSE(fs::exists(made + ".ini"));
    EXPECT_FALSE(fs::exists(made));
    EXPECT_FALSE(
        fs::exists(folder + "/.vorlik-profile-test-" + std::to_string(::getpid()) + ".ini.lock"));
  };
  if (::geteuid() != 0) {
    // /tmp is root's and open to all: nothing of ours may be made there.
    struct stat tmp {};
    if (::stat("/tmp", &tmp) == 0 && tmp.st_uid != ::geteuid() && ::access("/tmp", W_OK) == 0)
      refusedIn("/tmp");
    else
      std::printf("no folder of another user to write in\n");
    return;
  }
  const TNobody nobody;
  ASSERT_EQ(::chmod(root.c_str(), 0711), 0);
  const std::string home = root + "/home", config = home + "/.config";
  ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
  ASSERT_EQ(::chown(home.c_str(), nobody.Uid, nobody.Gid), 0);
  const std::string ini = config + "/vorlik.ini";
  ASSERT_TRUE(WritePrivateProfileString("Game", "Delay", "2", ini));
  for (const std::string& made : {config, ini, config + "/.vorlik.ini.lock"}) {
    EXPECT_EQ(OwnerOf(made), std::pair(nobody.Uid, nobody.Gid)) << made;
    EXPECT_EQ(ModeOf(made), made == config ? 0700u : 0600u) << made;
  }
  RunAs(nobody, [&] {
    EXPECT_TRUE(WritePrivateProfileString("Game", "Delay", "0", ini));
    EXPECT_EQ(Get(ini, "Game", "Delay"), "0");
    EXPECT_TRUE(WritePrivateProfileString("Other", "k", "v", config + "/other.ini"));
  });

  const std::string open = root + "/open";
  ASSERT_EQ(::mkdir(open.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  RunAs(nobody, [&] { refusedIn(open); });
}

// The lock is a file only the folder's owner may open: another user who can
// read the folder cannot hold up the player's writes, and a lock file that
// another user planted is not used.
TEST_F(ProfileTest, NoOtherUserCanHoldOrPlantTheLock) {
  WriteRaw(file, "[S]\nk=v\n");
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "w", file));
  const std::string lock = ProfileLockPath(file);
  EXPECT_EQ(OwnerOf(lock).first, ::geteuid());
  EXPECT_EQ(ModeOf(lock), 0600u);
  if (::geteuid() != 0) return;

  const TNobody nobody;
  const TDaemon daemon;
  ASSERT_EQ(::chmod(root.c_str(), 0711), 0);
  ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
  ChownTree(dir, nobody.Uid, nobody.Gid);
  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(daemon.Gid) != 0 || ::setuid(daemon.Uid) != 0)
      ::_exit(2);
    // What a reader of the folder can do: lock the folder, not the lock file.
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    const bool held = folder >= 0 && ::flock(folder, LOCK_EX) == 0;
    const bool lockOpened = ::open(lock.c_str(), O_RDONLY) >= 0;
    const char report = held && !lockOpened ? 'y' : 'n';
    (void)!::write(ready[1], &report, 1);
    char c;
    (void)!::read(release[0], &c, 1);
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  char report = 'n';
  ASSERT_EQ(::read(ready[0], &report, 1), 1);
  EXPECT_EQ(report, 'y') << "the other user opened the lock, or could not lock the folder";
  RunAs(nobody, [&] {
    const TWriteResult result = WritePrivateProfileString("S", "k", "x", file);
    EXPECT_TRUE(result) << WriteFaultText(result.Fault);
  });
  ::close(release[1]);
  ::waitpid(other, nullptr, 0);
  ::close(ready[0]);

  fs::remove(lock);
  WriteRaw(lock, "");
  ASSERT_EQ(::chown(lock.c_str(), daemon.Uid, daemon.Gid), 0);
  ASSERT_EQ(::chmod(lock.c_str(), 0666), 0);
  RunAs(nobody, [&] {
    EXPECT_EQ(WritePrivateProfileString("S", "k", "planted", file).Fault, TWriteFault::BadLock);
  });
  // Root could open it, but does not take it over either.
  EXPECT_EQ(WritePrivateProfileString("S", "k", "planted", file).Fault, TWriteFault::BadLock);
  EXPECT_EQ(OwnerOf(lock).first, daemon.Uid);
  EXPECT_EQ(Get(file, "S", "k"), "x");
}

// A POSIX ACL (stored as the attribute system.posix_acl_access) for the owner,
// one more user, the group class and others.
std::string AclFor(uid_t user) {
  std::string acl;
  const auto u32 = [&acl](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) acl += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  const auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
    u32(static_cast<std::uint32_t>(tag) | static_cast<std::uint32_t>(perm) << 16);
    u32(id);
  };
  u32(2);                      // version
  entry(0x01, 6, 0xFFFFFFFF);  // owner: rw
  entry(0x02, 4, user);        // one user: r
  entry(0x04, 4, 0xFFFFFFFF);  // owning group: r
  entry(0x10, 4, 0xFFFFFFFF);  // mask: r
  entry(0x20, 0, 0xFFFFFFFF);  // others: none
  return acl;
}

std::string Attribute(const std::string& path, const char* name) {
  char buf[512];
  const ssize_t n = ::getxattr(path.c_str(), name, buf, sizeof buf);
  return n < 0 ? "<none>" : std::string(buf, static_cast<std::size_t>(n));
}

// A rewrite keeps the file's extended attributes, its ACL among them; one it
// cannot give the new file refuses the write.
TEST_F(ProfileTest, RewriteKeepsExtendedAttributes) {
  const std::string acl = AclFor(TDaemon().Uid);
  AsUnprivileged(
      [] {},
      [&] {
        WriteRaw(file, "[S]\nk=v\n");
        if (::setxattr(file.c_str(), "user.note", "kept", 4, 0) != 0 ||
            ::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0) {
          std::printf("the file system keeps no user attributes or ACLs here\n");
          return;
        }
        const mode_t mode = ModeOf(file);
        ASSERT_TRUE(WritePrivateProfileString("S", "k", "w", file));
        EXPECT_EQ(ReadAll(file), "[S]\nk=w\n");
        EXPECT_EQ(Attribute(file, "user.note"), "kept");
        EXPECT_EQ(Attribute(file, "system.posix_acl_access"), acl);
        EXPECT_EQ(ModeOf(file), mode);
      });
  if (::geteuid() != 0) return;

  // File capabilities, which only root may set: root keeps them, the user's
  // own write cannot and is refused.
  const TNobody nobody;
  std::string caps;
  for (std::uint32_t v : {0x02000000u, 1u << 10, 0u, 0u, 0u})
    for (int i = 0; i < 4; ++i) caps += static_cast<char>((v >> (8 * i)) & 0xFF);
  WriteRaw(file, "[S]\nk=v\n");
  ChownTree(root, nobody.Uid, nobody.Gid);
  ASSERT_EQ(::setxattr(file.c_str(), "security.capability", caps.data(), caps.size(), 0), 0);
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "root", file));
  EXPECT_EQ(Attribute(file, "security.capability"), caps);
  EXPECT_EQ(OwnerOf(file), std::pair(nobody.Uid, nobody.Gid));
  RunAs(nobody, [&] {
    EXPECT_EQ(WritePrivateProfileString("S", "k", "user", file).Fault, TWriteFault::KeepAttributes);
    EXPECT_EQ(ReadAll(file), "[S]\nk=root\n");
    EXPECT_TRUE(Strays().empty());
  });
}

// The temporary file a killed writer noted in the lock is removed by the next
// writer only when it is a writer's of this file: the writer's own, root's
// (a root writer killed before it gave the file away), the folder owner's or
// the file owner's. A name that is no temporary file of this file is never
// touched.
TEST_F(ProfileTest, NotedTemporaryFileIsRemovedOnlyWhenAWritersOwn) {
  WriteRaw(file, "[S]\nk=v\n");
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "w", file));
  const std::string lock = ProfileLockPath(file);
  enum TOwner { kWriter, kOther, kRoot };  // kOther writes nothing here
  struct TCase {
    const char* name;
    TOwner owner;
    bool removed;
  } const cases[] = {
      {".game.ini.tmpAAAAAA", kWriter, true},   {".game.ini.tmpBBBBBB", kOther, false},
      {".game.ini.tmpDDDDDD", kRoot, true},     {"victim.ini", kWriter, false},
      {".other.ini.tmpCCCCCC", kWriter, false},
  };
  const bool asRoot = ::geteuid() == 0;
  const TNobody nobody;
  if (asRoot) {
    ASSERT_EQ(::chmod(root.c_str(), 0711), 0);
  }
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.owner != kWriter && !asRoot) continue;
    // Root writes as another user, the folder's and the file's owner.
    if (asRoot) ChownTree(dir, nobody.Uid, nobody.Gid);
    const std::string path = dir + "/" + c.name;
    WriteRaw(path, "left");
    const uid_t owner = c.owner == kOther ? TDaemon().Uid : c.owner == kRoot ? 0 : nobody.Uid;
    if (asRoot) {
      ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
    }
    WriteRaw(lock, c.name);
    const auto write = [&] {
      EXPECT_TRUE(WritePrivateProfileString("S", "k", c.name, file));
      EXPECT_EQ(fs::exists(path), !c.removed);
      EXPECT_EQ(ReadAll(lock), "") << "the note is cleared";
    };
    if (asRoot)
      RunAs(nobody, write);
    else
      write();
    fs::remove(path);
  }
}

TEST(ProfilePath, PlainNamesGoToTheConfigFolder) {
  TEnvVar xdg("XDG_CONFIG_HOME"), home("HOME");
  const passwd* pw = ::getpwuid(::getuid());
  ASSERT_NE(pw, nullptr);
  const std::string account = std::string(pw->pw_dir) + "/.config/vorlik.ini";
  struct TCase {
    const char* xdg;
    const char* home;
    const char* name;
    std::string want;
  } const cases[] = {
      {"/cfg", "/home/ann", "vorlik.ini", "/cfg/vorlik.ini"},
      {"/cfg/", "/home/ann", "vorlik.ini", "/cfg/vorlik.ini"},
      {nullptr, "/home/ann", "vorlik.ini", "/home/ann/.config/vorlik.ini"},
      {"", "/home/ann/", "vorlik.ini", "/home/ann/.config/vorlik.ini"},
      {"relative/cfg", "/home/ann", "vorlik.ini", "/home/ann/.config/vorlik.ini"},
      {"/cfg", "/home/ann", "./vorlik.ini", "./vorlik.ini"},
      {"/cfg", "/home/ann", "/etc/vorlik.ini", "/etc/vorlik.ini"},
      // A HOME that is not absolute is passed over for the account's home.
      {nullptr, "relative/home", "vorlik.ini", account},
      {"relative/cfg", ".", "vorlik.ini", account},
      {nullptr, "", "vorlik.ini", account},
      {nullptr, nullptr, "vorlik.ini", account},
  };
  for (const TCase& c : cases) {
    xdg.Set(c.xdg);
    home.Set(c.home);
    EXPECT_EQ(ProfilePath(c.name), c.want)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)") << " " << c.name;
  }
}

TEST_F(ProfileTest, PlainNameReadsAndWritesInTheConfigFolder) {
  TEnvVar xdg("XDG_CONFIG_HOME");
  const std::string config = dir + "/config";
  xdg.Set(config.c_str());
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", "vorlik.ini"));
  EXPECT_EQ(ReadAll(config + "/vorlik.ini"), "[S]\nk=v\n");
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", 10, "vorlik.ini"), "v");
}

}  // namespace
