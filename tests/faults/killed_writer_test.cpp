// A settings writer killed at random moments never leaves a damaged file.
//
// A writer killed between creating its temporary file and the rename leaves
// that file behind (".vorlik.ini.XXXXXX" beside the settings). It is never
// read as the settings and later writes pick fresh names, so it is only
// litter: the test checks that it is ignored rather than removing it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/profile.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int CountStrays(const std::string& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    n += name != "vorlik.ini" && name != "vorlik.ini.lock";
  }
  return n;
}

TEST(KilledWriter, FileIsAlwaysTheOldOrTheNewContents) {
  std::string tmpl = (fs::temp_directory_path() / "killed-writer-XXXXXX").string();
  ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
  const std::string dir = tmpl, file = dir + "/vorlik.ini";

  // Two whole files that differ in length and in every byte of the value.
  const std::string head = "; settings\n[Game]\nDelay=0\nPlayer1=";
  const std::string tail = "\n[Other]\nk=v\n";
  const std::string valueA(40000, 'a'), valueB(90000, 'b');
  const std::string fileA = head + valueA + tail, fileB = head + valueB + tail;
  { std::ofstream(file, std::ios::binary) << fileA; }

  std::mt19937 rng(7);
  int kills = 0, midWrite = 0, strays = 0;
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
    const int now = CountStrays(dir);
    midWrite += now > strays;
    strays = now;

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

  // The litter changes nothing for the next writer and reader.
  ASSERT_TRUE(plat::WritePrivateProfileString("Game", "Player2", "Bea", file));
  EXPECT_EQ(plat::GetPrivateProfileString("Game", "Player2", "", 10, file), "Bea");
  EXPECT_EQ(plat::GetPrivateProfileString("Other", "k", "", 10, file), "v");
  EXPECT_EQ(CountStrays(dir), strays) << "a write left a file of its own or took a stray";

  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
