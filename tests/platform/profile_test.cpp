// SPDX-License-Identifier: MIT
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>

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

// A fresh folder per test; file is a profile path in it.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "profile-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    file = dir + "/game.ini";
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
  // Entries of dir other than the profile and its lock: leftover temp files.
  std::vector<std::string> Strays() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
      const std::string name = e.path().filename().string();
      if (name != "game.ini" && name != "game.ini.lock") names.push_back(name);
    }
    return names;
  }

  std::string dir, file;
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

TEST_F(ProfileTest, UnwritableFolderOrUnreadableFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
  WriteRaw(file, "[S]\nk=v\n");
  ::chmod(dir.c_str(), 0500);
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "new", file));
  EXPECT_FALSE(WritePrivateProfileString("S", "k2", "new", dir + "/other.ini"));
  ::chmod(dir.c_str(), 0700);
  EXPECT_EQ(ReadAll(file), "[S]\nk=v\n");
  EXPECT_TRUE(Strays().empty());

  ::chmod(file.c_str(), 0);
  EXPECT_EQ(Get(file, "S", "k"), "<def>");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "new", file));
  ::chmod(file.c_str(), 0600);
  EXPECT_EQ(ReadAll(file), "[S]\nk=v\n");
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

TEST_F(ProfileTest, ConcurrentProcessesLoseNoKeys) {
  constexpr int kWrites = 200;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      int failures = 0;
      for (int i = 0; i < kWrites; ++i)
        failures += !WritePrivateProfileString(
            "Shared", "p" + std::to_string(c) + "_" + std::to_string(i), std::to_string(i), file);
      ::_exit(failures == 0 ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < kWrites; ++i)
      ASSERT_EQ(Get(file, "Shared", "p" + std::to_string(c) + "_" + std::to_string(i)),
                std::to_string(i))
          << c << "/" << i;
  EXPECT_TRUE(Strays().empty());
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

TEST(ProfilePath, PlainNamesGoToTheConfigFolder) {
  TEnvVar xdg("XDG_CONFIG_HOME"), home("HOME");
  home.Set("/home/ann");
  struct TCase {
    const char* xdg;
    const char* name;
    const char* want;
  } const cases[] = {
      {"/cfg", "vorlik.ini", "/cfg/vorlik.ini"},
      {"/cfg/", "vorlik.ini", "/cfg/vorlik.ini"},
      {nullptr, "vorlik.ini", "/home/ann/.config/vorlik.ini"},
      {"", "vorlik.ini", "/home/ann/.config/vorlik.ini"},
      {"relative/cfg", "vorlik.ini", "/home/ann/.config/vorlik.ini"},
      {"/cfg", "./vorlik.ini", "./vorlik.ini"},
      {"/cfg", "/etc/vorlik.ini", "/etc/vorlik.ini"},
  };
  for (const TCase& c : cases) {
    xdg.Set(c.xdg);
    EXPECT_EQ(ProfilePath(c.name), c.want) << (c.xdg ? c.xdg : "(unset)") << " " << c.name;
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
