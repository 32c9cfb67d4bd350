// SPDX-License-Identifier: MIT
#include "platform/help.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "platform/input.h"
#include "platform/msgbox.h"

namespace {

using namespace plat;

// A failed ASSERT returns only from this helper, not from the test. The file is closed on return,
// so its text is on disk before a help call reads it.
void WriteText(const QString& path, const char* text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(text);
}

// A missing window or browser gives an empty string, so a test fails on the comparison instead of
// crashing on a null pointer.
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
    // The hook answers at once and records the call; a real message box would wait for a click and
    // stall the test.
    SetMessageBoxHook([this](const std::string& text, const std::string& caption, unsigned flags) {
      warnings.push_back({text, caption, flags});
      return IDOK;
    });
    owner = new QWidget;
    owner->show();
  }
  // The hook captures the fixture, so it must be removed before the fixture goes. Deleting a null
  // owner does nothing, which lets a test delete the owner itself if it then clears the pointer.
  void TearDown() override {
    delete owner;
    SetMessageBoxHook({});
    SetHelpSearchPath({});
  }

  struct TWarning {
    std::string text, caption;
    unsigned flags;
  };
  // Each folder removes itself and its files when the fixture is destroyed.
  QTemporaryDir first, second;
  std::vector<TWarning> warnings;
  QWidget* owner = nullptr;
};

// The document lies only in the second folder, so the search has to go on past the empty first
// one. It also has to look for game.html when asked for game.hlp.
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
  // Counting the browsers under the owner would expose a second window that the lookup by name
  // doesn't return.
  EXPECT_EQ(owner->findChildren<QTextBrowser*>().size(), 1);
}

// Both folders hold a document of the same name, so only the search order can decide which text
// appears.
TEST_F(HelpTest, EarlierFolderWins) {
  WriteText(first.filePath("game.html"), "<p>first</p>");
  WriteText(second.filePath("game.html"), "<p>second</p>");
  ASSERT_TRUE(WinHelp(owner, "game.hlp", HELP_CONTENTS));
  EXPECT_EQ(BrowserText(HelpWindow("game.hlp")).trimmed(), QStringLiteral("first"));
}

TEST_F(HelpTest, MissingDocumentWarnsAndOpensNothing) {
  EXPECT_FALSE(WinHelp(owner, "vorlik.hlp", HELP_CONTENTS));
  // Asserted, not just expected, because the lines below read the first entry.
  ASSERT_EQ(warnings.size(), 1u);
  // The file named is the one that would have been shown: the English
  // document in the first folder searched.
  EXPECT_EQ(warnings[0].text, "The help file " + first.filePath("vorlik.html").toStdString() +
                                  " could not be found.");
  EXPECT_EQ(warnings[0].caption, "");
  EXPECT_EQ(warnings[0].flags, MB_OK | MB_ICONEXCLAMATION);
  EXPECT_EQ(HelpWindow("vorlik.hlp"), nullptr);
}

TEST_F(HelpTest, QuitClosesOnlyThatFilesWindow) {
  WriteText(first.filePath("a.html"), "<p>a</p>");
  WriteText(first.filePath("b.html"), "<p>b</p>");
  ASSERT_TRUE(WinHelp(owner, "a.hlp", HELP_CONTENTS));
  ASSERT_TRUE(WinHelp(owner, "b.hlp", HELP_CONTENTS));
  // A QPointer turns null when its object is destroyed, so it can tell a freed window from one
  // that is merely hidden.
  QPointer<QWidget> a = HelpWindow("a.hlp");

  EXPECT_TRUE(WinHelp(owner, "a.hlp", HELP_QUIT));
  // The lookup stops finding the window at once, even though the object itself is freed later.
  EXPECT_EQ(HelpWindow("a.hlp"), nullptr);
  // Deferred deletions are run by name here, as no event loop is running that would get to them.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(a.isNull()) << "a closed help window is freed";
  EXPECT_NE(HelpWindow("b.hlp"), nullptr);
  EXPECT_TRUE(WinHelp(owner, "a.hlp", HELP_QUIT)) << "quitting twice is harmless";

  // The window can be opened again after it was closed.
  ASSERT_TRUE(WinHelp(owner, "a.hlp", HELP_CONTENTS));
  EXPECT_NE(HelpWindow("a.hlp"), nullptr);
}

TEST_F(HelpTest, EscapeClosesTheWindow) {
  WriteText(first.filePath("game.html"), "<p>x</p>");
  ASSERT_TRUE(WinHelp(owner, "game.hlp", HELP_CONTENTS));
  QWidget* window = HelpWindow("game.hlp");
  ASSERT_NE(window, nullptr);
  // From the document, where the keyboard is when the window opens.
  QWidget* browser = window->findChild<QTextBrowser*>();
  browser->setFocus();
  // Sending is synchronous, so the result can be checked right after each press. The key goes to
  // the browser and has to take effect on the window from there.
  const auto press = [browser](Qt::KeyboardModifiers modifiers) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, modifiers);
    QApplication::sendEvent(browser, &key);
  };
  // The modified key comes first: the window must survive it for the plain key to have something
  // to close.
  press(Qt::ShiftModifier);
  EXPECT_NE(HelpWindow("game.hlp"), nullptr) << "Shift+Escape is not Escape";
  press(Qt::NoModifier);
  EXPECT_EQ(HelpWindow("game.hlp"), nullptr);
}

// A screen reader finds a window and in it a document, both named by the
// document's title, the document's text, and its headings, list items and
// paragraphs one by one in reading order.
TEST_F(HelpTest, ScreenReadersReadADocument) {
  WriteText(first.filePath("game.html"),
            "<html><head><title>Game Help</title></head><body><h1>Rules</h1>"
            "<p>Throw&nbsp;two dice.</p><ul><li>Call</li></ul>"
            "<table><tr><td>21</td></tr></table><h2>Tips</h2><p>Lie.</p></body></html>");
  // Opened as game.html but looked up as game.hlp, so both spellings must lead to the same entry.
  ASSERT_TRUE(WinHelp(owner, "game.html", HELP_CONTENTS));
  QWidget* window = HelpWindow("game.hlp");
  ASSERT_NE(window, nullptr) << "the document's own name and the .hlp name are one window";
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Game Help"));

  QAccessibleInterface* document =
      QAccessible::queryAccessibleInterface(window->findChild<QTextBrowser*>());
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->role(), QAccessible::Document);
  EXPECT_EQ(document->text(QAccessible::Name), QStringLiteral("Game Help"));
  EXPECT_TRUE(document->state().readOnly);
  QAccessibleTextInterface* text = document->textInterface();
  ASSERT_NE(text, nullptr);
  const QString all = text->text(0, text->characterCount());
  // Only the start and the end are compared, which leaves open how the table in between is set
  // off. The non-breaking space must come out as an ordinary one.
  EXPECT_TRUE(all.startsWith(QStringLiteral("Rules\nThrow two dice.\nCall"))) << all.toStdString();
  EXPECT_TRUE(all.endsWith(QStringLiteral("Tips\nLie."))) << all.toStdString();
  // Offsets are the document's: the text from an offset is what lies there.
  const int lie = static_cast<int>(all.indexOf(QStringLiteral("Lie")));
  // The end offset is exclusive, so three characters run from lie to lie + 3.
  EXPECT_EQ(text->text(lie, lie + 3), QStringLiteral("Lie"));
  // Moving the caret is input: it acts from the event loop.
  text->setCursorPosition(lie);
  while (plat::HeldInput() > 0) QCoreApplication::processEvents();
  // Reached only once no input is held any more, since the caret doesn't have to move at the call
  // itself.
  EXPECT_EQ(text->cursorPosition(), lie);

  struct Part {
    QAccessible::Role role;
    const char* name;
  };
  // The list and the table are not parts themselves: their item and cell stand directly under the
  // document, and the cell's text counts as a paragraph.
  const std::vector<Part> parts = {
      {QAccessible::Heading, "Rules"}, {QAccessible::Paragraph, "Throw two dice."},
      {QAccessible::ListItem, "Call"}, {QAccessible::Paragraph, "21"},
      {QAccessible::Heading, "Tips"},  {QAccessible::Paragraph, "Lie."}};
  // The loop indexes the expected parts by child number, so the counts must match before it
  // starts.
  ASSERT_EQ(document->childCount(), static_cast<int>(parts.size()));
  for (int i = 0; i < document->childCount(); ++i) {
    QAccessibleInterface* part = document->child(i);
    ASSERT_NE(part, nullptr) << i;
    EXPECT_EQ(part->role(), parts[i].role) << i;
    EXPECT_EQ(part->text(QAccessible::Name), QString::fromUtf8(parts[i].name)) << i;
    // Links must agree both ways: a child names the document as its parent, and the document finds
    // it at the same index.
    EXPECT_EQ(part->parent(), document) << i;
    EXPECT_EQ(document->indexOfChild(part), i);
    // Only the top-left corner is required to lie in the document's rectangle.
    EXPECT_TRUE(document->rect().contains(part->rect().topLeft())) << i;
  }

  // Another document in the same window: the parts follow it.
  WriteText(first.filePath("game.html"), "<h1>Other</h1>");
  // The same document interface is used after the reload, so it must stay valid and build its
  // parts from the new text, dropping the six old ones.
  ASSERT_TRUE(WinHelp(owner, "game.hlp", HELP_CONTENTS));
  ASSERT_EQ(document->childCount(), 1);
  EXPECT_EQ(document->child(0)->text(QAccessible::Name), QStringLiteral("Other"));
}

TEST_F(HelpTest, WindowGoesAwayWithItsOwner) {
  WriteText(first.filePath("game.html"), "<p>x</p>");
  ASSERT_TRUE(WinHelp(owner, "game.hlp", HELP_CONTENTS));
  // Keeps watch on the window without owning it, as the window is deleted along with its parent.
  QPointer<QWidget> window = HelpWindow("game.hlp");
  ASSERT_FALSE(window.isNull());
  delete owner;
  // Cleared so that TearDown doesn't delete the owner a second time.
  owner = nullptr;
  EXPECT_TRUE(window.isNull());
  // The lookup must forget the destroyed window too, or it would hand out a dangling pointer.
  EXPECT_EQ(HelpWindow("game.hlp"), nullptr);
}

TEST_F(HelpTest, ClosingTheOwnerClosesTheWindow) {
  WriteText(first.filePath("game.html"), "<p>x</p>");
  ASSERT_TRUE(WinHelp(owner, "game.hlp", HELP_CONTENTS));
  // Closing only hides the owner, which TearDown still deletes. The help window therefore has to
  // react to the close itself, not to its parent's destruction.
  owner->close();
  EXPECT_EQ(HelpWindow("game.hlp"), nullptr);
}

// The installed layout (<prefix>/bin/x, <prefix>/share/x/) before the build tree.
TEST(HelpSearchPath, DefaultsToShareFolderThenExecutableFolder) {
  // An empty list selects the default folders. For a program bin/x these are share/x, reached
  // through "..", and then bin itself.
  SetHelpSearchPath({});
  const QDir exeDir(QCoreApplication::applicationDirPath());
  const QString exeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const QString shareDir = exeDir.absoluteFilePath("../share/" + exeName);
  // Noted before the folder is made, so that the clean-up removes it only if it wasn't there
  // already.
  const bool madeShare = !QDir(shareDir).exists();
  ASSERT_TRUE(QDir().mkpath(shareDir));
  const QString beside = exeDir.absoluteFilePath("platform-help-test.html");
  const QString shared = shareDir + "/platform-help-test.html";
  WriteText(beside, "<p>beside</p>");

  QWidget owner;
  EXPECT_TRUE(WinHelp(&owner, "platform-help-test.hlp", HELP_CONTENTS));
  // The share folder exists but holds no such document yet, so the search falls through to the
  // executable's folder.
  EXPECT_EQ(BrowserText(HelpWindow("platform-help-test.hlp")).trimmed(), QStringLiteral("beside"));
  // The window is closed between the two steps, so the second text comes from a newly opened one.
  WinHelp(&owner, "platform-help-test.hlp", HELP_QUIT);

  WriteText(shared, "<p>shared</p>");
  EXPECT_TRUE(WinHelp(&owner, "platform-help-test.hlp", HELP_CONTENTS));
  // Now both copies exist, and the one in the share folder must win.
  EXPECT_EQ(BrowserText(HelpWindow("platform-help-test.hlp")).trimmed(), QStringLiteral("shared"));
  WinHelp(&owner, "platform-help-test.hlp", HELP_QUIT);

  // These folders are real ones beside the test program, not temporary, so the test has to remove
  // its files itself or a later run would find the shared copy too early.
  QFile::remove(beside);
  QFile::remove(shared);
  if (madeShare) {
    QDir(shareDir).removeRecursively();
    QDir().rmdir(QFileInfo(shareDir).absolutePath());  // "share", if now empty
  }
}

}  // namespace
