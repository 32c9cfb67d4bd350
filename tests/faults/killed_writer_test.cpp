// SPDX-License-Identifier: MIT
// A settings writer killed at random moments never leaves a damaged file.
//
// A writer killed between creating its temporary file and the rename leaves
// that file behind (".vorlik.ini.tmpXXXXXX" beside the settings). It is never
// read as the settings. The lock beside the file names the temporary file of
// the writer holding it, so the next write clears it away, with or without a
// runtime folder. Files that only look like one stay.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>

#include "platform/profile.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The user's own files, one of them named as a temporary file of ours.
const char* const kMine[] = {".vorlik.ini.backup", ".vorlik.ini.tmpbackup",
                             ".vorlik.ini.tmpAbC123"};

std::set<std::string> Strays(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name != "vorlik.ini" && name != ".vorlik.ini.lock" &&
        std::find(std::begin(kMine), std::end(kMine), name) == std::end(kMine))
      names.insert(name);
  }
  return names;
}

class KilledWriter : public ::testing::TestWithParam<bool> {};

TEST_P(KilledWriter, FileIsAlwaysTheOldOrTheNewContents) {
  const bool runtimeFolder = GetParam();
  std::string tmpl = (fs::temp_directory_path() / "killed-writer-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const std::string dir = tmpl + "/cfg", file = dir + "/vorlik.ini", runtime = tmpl + "/run";
  ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0);
  if (runtimeFolder)
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  else
    ::unsetenv("XDG_RUNTIME_DIR");

  // Two whole files that differ in length and in every byte of the value.
  const std::string head = "; settings\n[Game]\nDelay=0\nPlayer1=";
  const std::string tail = "\n[Other]\nk=v\n";
  const std::string valueA(40000, 'a'), valueB(90000, 'b');
  const std::string fileA = head + valueA + tail, fileB = head + valueB + tail;
  { std::ofstream(file, std::ios::binary) << fileA; }
  for (const char* name : kMine) std::ofstream(dir + "/" + name, std::ios::binary) << "mine";

  std::mt19937 rng(7);
  int kills = 0, midWrite = 0;
  std::set<std::string> seen;
  // Enough kills to have hit some writers between temp file and rename.
  while (kills < 40 || (midWrite < 5 && kills < 300)) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (bool a = false;; a = !a)
        if (!plat::WritePrivateProfileString("Game", "Player1", a ? valueA : valueB, file))
          ::_exit(3);
    }
    ::usleep(static_cast<useconds_t>(500 + rng() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: a write failed";
    ++kills;
    // A name not seen before is the killed writer's own temporary file.
    bool fresh = false;
    for (const std::string& name : Strays(dir)) fresh = seen.insert(name).second || fresh;
    midWrite += fresh;
    EXPECT_LE(Strays(dir).size(), 1u) << "killed writers' files pile up";

    const std::string text = ReadAll(file);
    ASSERT_TRUE(text == fileA || text == fileB)
        << "after kill " << kills << ": " << text.size() << " bytes, neither old nor new";
    const std::string player = plat::GetPrivateProfileString("Game", "Player1", "", 100000, file);
    EXPECT_TRUE(player == valueA || player == valueB);
    EXPECT_EQ(plat::GetPrivateProfileString("Other", "k", "", 10, file), "v");
    EXPECT_EQ(plat::GetPrivateProfileString("Game", "Delay", "", 10, file), "0");
  }
  std::printf("%d writers killed, %d of them inside a write\n", kills, midWrite);
  EXPECT_GT(midWrite, 0) << "no kill landed inside a write";

  // The next write goes through and clears what the killed writers left.
  ASSERT_TRUE(plat::WritePrivateProfileString("Game", "Player2", "Bea", file));
  EXPECT_EQ(plat::GetPrivateProfileString("Game", "Player2", "", 10, file), "Bea");
  EXPECT_EQ(plat::GetPrivateProfileString("Other", "k", "", 10, file), "v");
  EXPECT_TRUE(Strays(dir).empty()) << "a write left a file behind";
  for (const char* name : kMine) EXPECT_EQ(ReadAll(dir + "/" + name), "mine") << name;
  EXPECT_TRUE(fs::is_empty(runtime));

  ::unsetenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  fs::remove_all(tmpl, ec);
}

std::string EnvironmentName(const ::testing::TestParamInfo<bool>& param) {
  return param.param ? "WithARuntimeFolder" : "WithoutARuntimeFolder";
}

INSTANTIATE_TEST_SUITE_P(Environment, KilledWriter, ::testing::Values(true, false),
                         EnvironmentName);

}  // namespace
