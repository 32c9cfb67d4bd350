// SPDX-License-Identifier: MIT
// Odd Delay values in the file and odd names typed into the setup dialog,
// followed from the file through start-up, play and close back to the file.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fixture.h"
#include "platform/profile.h"
#include "platform/profile_seams.h"
#include "setup/settings.h"

namespace vorlik::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The file's lines without the first one starting with prefix.
std::vector<std::string> LinesWithout(const std::string& text, const std::string& prefix) {
  std::vector<std::string> lines = Lines(text);
  for (auto it = lines.begin(); it != lines.end(); ++it)
    if (it->rfind(prefix, 0) == 0) {
      lines.erase(it);
      break;
    }
  return lines;
}

class BadInputTest : public WindowFixture {
 protected:
  std::string Stored(const char* key) const {
    return plat::GetPrivateProfileString("Game", key, "<none>", 1000, SettingsPath());
  }

  // Game, New; act runs while the dialog is up and must close it.
  void NewGame(const std::function<void(TNewGameDialog&)>& act) {
    if (Table.Running) answers.push_back(plat::IDYES);
    bool shown = false;
    QTimer::singleShot(0, form.get(), [&] {
      shown = newGame->isVisible();
      act(*newGame);
    });
    form->New1Click();
    ASSERT_TRUE(shown);
  }
};

TEST_F(BadInputTest, DelayValuesThroughStartAndClose) {
  struct Case {
    std::string text;  // "<missing>" leaves the key out
    int delay;
  };
  const Case cases[] = {
      {"", 0},
      {"   ", 0},
      {"2.7", 2},
      {"-0.5", 2},
      {"0.7", 0},
      {"abc", 0},
      {"nan", 0},
      {"inf", 2},
      {"1e400", 2},
      {std::string(1000, '9'), 2},
      {std::string(1000, '0') + "5", 0},  // read as its first nine characters
      {"<missing>", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("Delay=" + c.text.substr(0, 20));
    const std::string delayLine = c.text == "<missing>" ? "" : "Delay=" + c.text + "\r\n";
    // Strong=0 is there already: the close stores it as it is.
    const std::string file = "\xEF\xBB\xBF; mine\r\n[Game]\r\nPlayer1=Keep\r\n" + delayLine +
                             "Player2=Bea\r\nStrong=0\r\n[Other]\r\nDelay=0\r\n";
    WriteSettings(file);
    MakeWindow();
    EXPECT_EQ(Table.Delay, c.delay);
    EXPECT_EQ(form->ShowComputerItem()->isChecked(), c.delay == 2);

    form->End1Click();  // no game: closes at once and stores the pause
    ASSERT_FALSE(form->isVisible());
    EXPECT_EQ(Stored("Delay"), std::to_string(c.delay));
    // The pause's line changed or came in under [Game]; every other line stays.
    const bool missing = delayLine.empty();
    EXPECT_EQ(LinesWithout(SettingsTextOf({"Delay", "Strong"}), "Delay="),
              missing ? Lines(file) : LinesWithout(file, "Delay="))
        << "a line other than the pause changed";
    EXPECT_EQ(plat::GetPrivateProfileString("Other", "Delay", "", 9, SettingsPath()), "0");
  }
}

TEST_F(BadInputTest, NamesTypedIntoTheSetupDialog) {
  enum THow { kKeys, kPaste };
  struct Case {
    const char* what;
    std::string typed;
    THow how;
    std::string scoreboard;  // the name in the game
    std::string stored;      // what the file and next time's box hold
  };
  std::string sixtyE, fortyNineE;
  for (int i = 0; i < 60; ++i) sixtyE += "é";
  for (int i = 0; i < 49; ++i) fortyNineE += "é";
  const std::string n49(49, 'n'), multi = "Ærø-Śmigły ☃ 名前 🎲";
  const Case cases[] = {
      {"nothing", "", kKeys, "Vinta", "Old"},
      {"one character", "A", kKeys, "A", "A"},
      {"49 characters", n49, kKeys, n49, n49},
      {"50 characters", n49 + "z", kKeys, n49, n49},
      {"500 characters", std::string(500, 'q'), kPaste, std::string(49, 'q'), std::string(49, 'q')},
      {"multi-byte", multi, kPaste, multi, multi},
      {"60 two-byte characters", sixtyE, kPaste, fortyNineE, fortyNineE},
      {"a two-byte 50th character", n49 + "é", kPaste, n49, n49},
      {"ini syntax", "a=b [c] ]d[ ;e", kKeys, "a=b [c] ]d[ ;e", "a=b [c] ]d[ ;e"},
      {"like a header", "[Game]", kKeys, "[Game]", "[Game]"},
      {"like a comment", ";Player1=x", kKeys, ";Player1=x", ";Player1=x"},
      {"quotes", "\"Al\" 'Bo'", kKeys, "\"Al\" 'Bo'", "\"Al\" 'Bo'"},
      {"a tab inside", "tab\there", kPaste, "tab\there", "tab\there"},
      {"line breaks", "line\nbreak\rhere", kPaste, "line\nbreak\rhere", "line break here"},
      {"breaks around", "\r\nMid\r\n", kPaste, "\r\nMid\r\n", "Mid"},
  };
  const std::string file = "[Game]\nPlayer1=keep1\nPlayer2=Old\nDelay=0\n[Zed]\nPlayer2=other\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteSettings(file);
    Table = TTableState{};
    MakeWindow();
    NewGame([&](TNewGameDialog& d) {
      EXPECT_EQ(d.Edit(0)->text().toStdString(), "keep1");
      QLineEdit* box = d.Edit(1);
      box->clear();
      if (c.how == kKeys) {
        QTest::keyClicks(box, QString::fromStdString(c.typed));
      } else {
        QGuiApplication::clipboard()->setText(QString::fromStdString(c.typed));
        box->paste();
      }
      QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    ASSERT_TRUE(Table.Running);
    EXPECT_EQ(Table.Name[0], "keep1");
    EXPECT_EQ(Table.Name[1], c.scoreboard);

    EXPECT_EQ(Stored("Player2"), c.stored);
    EXPECT_EQ(LinesWithout(SettingsText(), "Player2="), LinesWithout(file, "Player2="));
    EXPECT_EQ(Lines(SettingsText()).size(), Lines(file).size());
    EXPECT_EQ(plat::GetPrivateProfileString("Zed", "Player2", "", 99, SettingsPath()), "other");

    // The next setup shows the stored name, and the game goes on meanwhile.
    NewGame([&](TNewGameDialog& d) {
      EXPECT_EQ(d.Edit(1)->text().toStdString(), c.stored);
      QTest::mouseClick(d.findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
    });
    EXPECT_TRUE(Table.Running);
    EXPECT_EQ(Table.Name[1], c.scoreboard);
    QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
    EXPECT_EQ(Table.Show[0], dsHidden);
  }
}

// Names the player leaves as the setup showed them are not written back: a
// stored name that is not UTF-8 shows with U+FFFD but stays byte for byte.
TEST_F(BadInputTest, NamesLeftAsShownAreNotWrittenBack) {
  const std::string file =
      "[Game]\r\nPlayer1=Jos\xE9\r\nPlayer2 =  Bea\r\nPlayer3=\xFF\xFE\r\nDelay=0\r\n";
  WriteSettings(file);
  NewGame([&](TNewGameDialog& d) {
    EXPECT_EQ(d.Edit(0)->text(), QString::fromUtf8("Jos\uFFFD"));
    // Changed and changed back is as shown.
    QTest::keyClicks(d.Edit(1), "x");
    QTest::keyClick(d.Edit(1), Qt::Key_Backspace);
    d.Radio(2, 0)->setChecked(true);
    QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  });
  ASSERT_TRUE(Table.Running);
  EXPECT_EQ(Table.Name[0], "Jos\xE9");
  EXPECT_EQ(Table.Name[1], "Bea");
  EXPECT_EQ(Table.Name[2], "\xFF\xFE");
  EXPECT_EQ(SettingsText(), file);

  // A name that is blank by the settings file's rule is played but not stored.
  NewGame([&](TNewGameDialog& d) {
    d.Edit(1)->setText(QStringLiteral("\v\f"));
    QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  });
  ASSERT_TRUE(Table.Running);
  EXPECT_EQ(Table.Name[1], "\v\f");
  EXPECT_EQ(SettingsText(), file);

  // A real change is stored, and only that one.
  NewGame([&](TNewGameDialog& d) {
    d.Edit(0)->setText(QStringLiteral("José"));
    QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  });
  EXPECT_EQ(Table.Name[0], "José");
  EXPECT_EQ(LinesWithout(SettingsText(), "Player1="), LinesWithout(file, "Player1="));
  EXPECT_EQ(Stored("Player1"), "José");
}

// Another process holding the settings lock holds up the game for a moment
// at most, at each place it writes: OK in the setup, the close box, End.
// Nothing is stored meanwhile, and the game goes on.
TEST_F(BadInputTest, HeldSettingsLockDoesNotHangTheGame) {
  const std::string file = "[Game]\nPlayer1=Old\nDelay=0\n";
  WriteSettings(file);
  const std::string lockPath = plat::ProfileLockPath(SettingsPath());
  ASSERT_FALSE(lockPath.empty());

  int ready[2], release[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    ::close(release[1]);
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
    const char ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
    if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
    char c;
    (void)!::read(release[0], &c, 1);
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  char ok = 'n';
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');

  ::alarm(120);  // a hang ends the test instead of the run
  NewGame([&](TNewGameDialog& d) {
    d.Edit(0)->setText(QStringLiteral("Ann"));
    d.Edit(1)->setText(QStringLiteral("Bob"));
    QTest::mouseClick(d.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  });
  ASSERT_TRUE(Table.Running);
  EXPECT_EQ(Table.Name[0], "Ann");
  answers = {plat::IDNO};
  form->close();  // the close box
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(Table.Running);
  QTest::mouseClick(form->Button(kThrowButton), Qt::LeftButton);
  EXPECT_EQ(Table.Show[0], dsHidden);
  answers = {plat::IDYES};
  form->End1Click();
  EXPECT_FALSE(form->isVisible());
  ::alarm(0);
  EXPECT_EQ(SettingsText(), file);

  ::close(release[1]);
  ::waitpid(holder, nullptr, 0);
  StoreOptions();  // free again: writes go through
  EXPECT_EQ(Stored("Delay"), std::to_string(Table.Delay));
}

}  // namespace
}  // namespace vorlik::test
