// SPDX-License-Identifier: MIT
#include "platform/help.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "platform/msgbox.h"

namespace {

using namespace plat;

void WriteText(const QString& path, const char* text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

QString BrowserText(QWidget* window) {
  auto* browser = window ? window->findChild<QTextBrowser*>() : nullptr;
  return browser ? browser->toPlainText() : QString();
}

// Two help folders searched in order, an owner window and a recording hook.
class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(first.isValid() && second.isValid());
    SetHelpSearchPath({first.path().toStdString(), second.path().toStdString()});
    SetMessageBoxHook([this](const std::string& text, const std::string& caption, unsigned flags) {
      warnings.push_back({text, caption, flags});
      return IDOK;
    });
    owner = new QWidget;
    owner->show();
  }
  void TearDown() override {
    delete owner;
    SetMessageBoxHook({});
    SetHelpSearchPath({});
  }

  struct TWarning {
    std::string text, caption;
    unsigned flags;
  };
  QTemporaryDir first, second;
  std::vector<TWarning> warnings;
  QWidget* owner = nullptr;
};

TEST_F(HelpTest, ContentsShowsTheDocumentInAWindowOfTheOwner) {
  WriteText(second.filePath("game.html"),
            "<html><head><title>Game Help</title></head><body><p>How to play</p></body></html>");
  ASSERT_TRUE(WinHelp(owner, "game.hlp", HELP_CONTENTS));
  QWidget* window = HelpWindow("game.hlp");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->parentWidget(), owner);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Game Help"));
  EXPECT_TRUE(BrowserText(window).contains(QStringLiteral("How to play")));
  EXPECT_TRUE(warnings.empty());

  // Asking again raises the same window.
  ASSERT_TRUE(WinHelp(owner, "game.hlp", HELP_CONTENTS));
  EXPECT_EQ(HelpWindow("game.hlp"), window);
  EXPECT_EQ(owner->findChildren<QTextBrowser*>().size(), 1);
}

TEST_F(HelpTest, EarlierFolderWins) {
  WriteText(first.filePath("game.html"), "<p>first</p>");
  WriteText(second.filePath("game.html"), "<p>second</p>");
  ASSERT_TRUE(WinHelp(owner, "game.hlp", HELP_CONTENTS));
  EXPECT_EQ(BrowserText(HelpWindow("game.hlp")).trimmed(), QStringLiteral("first"));
}

TEST_F(HelpTest, MissingDocumentWarnsAndOpensNothing) {
  EXPECT_FALSE(WinHelp(owner, "vorlik.hlp", HELP_CONTENTS));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].text, "The help file vorlik.hlp could not be found.");
  EXPECT_EQ(warnings[0].caption, "");
  EXPECT_EQ(warnings[0].flags, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(HelpWindow("vorlik.hlp"), nullptr);
}

TEST_F(HelpTest, QuitClosesOnlyThatFilesWindow) {
  WriteText(first.filePath("a.html"), "<p>a</p>");
  WriteText(first.filePath("b.html"), "<p>b</p>");
  ASSERT_TRUE(WinHelp(owner, "a.hlp", HELP_CONTENTS));
  ASSERT_TRUE(WinHelp(owner, "b.hlp", HELP_CONTENTS));
  QPointer<QWidget> a = HelpWindow("a.hlp");

  EXPECT_TRUE(WinHelp(owner, "a.hlp", HELP_QUIT));
  EXPECT_EQ(HelpWindow("a.hlp"), nullptr);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(a.isNull()) << "a closed help window is freed";
  EXPECT_NE(HelpWindow("b.hlp"), nullptr);
  EXPECT_TRUE(WinHelp(owner, "a.hlp", HELP_QUIT)) << "quitting twice is harmless";

  // The window can be opened again after it was closed.
  ASSERT_TRUE(WinHelp(owner, "a.hlp", HELP_CONTENTS));
  EXPECT_NE(HelpWindow("a.hlp"), nullptr);
}

TEST_F(HelpTest, WindowGoesAwayWithItsOwner) {
  WriteText(first.filePath("game.html"), "<p>x</p>");
  ASSERT_TRUE(WinHelp(owner, "game.hlp", HELP_CONTENTS));
  QPointer<QWidget> window = HelpWindow("game.hlp");
  ASSERT_FALSE(window.isNull());
  delete owner;
  owner = nullptr;
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(HelpWindow("game.hlp"), nullptr);
}

TEST_F(HelpTest, ClosingTheOwnerClosesTheWindow) {
  WriteText(first.filePath("game.html"), "<p>x</p>");
  ASSERT_TRUE(WinHelp(owner, "game.hlp", HELP_CONTENTS));
  owner->close();
  EXPECT_EQ(HelpWindow("game.hlp"), nullptr);
}

// The installed layout (<prefix>/bin/x, <prefix>/share/x/) before the build tree.
TEST(HelpSearchPath, DefaultsToShareFolderThenExecutableFolder) {
  SetHelpSearchPath({});
  const QDir exeDir(QCoreApplication::applicationDirPath());
  const QString exeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const QString shareDir = exeDir.absoluteFilePath("../share/" + exeName);
  const bool madeShare = !QDir(shareDir).exists();
  ASSERT_TRUE(QDir().mkpath(shareDir));
  const QString beside = exeDir.absoluteFilePath("platform-help-test.html");
  const QString shared = shareDir + "/platform-help-test.html";
  WriteText(beside, "<p>beside</p>");

  QWidget owner;
  EXPECT_TRUE(WinHelp(&owner, "platform-help-test.hlp", HELP_CONTENTS));
  EXPECT_EQ(BrowserText(HelpWindow("platform-help-test.hlp")).trimmed(), QStringLiteral("beside"));
  WinHelp(&owner, "platform-help-test.hlp", HELP_QUIT);

  WriteText(shared, "<p>shared</p>");
  EXPECT_TRUE(WinHelp(&owner, "platform-help-test.hlp", HELP_CONTENTS));
  EXPECT_EQ(BrowserText(HelpWindow("platform-help-test.hlp")).trimmed(), QStringLiteral("shared"));
  WinHelp(&owner, "platform-help-test.hlp", HELP_QUIT);

  QFile::remove(beside);
  QFile::remove(shared);
  if (madeShare) {
    QDir(shareDir).removeRecursively();
    QDir().rmdir(QFileInfo(shareDir).absolutePath());  // "share", if now empty
  }
}

}  // namespace
