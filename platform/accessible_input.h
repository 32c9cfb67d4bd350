// SPDX-License-Identifier: MIT
#pragma once
// What assistive technologies see of the controls: buttons, menus and menu
// items, text boxes and scroll bars. Their reads answer at once; every
// action and setter they offer (press, toggle, a menu item, set the focus,
// set a text or a value, move the caret or the selection) is input and goes
// through plat::Input (platform/input.h). A checkable menu item shows as a
// check box with its checked state, which is how the accessibility bus can
// carry it.

#include <QAccessibleWidget>

class QAbstractButton;

namespace plat {

// A caption without its mnemonic marks; "&&" is a literal ampersand.
QString StripAmp(const QString& text);

// Installs the interfaces below for every button, menu and menu item made
// from now on, with the keyboard's rule (GuardInput). Once is enough; later
// calls do nothing.
void InstallAccessibleInput();

// Sets a widget's enabled state and tells assistive technologies of the
// change a moment later from the event loop (at once when the focus moves),
// and only if the state then differs from the one last told: handlers that
// switch a row of controls on and off tell the net change, not storms that
// make a screen reader drop what matters. Reads answer the true state
// meanwhile.
void SetEnabledTold(QWidget* w, bool enabled);

// Any widget as Qt shows it, but giving it the focus is input. The base for
// the program's own interfaces of widgets.
class TWidgetAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  void doAction(const QString& actionName) override;
};

// A button (push button, check box, radio button, tool button).
class TButtonAccessible : public TWidgetAccessible {
 public:
  explicit TButtonAccessible(QWidget* button);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QAccessible::Role role() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 protected:
  QAbstractButton* Button() const;
  // The press once it is the press's turn and the button takes input: a
  // click, or its menu opened.
  virtual void Press();
};

}  // namespace plat
