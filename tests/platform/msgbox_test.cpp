// SPDX-License-Identifier: MIT
#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "platform/timer.h"

namespace {

using namespace plat;

// Checks the program's MessageBox in two ways: with a hook that answers in place of a box, and
// with a real QMessageBox on screen. MessageBox returns only once the box is answered, so whatever
// answers it is queued beforehand as a timer and runs in the box's own event loop. The
// parameterized test copies the box's properties from such a timer, sends one answer, and compares
// them with its case after the call returns.
TEST(MessageBoxHook, ReplacesTheBoxUntilRemoved) {
  std::string seenText, seenCaption;
  unsigned seenFlags = 0;
  SetMessageBoxHook([&](const std::string& text, const std::string& caption, unsigned flags) {
    seenText = text;
    seenCaption = caption;
    seenFlags = flags;
    return IDNO;
  });
  EXPECT_EQ(MessageBox(nullptr, "Quit the game ?", "", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(seenText, "Quit the game ?");
  EXPECT_EQ(seenCaption, "");
  EXPECT_EQ(seenFlags, MB_YESNO | MB_ICONQUESTION);

  // An empty function removes the hook. This must happen before the test ends, because the lambda
  // holds references to its locals.
  SetMessageBoxHook({});
  // Cleared so that a call still reaching the hook would show up as "real" in the last check.
  seenText.clear();
  // Without the hook a real box comes up; close it from the event loop.
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->close();
  });
  EXPECT_EQ(MessageBox(nullptr, "real", "", MB_OK), IDOK);
  EXPECT_EQ(seenText, "");
}

enum class TAnswer { Enter, Escape, Close };

struct TBoxCase {
  const char* name;
  // UTF-8 bytes; the test decodes them before comparing with the window title.
  const char* caption;
  unsigned flags;
  TAnswer answer;
  int result;
  QMessageBox::Icon icon;
  int buttons;
};

class RealMessageBox : public ::testing::TestWithParam<TBoxCase> {};

// Waits in the box's own event loop until the box is up and a timer has
// ticked there, then answers it.
TEST_P(RealMessageBox, AnswersMapToResults) {
  const TBoxCase c = GetParam();
  QWidget owner;
  owner.show();
  TTimer ticker;
  int ticks = 0;
  ticker.SetInterval(1);
  ticker.OnTimer = [&] { ++ticks; };
  ticker.SetEnabled(true);

  // A title that no case expects, so a box that was never inspected fails even where the caption
  // is empty.
  QString title = QStringLiteral("unset"), text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  Qt::WindowModality modality = Qt::NonModal;
  QWidget* parent = nullptr;
  QTimer poll;
  poll.setInterval(1);
  // Counts only polls that find the box up without a tick; the 5000th goes on to answer it, and
  // the tick check after the call then fails.
  int polls = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Answer after a while even without ticks, so a fault fails instead of hanging.
    if (!box || (ticks == 0 && ++polls < 5000)) return;
    // Stopped before answering, so that the box gets one answer only.
    poll.stop();
    // Everything is read before the answer, which may close the box.
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = static_cast<int>(box->buttons().size());
    modality = box->windowModality();
    parent = box->parentWidget();
    if (c.answer == TAnswer::Close) {
      box->close();
    } else {
      QKeyEvent key(QEvent::KeyPress, c.answer == TAnswer::Enter ? Qt::Key_Return : Qt::Key_Escape,
                    Qt::NoModifier);
      // Delivered synchronously, so the event can live on the stack.
      QApplication::sendEvent(box, &key);
    }
  });
  poll.start();

  EXPECT_EQ(MessageBox(&owner, "Are you sure?", c.caption, c.flags), c.result);
  EXPECT_GT(ticks, 0) << "timers tick while the box is up";
  // Trimming lets a blank title pass for an empty caption.
  EXPECT_EQ(title.trimmed(), QString::fromUtf8(c.caption));
  EXPECT_EQ(text, QStringLiteral("Are you sure?"));
  EXPECT_EQ(icon, c.icon);
  EXPECT_EQ(buttons, c.buttons);
  // Blocks the whole program yet stays transient for its owner, so window
  // managers and compositors decorate it and place it over the owner.
  EXPECT_EQ(modality, Qt::ApplicationModal);
  EXPECT_EQ(parent, &owner);
}

// Escape and closing give IDNO with two buttons but IDOK with one. The name becomes part of the
// test's name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealMessageBox,
    ::testing::Values(TBoxCase{"YesNoEnterIsYes", "", MB_YESNO | MB_ICONQUESTION, TAnswer::Enter,
                               IDYES, QMessageBox::Question, 2},
                      TBoxCase{"YesNoEscapeIsNo", "", MB_YESNO | MB_ICONQUESTION, TAnswer::Escape,
                               IDNO, QMessageBox::Question, 2},
                      TBoxCase{"YesNoCloseIsNo", "Vorlik \xC3\xA4", MB_YESNO, TAnswer::Close, IDNO,
                               QMessageBox::NoIcon, 2},
                      TBoxCase{"OkEnter", "", MB_OK | MB_ICONEXCLAMATION, TAnswer::Enter, IDOK,
                               QMessageBox::Warning, 1},
                      TBoxCase{"OkEscape", "", MB_OK | MB_ICONEXCLAMATION, TAnswer::Escape, IDOK,
                               QMessageBox::Warning, 1},
                      TBoxCase{"OkClose", "", MB_OK, TAnswer::Close, IDOK, QMessageBox::NoIcon, 1}),
    [](const ::testing::TestParamInfo<TBoxCase>& p) { return std::string(p.param.name); });

}  // namespace
