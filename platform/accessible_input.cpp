// SPDX-License-Identifier: MIT
#include "platform/accessible_input.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "platform/input.h"

namespace plat {

namespace {

// A caption without its mnemonic marks; "&&" is a literal ampersand.
QString StripAmp(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

// The Alt shortcut a caption's mnemonic gives, or nothing.
QString HotKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    return QKeySequence(Qt::ALT | Qt::Key(text[i + 1].toUpper().unicode()))
        .toString(QKeySequence::NativeText);
  }
  return {};
}

// The menu or menu bar an action is shown in; a menu bar first, for the
// actions that open menus.
QWidget* OwnerOf(QAction* action) {
  QWidget* menu = nullptr;
  for (QObject* o : action->associatedObjects()) {
    if (auto* bar = qobject_cast<QMenuBar*>(o)) return bar;
    if (!menu) menu = qobject_cast<QMenu*>(o);
  }
  return menu;
}

// An item of a menu or of the menu bar.
class TActionAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TActionAccessible(QAction* action, QWidget* owner) : action_(action), owner_(owner) {
    // A screen reader hears the check mark come and go.
    QObject::connect(action, &QAction::toggled, action, [action] {
      QAccessible::State changed;
      changed.checked = true;
      QAccessibleStateChangeEvent event(action, changed);
      QAccessible::updateAccessibility(&event);
    });
  }

  bool isValid() const override { return action_ && owner_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_.data());
  }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu())
                                         : nullptr;
  }
  int childCount() const override { return action_->menu() ? 1 : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
  }
  QRect rect() const override {
    QRect r;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
      r = bar->actionGeometry(action_).translated(bar->mapToGlobal(QPoint(0, 0)));
    else if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
      r = menu->actionGeometry(action_).translated(menu->mapToGlobal(QPoint(0, 0)));
    return r;
  }
  QAccessible::Role role() const override {
    if (action_->isSeparator()) return QAccessible::Separator;
    // The bridge knows no checkable menu item; a check box carries the state.
    return action_->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (owner_ && (!owner_->testAttribute(Qt::WA_WState_Visible) || !action_->isVisible()))
      s.invisible = true;
    if (auto* menu = qobject_cast<QMenu*>(owner_.data())) {
      if (menu->activeAction() == action_) s.focused = true;
    } else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) {
      if (bar->activeAction() == action_) s.focused = true;
    }
    if (owner_ && owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking)) s.hotTracked = true;
    if (action_->isSeparator() || !action_->isEnabled()) s.disabled = true;
    if (action_->isCheckable()) s.checkable = true;
    if (action_->isChecked()) s.checked = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return StripAmp(action_->text());
      case QAccessible::Accelerator:
        if (!action_->shortcut().isEmpty())
          return action_->shortcut().toString(QKeySequence::NativeText);
        return HotKey(action_->text());
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }

  QStringList actionNames() const override {
    if (!action_ || action_->isSeparator()) return {};
    if (action_->menu()) return {showMenuAction()};
    if (action_->isCheckable()) return {pressAction(), toggleAction()};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    if (!action_ || !actionNames().contains(name)) return;
    QPointer<QAction> action = action_;
    QPointer<QWidget> owner = owner_;
    if (name != showMenuAction()) {
      Input(action, [action] { action->trigger(); });
      return;
    }
    Input(action, [action, owner] {
      QMenu* menu = action->menu();
      if (!owner || !menu) return;
      if (menu->isVisible()) {
        menu->hide();
      } else if (auto* bar = qobject_cast<QMenuBar*>(owner.data())) {
        bar->setActiveAction(action);
      } else if (auto* parent = qobject_cast<QMenu*>(owner.data())) {
        parent->setActiveAction(action);
      }
    });
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<QAction> action_;
  QPointer<QWidget> owner_;
};

// The interface of an action in owner, made here when the factory has none.
QAccessibleInterface* ItemOf(QWidget* owner, QAction* action) {
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(action)) return iface;
  auto* iface = new TActionAccessible(action, owner);
  QAccessible::registerAccessibleInterface(iface);
  return iface;
}

// A drop-down or context menu: its items are the interfaces above.
class TMenuAccessible final : public QAccessibleWidget {
 public:
  explicit TMenuAccessible(QWidget* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  QMenu* Menu() const { return static_cast<QMenu*>(widget()); }

  int childCount() const override { return static_cast<int>(Menu()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> actions = Menu()->actions();
    if (index < 0 || index >= actions.size()) return nullptr;
    return ItemOf(Menu(), actions.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    return static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return action && !action->isSeparator() ? ItemOf(Menu(), action) : nullptr;
  }
  QAccessibleInterface* parent() const override {
    // The item that opens this menu, in a menu bar or another menu.
    if (QAction* opener = Menu()->menuAction()) {
      QList<QObject*> candidates{Menu()->parentWidget()};
      candidates += opener->associatedObjects();
      for (QObject* o : candidates) {
        auto* w = qobject_cast<QWidget*>(o);
        if ((qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w)) &&
            w->actions().contains(opener))
          return ItemOf(w, opener);
      }
    }
    return QAccessibleWidget::parent();
  }
  QString text(QAccessible::Text t) const override {
    const QString text = QAccessibleWidget::text(t);
    if (!text.isEmpty() || t != QAccessible::Name) return text;
    return Menu()->windowTitle().isEmpty() ? StripAmp(Menu()->title()) : Menu()->windowTitle();
  }
};

QAccessibleInterface* InputFactory(const QString& className, QObject* object) {
  if (!object) return nullptr;
  if (className == QLatin1String("QAction")) {
    auto* action = static_cast<QAction*>(object);
    QWidget* owner = OwnerOf(action);
    return owner ? new TActionAccessible(action, owner) : nullptr;
  }
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  // The names Qt's own factory answers for buttons, so that these come first.
  if (className == QLatin1String("QPushButton") || className == QLatin1String("QCheckBox") ||
      className == QLatin1String("QRadioButton") || className == QLatin1String("QAbstractButton"))
    return new TButtonAccessible(widget);
  if (className == QLatin1String("QMenu")) return new TMenuAccessible(widget);
  return nullptr;
}

}  // namespace

void InstallAccessibleInput() {
  QAccessible::installFactory(InputFactory);
}

TButtonAccessible::TButtonAccessible(QWidget* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QAbstractButton* TButtonAccessible::Button() const {
  return static_cast<QAbstractButton*>(widget());
}

QString TButtonAccessible::text(QAccessible::Text t) const {
  QString str;
  switch (t) {
    case QAccessible::Accelerator:
      if (auto* push = qobject_cast<QPushButton*>(Button()); push && push->isDefault())
        str = QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
      if (str.isEmpty()) str = HotKey(Button()->text());
      break;
    case QAccessible::Name:
      str = widget()->accessibleName();
      if (str.isEmpty()) str = StripAmp(Button()->text());
      break;
    default:
      break;
  }
  return str.isEmpty() ? QAccessibleWidget::text(t) : str;
}

QAccessible::State TButtonAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  QAbstractButton* b = Button();
  if (b->isCheckable()) state.checkable = true;
  if (b->isChecked()) {
    state.checked = true;
  } else if (auto* box = qobject_cast<QCheckBox*>(b);
             box && box->checkState() == Qt::PartiallyChecked) {
    state.checkStateMixed = true;
  }
  if (b->isDown()) state.pressed = true;
  if (auto* push = qobject_cast<QPushButton*>(b)) {
    if (push->isDefault()) state.defaultButton = true;
    if (push->menu()) state.hasPopup = true;
  }
  return state;
}

QAccessible::Role TButtonAccessible::role() const {
  QAbstractButton* b = Button();
  if (auto* push = qobject_cast<QPushButton*>(b); push && push->menu())
    return QAccessible::ButtonMenu;
  if (b->isCheckable())
    return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
  return QAccessible::Button;
}

QStringList TButtonAccessible::actionNames() const {
  QStringList names;
  if (widget()->isEnabled()) {
    switch (role()) {
      case QAccessible::ButtonMenu:
        names << showMenuAction();
        break;
      case QAccessible::RadioButton:
        names << toggleAction();
        break;
      default:
        if (Button()->isCheckable()) names << toggleAction();
        names << pressAction();
        break;
    }
  }
  return names + QAccessibleWidget::actionNames();
}

void TButtonAccessible::doAction(const QString& actionName) {
  if (!actionNames().contains(actionName)) return;
  // The interface lives as long as its button, so it is there whenever the
  // button still is.
  if (actionName == pressAction() || actionName == showMenuAction()) {
    Input(Button(), [this] { Press(); });
  } else if (actionName == toggleAction()) {
    Input(Button(), [this] { Button()->toggle(); });
  } else if (actionName == setFocusAction()) {
    Input(Button(), [this] { widget()->setFocus(Qt::OtherFocusReason); });
  }
}

QStringList TButtonAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName == pressAction() && !Button()->shortcut().isEmpty())
    return {Button()->shortcut().toString(QKeySequence::NativeText)};
  return {};
}

void TButtonAccessible::Press() {
  auto* push = qobject_cast<QPushButton*>(Button());
  if (push && push->menu())
    push->showMenu();
  else
    Button()->click();
}

}  // namespace plat
