// SPDX-License-Identifier: MIT
// The settings file as the game reads and writes it.

#include <sys/inotify.h>
#include <unistd.h>

#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "fixture.h"
#include "setup/settings.h"

namespace vorlik::test {
namespace {

TEST(DelayFromText, ReadingRule) {
  struct Case {
    const char* text;
    int delay;
  };
  const Case cases[] = {
      {"0", 0},         {"2", 2},      {"5", 2},       {"2.7", 2},  {"-1", 2},       {"abc", 0},
      {"0.7", 0},       {"-0.5", 2},   {"", 0},        {"   ", 0},  {" 0 ", 0},      {"  3junk", 2},
      {".5", 0},        {"1.", 2},     {"+1", 2},      {"-0", 0},   {"0.000", 0},    {"nan", 0},
      {"-nan", 0},      {"NaN", 0},    {"inf", 2},     {"-inf", 2}, {"Infinity", 2}, {"1e400", 2},
      {"-1e400", 2},    {"1e-400", 0}, {"-1e-400", 2}, {"1e", 2},   {"0x10", 0},     {"1,5", 2},
      {"0,9", 0},       {"9e-1", 0},   {"1e0", 2},     {"-", 0},    {".", 0},        {"e5", 0},
      {"111111111", 2}, {"+-1", 0},    {"++1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DelayFromText(c.text), c.delay) << '"' << c.text << '"';
  // Past a double's range, far above 1 or far below it, by digits or exponent.
  const Case beyond[] = {
      {"0.0001e400", 2},
      {"1000e-400", 0},
      {"1e99999999999999999999", 2},
      {"1e-99999999999999999999", 0},
      {"-1e-99999999999999999999", 2},
  };
  for (const Case& c : beyond) EXPECT_EQ(DelayFromText(c.text), c.delay) << '"' << c.text << '"';
  EXPECT_EQ(DelayFromText(std::string(1000, '9')), 2);
  EXPECT_EQ(DelayFromText("0." + std::string(1000, '0') + "1"), 0);
}

using SettingsTest = WindowFixture;

TEST_F(SettingsTest, DelayFromFileAndWrittenBack) {
  struct Case {
    std::string file;
    int delay;
  };
  const Case cases[] = {
      {"", 2},  // no file at all
      {"[Game]\nDelay=0\n", 0},
      {"[Game]\nDelay=2.7\n", 2},
      {"\xEF\xBB\xBF[GAME]\r\nDELAY = 0\r\n", 0},
      {"[Other]\nDelay=0\n[Game]\nPlayer1=A\n", 2},
      {"[Game]\nDelay=" + std::string(1000, '1') + "\n", 2},
      {"[Game]\nDelay=0.0000000001\n", 0},  // read into a short buffer: "0.0000000"
  };
  for (const Case& c : cases) {
    if (!c.file.empty())
      WriteSettings(c.file);
    else
      std::remove(SettingsPath().c_str());
    EXPECT_EQ(ReadDelaySetting(), c.delay) << c.file;
  }
  WriteSettings("; kept\n[Other]\nx=1\n[Game]\nPlayer2=Bea\nDelay=7\n");
  Table.Delay = 0;
  StoreOptions();
  EXPECT_EQ(SettingsTextOf({"Delay"}), "; kept\n[Other]\nx=1\n[Game]\nPlayer2=Bea\nDelay=0\n");
}

TEST_F(SettingsTest, NamesRoundTripWhole) {
  struct Case {
    std::string typed;
    std::string back;
  };
  const std::string fortyNine(49, 'n');
  const std::string multi = "Ærø-Śmigły ☃ 名前";
  std::string sixtyE;  // 60 two-byte characters: cut after 49 characters, not bytes
  for (int i = 0; i < 60; ++i) sixtyE += "é";
  // A line break would split the value over two lines, so both kinds turn into a space, while
  // tabs, quotes, semicolons and brackets come back as typed. The row of 60 letters keeps 49 of
  // them, which is 98 bytes.
  const Case cases[] = {
      {"A", "A"},
      {fortyNine, fortyNine},
      {fortyNine + "z", fortyNine},
      {std::string(500, 'q'), std::string(49, 'q')},
      {multi, multi},
      {sixtyE, sixtyE.substr(0, 49 * 2)},
      {"a=b [c] ;d \"e\" 'f'", "a=b [c] ;d \"e\" 'f'"},
      {"tab\there", "tab\there"},
      {"line\nbreak\rhere", "line break here"},
      {"[Game]", "[Game]"},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const std::string& typed = cases[k].typed;
    const std::string& back = cases[k].back;
    // Seat 1 is Player2, which [Game] lacks here, so the write has to add it there and pass over
    // the line of the same name in [Zed].
    WriteSettings("[Game]\nPlayer1=keep\nDelay=0\n[Zed]\nPlayer2=other\n");
    WritePlayerName(1, typed);
    EXPECT_EQ(ReadPlayerName(1), back) << k;
    EXPECT_EQ(ReadPlayerName(0), "keep") << k;
    EXPECT_EQ(ReadDelaySetting(), 0) << k;
    // The whole block must start where the last [Zed] header does; a changed Player2 line under
    // that header would give npos against a real position.
    EXPECT_EQ(SettingsText().find("[Zed]\nPlayer2=other\n"), SettingsText().rfind("[Zed]")) << k;
  }
}

TEST_F(SettingsTest, BlankNameKeepsTheStoredOne) {
  // Blank by the settings file's own rule, which drops these around a value.
  for (const char* blank : {"", " ", "\t  ", "\v", "\f", " \v\f\t ", "\r\n", "\r"}) {
    WriteSettings("[Game]\nPlayer3=Kept\n");
    WritePlayerName(2, blank);
    EXPECT_EQ(ReadPlayerName(2), "Kept") << testing::PrintToString(blank);
    EXPECT_EQ(SettingsText(), "[Game]\nPlayer3=Kept\n");
  }
}

// The pause's text reads the same in every locale: the C library's character
// classes follow it, and in a Turkish one 'I' is not the capital of 'i'.
TEST(DelayFromText, SameUnderATurkishLocale) {
  QTemporaryDir locales;
  ASSERT_TRUE(locales.isValid());
  const std::string dir = locales.path().toStdString();
  const std::string make = "localedef -i tr_TR -f UTF-8 '" + dir + "/tr_TR.UTF-8' 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0) << "localedef could not make tr_TR.UTF-8";
  // Copied at once, because a later setlocale call may overwrite the string it returned.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const char* oldPath = std::getenv("LOCPATH");
  const std::string savedPath = oldPath ? oldPath : "";
  ::setenv("LOCPATH", dir.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr);
  EXPECT_NE(std::tolower('I'), 'i') << "the Turkish locale is not in force";

  struct Case {
    const char* text;
    int delay;
  };
  const Case cases[] = {{"INF", 2},      {"Inf", 2}, {"-INF", 2}, {"INFINITY", 2},
                        {"NAN", 0},      {"NaN", 0}, {"1E0", 2},  {"9E-1", 0},
                        {"\v\f 2.7", 2}, {"0.7", 0}, {"-0.5", 2}, {"0", 0}};
  for (const Case& c : cases) EXPECT_EQ(DelayFromText(c.text), c.delay) << '"' << c.text << '"';

  // The locale and LOCPATH belong to the whole process, so tests that run later would inherit
  // them.
  std::setlocale(LC_ALL, before.c_str());
  if (oldPath)
    ::setenv("LOCPATH", savedPath.c_str(), 1);
  else
    ::unsetenv("LOCPATH");
}

TEST_F(SettingsTest, UnusableFileGivesDefaultsAndTheGameGoesOn) {
  // A directory where the file should be.
  ASSERT_TRUE(QDir(configDir.path()).mkdir("vorlik.ini"));
  EXPECT_EQ(ReadDelaySetting(), 2);
  EXPECT_EQ(ReadPlayerName(0), "");
  StoreOptions();
  WritePlayerName(0, "X");
  EXPECT_TRUE(QFileInfo(QString::fromStdString(SettingsPath())).isDir());
  MakeWindow();
  EXPECT_TRUE(form->ShowComputerItem()->isChecked());
  ASSERT_TRUE(QDir(configDir.path()).rmdir("vorlik.ini"));

  // Garbage bytes.
  WriteSettings(
      std::string("\x00\xff\xfe[Game\n=\n\x80\x81"
                  "Delay\n",
                  17));
  EXPECT_EQ(ReadDelaySetting(), 2);
}

TEST_F(SettingsTest, StrongComputerIsOnlyOne) {
  struct Case {
    std::string file;
    bool strong;
  };
  const Case cases[] = {
      {"", false},  // no file at all
      {"[Game]\nDelay=0\n", false},
      {"[Game]\nStrong=1\n", true},
      {"[game]\r\nSTRONG = 1 \r\n", true},
      {"[Game]\nStrong=0\n", false},
      {"[Game]\nStrong=10\n", false},
      {"[Game]\nStrong=1x\n", false},
      {"[Game]\nStrong=yes\n", false},
      {"[Game]\nStrong=\n", false},
      {"[Other]\nStrong=1\n", false},
      {"[Game]\nStrong=" + std::string(100, '1') + "\n", false},
  };
  for (const Case& c : cases) {
    if (!c.file.empty())
      WriteSettings(c.file);
    else
      std::remove(SettingsPath().c_str());
    EXPECT_EQ(ReadStrongComputerSetting(), c.strong) << c.file;
  }
  WriteSettings("[Game]\nDelay=0\n");
  Table.Delay = 0;
  SetStrongComputer(true);
  StoreOptions();
  EXPECT_EQ(SettingsTextOf({"Delay", "Strong"}), "[Game]\nDelay=0\nStrong=1\n");
  SetStrongComputer(false);
  StoreOptions();
  EXPECT_EQ(SettingsTextOf({"Delay", "Strong"}), "[Game]\nDelay=0\nStrong=0\n");
}

// Each write the file refuses is one line on standard error with the file
// and the reason, the options of a close one write and so one line; writes
// that go through, and blank names, print nothing.
TEST_F(SettingsTest, RefusedWriteSaysWhyOnStandardError) {
  const std::string config = configDir.path().toStdString();
  struct Case {
    const char* what;
    std::function<std::string()> arrange;  // returns the file's path
    std::string reason;
  };
  const Case cases[] = {
      {"a folder in place of the file",
       [&] {
         std::filesystem::create_directory(SettingsPath());
         return SettingsPath();
       },
       "it is not a plain file"},
      {"a second hard link",
       [&] {
         WriteSettings("[Game]\nDelay=2\n");
         std::filesystem::create_hard_link(SettingsPath(), config + "/kept.ini");
         return SettingsPath();
       },
       "it has more than one hard link"},
      {"a plain file in place of the folder",
       [&] {
         std::ofstream(config + "/file") << "";
         setenv("XDG_CONFIG_HOME", (config + "/file/sub").c_str(), 1);
         return config + "/file/sub/vorlik.ini";
       },
       std::string("its path cannot be followed (") + std::strerror(ENOTDIR) + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = c.arrange();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(form->FormCloseQuery());
    WritePlayerName(0, "Ann");
    WritePlayerName(1, " ");
    const std::string line = "vorlik: settings not saved in " + path + ": " + c.reason + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::filesystem::remove_all(SettingsPath());
    std::filesystem::remove(config + "/kept.ini");
  }
  testing::internal::CaptureStderr();
  Table.Delay = 0;
  SetStrongComputer(true);
  StoreOptions();
  WritePlayerName(0, "Ann");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(SettingsTextOf({"Delay", "Strong"}), "[Game]\nDelay=0\nStrong=1\nPlayer1=Ann\n");
}

// The man page's list of the settings file's keys is the table's.
TEST(SettingsTable, ManPageListsItsKeys) {
  std::ifstream in(VORLIK_MAN_PAGE);
  ASSERT_TRUE(in) << VORLIK_MAN_PAGE;
  std::set<std::string> listed;
  bool inFile = false, inKeys = false, afterTp = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(".SH", 0) == 0) inFile = false;
    if (line == ".I $XDG_CONFIG_HOME/vorlik.ini") inFile = true;
    if (inFile && line == ".RS") inKeys = true;
    if (line == ".RE") inKeys = false;
    if (inKeys && afterTp && (line.rfind(".B ", 0) == 0 || line.rfind(".BR ", 0) == 0)) {
      // The key names, without the macro and the quoted text between them.
      std::string names;
      bool quoted = false;
      for (char ch : line.substr(line.find(' ')))
        if (ch == '"')
          quoted = !quoted;
        else if (!quoted)
          names += ch;
      std::istringstream words(names);
      for (std::string word; words >> word;) listed.insert(word);
    }
    afterTp = line == ".TP";
  }
  std::set<std::string> keys;
  for (const TSetting* setting : AllSettings()) keys.insert(std::string(setting->Key));
  EXPECT_EQ(listed, keys);
}

// Every switch of the Options menu is stored by the close, not by its click:
// after a click the file is as it was, and the next close stores the change.
// A close stores all the options in one write, one rename of the file, and
// none when nothing changed.
TEST_F(SettingsTest, OptionsAreStoredByTheCloseInOneWrite) {
  QMenu* options = qobject_cast<QMenu*>(form->ShowComputerItem()->associatedObjects().value(0));
  ASSERT_NE(options, nullptr);
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // Both halves of each rename, so that no two events in a row are alike and
  // the kernel merges none of them.
  ASSERT_GE(::inotify_add_watch(watch, configDir.path().toUtf8().constData(),
                                IN_MOVED_FROM | IN_MOVED_TO),
            0);
  const auto renames = [watch] {
    int count = 0;
    alignas(inotify_event) char buf[4096];
    for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;)
      for (char* at = buf; at < buf + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        count += (event->mask & IN_MOVED_TO) && event->len > 0 &&
                 std::string_view(event->name) == "vorlik.ini";
        at += sizeof(inotify_event) + event->len;
      }
    return count;
  };

  EXPECT_TRUE(form->FormCloseQuery());
  EXPECT_EQ(renames(), 1) << "the first close";
  for (const TOption& option : kOptions)
    EXPECT_EQ(ReadSetting(*option.Setting), option.Stored()) << option.Setting->Key;
  int switches = 0;
  for (QAction* item : options->actions()) {
    if (!item->isCheckable()) continue;
    SCOPED_TRACE(item->text().toStdString());
    ++switches;
    const std::string before = SettingsText();
    item->trigger();
    EXPECT_EQ(SettingsText(), before) << "written by its click";
    EXPECT_EQ(renames(), 0) << "written by its click";
    EXPECT_TRUE(form->FormCloseQuery());
    EXPECT_NE(SettingsText(), before) << "not stored by the close";
    EXPECT_EQ(renames(), 1);
  }
  EXPECT_GE(switches, 2);
  EXPECT_TRUE(form->FormCloseQuery());
  EXPECT_EQ(renames(), 0) << "nothing changed";
  ::close(watch);
}

// The man page and the help documents, in every language, give the default
// Delay the code has, and the two values it takes.
TEST(SettingsTable, DocumentsStateTheDefaultDelay) {
  const std::string want = std::string(kDelayDefault.View());
  const std::string pause = std::to_string(kShowComputerPause);
  const auto readAll = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };

  // ".B Delay", then "The computer's pause: N seconds (the default, ...) or 0."
  const std::string man = readAll(VORLIK_MAN_PAGE);
  const std::size_t entry = man.find("\n.B Delay\n");
  ASSERT_NE(entry, std::string::npos) << "no Delay in the man page";
  const std::string text = man.substr(entry, man.find("\n.TP", entry + 1) - entry);
  const std::size_t marked = text.find(" seconds (the default");
  ASSERT_NE(marked, std::string::npos) << text;
  EXPECT_EQ(text.substr(text.rfind(' ', marked - 1) + 1, marked - text.rfind(' ', marked - 1) - 1),
            want)
      << text;
  EXPECT_NE(text.find(pause + " seconds"), std::string::npos) << text;
  EXPECT_NE(text.find(" or 0."), std::string::npos) << text;

  // The Delay row of the settings table: two values in <tt>, the default
  // one followed by a remark in parentheses before the next value.
  int documents = 0;
  for (const auto& e : std::filesystem::directory_iterator(VORLIK_HELP_DIR)) {
    if (e.path().extension() != ".html") continue;
    SCOPED_TRACE(e.path().filename().string());
    ++documents;
    const std::string html = readAll(e.path().string());
    const std::size_t row = html.find("<td><tt>Delay</tt></td>");
    ASSERT_NE(row, std::string::npos) << "no Delay row";
    const std::string cells = html.substr(row + 23, html.find("</tr>", row) - row - 23);
    std::vector<std::string> values, defaults;
    for (std::size_t at = cells.find("<tt>"); at != std::string::npos;) {
      const std::size_t end = cells.find("</tt>", at);
      const std::string value = cells.substr(at + 4, end - at - 4);
      const std::size_t next = cells.find("<tt>", end);
      values.push_back(value);
      if (cells.substr(end, next == std::string::npos ? std::string::npos : next - end).find('(') !=
          std::string::npos)
        defaults.push_back(value);
      at = next;
    }
    EXPECT_EQ(values, (std::vector<std::string>{pause, "0"}));
    EXPECT_EQ(defaults, std::vector<std::string>{want});
  }
  EXPECT_GT(documents, 0) << "no help document found";
}

}  // namespace
}  // namespace vorlik::test
