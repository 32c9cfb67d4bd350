// SPDX-License-Identifier: MIT
// Settings the game cannot use: it starts with the defaults (or with what it
// can still read), plays on, and leaves whatever is there as it was.

#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../window/fixture.h"
#include "setup/settings.h"

namespace vorlik::test {
namespace {

// Each row arranges an unusable or restricted settings location, and one test plays the same short
// game in the real window for every row it does not skip. A snapshot taken after the arranging is
// compared once the window has closed, then a second window shows which settings a restart finds.
// The rows share the global Table, XDG_CONFIG_HOME and one folder name, so a round has to leave
// these ready for the next.
struct TCase {
  const char* what;
  bool needsPermissions;  // root ignores permission bits
  // Arranges the settings location; expects delay and the first seat's name.
  std::function<void(const std::string& dir)> arrange;
  // 2 with an empty name means nothing was read from the location; 0 with a name means the file's
  // values came through.
  int delay;
  std::string name0;
};

// Everything below a folder, with inodes, links, kinds, modes and contents.
std::string Snapshot(const std::string& dir) {
  std::string s;
  std::error_code ec;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    // The inode shows a file replaced by an identical copy, which the contents alone would miss.
    s += e.path().string() + " " + std::to_string(st.st_ino) + " " + std::to_string(st.st_nlink) +
         " " + std::to_string(st.st_mode) + " ";
    // Opening a FIFO for reading would block until a writer came, so only regular files are read.
    if (S_ISREG(st.st_mode)) {
      std::ifstream in(e.path(), std::ios::binary);
      s += std::string(std::istreambuf_iterator<char>(in), {});
    }
    s += "\n";
  }
  return s;
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class UnusableSettingsTest : public WindowFixture {
 protected:
  // Game, New with the boxes checked and two names typed in.
  void NewGame(const std::string& name0Expected) {
    bool shown = false;
    // Queued before New1Click, which returns only after the dialog closes; the dialog's own event
    // loop runs this.
    QTimer::singleShot(0, form.get(), [&] {
      shown = true;
      EXPECT_EQ(newGame->Edit(0)->text().toStdString(), name0Expected);
      EXPECT_TRUE(newGame->Edit(1)->text().isEmpty());
      // Typing adds to the stored name: without this, "Ro" could become "RoAnn".
      newGame->Edit(0)->clear();
      QTest::keyClicks(newGame->Edit(0), "Ann");
      QTest::keyClicks(newGame->Edit(1), "Bob");
      QTest::mouseClick(newGame->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    form->New1Click();
    ASSERT_TRUE(shown);
  }
  void Click(int button) {
    ASSERT_TRUE(form->Button(button)->isEnabled()) << button;
    QTest::mouseClick(form->Button(button), Qt::LeftButton);
  }
};

TEST_F(UnusableSettingsTest, DefaultsPlayOnAndNothingIsTouched) {
  // The first lines are well formed, so a reader that took just the head would give 0 and "Big"
  // instead of the defaults.
  const std::string big = "[Game]\nDelay=0\nPlayer1=Big\n;" + std::string(20 << 20, 'x') + "\n";
  const TCase cases[] = {
      {"a directory in place of the file", false,
       [](const std::string& dir) {
         std::filesystem::create_directory(dir + "/vorlik.ini");
         Write(dir + "/vorlik.ini/inside", "[Game]\nDelay=0\n");
       },
       2, ""},
      {"a regular file in place of the folder", false,
       [](const std::string& dir) {
         // Replaces the XDG_CONFIG_HOME set by the loop, so arrange has to run after that setenv.
         Write(dir + "/config", "[Game]\nDelay=0\n");
         setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
       },
       2, ""},
      {"a file of 20 MB", false,
       [&big](const std::string& dir) { Write(dir + "/vorlik.ini", big); }, 2, ""},
      {"a FIFO in place of the file", false,
       [](const std::string& dir) { ASSERT_EQ(::mkfifo((dir + "/vorlik.ini").c_str(), 0600), 0); },
       2, ""},
      {"an unreadable file", true,
       [](const std::string& dir) {
         Write(dir + "/vorlik.ini", "[Game]\nDelay=0\nPlayer1=Hid\n");
         ::chmod((dir + "/vorlik.ini").c_str(), 0);
       },
       2, ""},
      // What can still be read is used; nothing can be written.
      {"a read-only folder", true,
       [](const std::string& dir) {
         Write(dir + "/vorlik.ini", "[Game]\nDelay=0\nPlayer1=Ro\n");
         ::chmod(dir.c_str(), 0500);
       },
       0, "Ro"},
      {"a read-only file", true,
       [](const std::string& dir) {
         // The folder stays writable, so a rename over the file could still succeed; the snapshot
         // would show the new inode.
         Write(dir + "/vorlik.ini", "[Game]\nDelay=0\nPlayer1=Rf\n");
         ::chmod((dir + "/vorlik.ini").c_str(), 0444);
       },
       0, "Rf"},
      {"a file with a second hard link", false,
       [](const std::string& dir) {
         Write(dir + "/vorlik.ini", "[Game]\nDelay=0\nPlayer1=Hl\n");
         // Replacing vorlik.ini by a rename would drop the link count from 2 to 1 and leave
         // kept.ini with the old contents.
         ASSERT_EQ(::link((dir + "/vorlik.ini").c_str(), (dir + "/kept.ini").c_str()), 0);
       },
       0, "Hl"},
  };
  const std::string root = configDir.path().toStdString();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.needsPermissions && ::geteuid() == 0) {
      std::printf("skipped as root (build.sh runs it as nobody): %s\n", c.what);
      continue;
    }
    const std::string dir = root + "/case";
    std::filesystem::create_directory(dir);
    setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    c.arrange(dir);
    const std::string before = Snapshot(dir);
    boxes.clear();

    MakeWindow();
    EXPECT_EQ(Table.Delay, c.delay);
    EXPECT_EQ(form->ShowComputerItem()->isChecked(), c.delay == 2);
    NewGame(c.name0);
    ASSERT_TRUE(Table.Running);
    EXPECT_EQ(Table.Name[0], "Ann");
    EXPECT_EQ(Table.Name[1], "Bob");
    Click(kThrowButton);
    QTest::mouseClick(form->Button(kShowButton), Qt::LeftButton);
    Click(ButtonOfRank(2));  // the computer answers at once
    EXPECT_EQ(Table.Current, 0);
    EXPECT_TRUE(Table.Running);
    form->ShowComputer1Click();
    // The answer must be in place before End1Click, which asks about the running game.
    answers = {plat::IDYES};
    form->End1Click();
    EXPECT_FALSE(form->isVisible());
    for (const TBoxRecord& box : boxes)
      EXPECT_EQ(box.Text, "Do you want to cancel the current game ?") << "no error box";

    EXPECT_EQ(Snapshot(dir), before) << "the settings location changed";
    // The next start has the same settings: nothing was stored.
    Table = TTableState{};
    // Table was reset first, so the pause cannot be left over from the game just played.
    MakeWindow();
    EXPECT_EQ(Table.Delay, c.delay);
    ::chmod(dir.c_str(), 0700);
    // Entries of the read-only folder can be removed only once its write permission is back.
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace vorlik::test
