// SPDX-License-Identifier: MIT
#pragma once
// What assistive technologies see of buttons, menus and menu items. Their
// reads answer at once; every action they offer (press, toggle, a menu
// item, set focus) is input and goes through plat::Input (platform/input.h).
// A checkable menu item shows as a check box with its checked state, which
// is how the accessibility bus can carry it.

#include <QAccessibleWidget>

class QAbstractButton;

namespace plat {

// Installs the interfaces below for every button, menu and menu item made
// from now on. GuardInput does it.
void InstallAccessibleInput();

// A button (push button, check box, radio button).
class TButtonAccessible : public QAccessibleWidget {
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
