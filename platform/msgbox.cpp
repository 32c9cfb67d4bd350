// SPDX-License-Identifier: MIT
#include "platform/msgbox.h"

#include <QMessageBox>
#include <QString>

namespace plat {

namespace {

TMessageBoxHook& Hook() {
  static TMessageBoxHook hook;
  return hook;
}

QMessageBox::Icon IconFor(unsigned flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

void SetMessageBoxHook(TMessageBoxHook hook) {
  Hook() = std::move(hook);
}

int MessageBox(QWidget* owner, const std::string& text, const std::string& caption,
               unsigned flags) {
  if (TMessageBoxHook hook = Hook()) return hook(text, caption, flags);

  QMessageBox box(owner);
  box.setIcon(IconFor(flags));
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(text));
  // X11 and Wayland put the application name into an empty title, so an
  // empty caption becomes a single blank.
  box.setWindowTitle(caption.empty() ? QStringLiteral(" ") : QString::fromStdString(caption));
  // Application-modal even with an owner: the owner is still blocked, and a
  // window-modal box is a sheet that Wayland compositors neither decorate
  // nor place over its owner. The owner keeps the box transient for it.
  box.setWindowModality(Qt::ApplicationModal);

  const bool yesNo = (flags & MB_TYPEMASK) == MB_YESNO;
  if (yesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
  }
  const int pressed = box.exec();
  if (yesNo) return pressed == QMessageBox::Yes ? IDYES : IDNO;
  return IDOK;
}

void WarningBox(QWidget* owner, const std::string& text) {
  MessageBox(owner, text, "", MB_WARNING);
}

}  // namespace plat
