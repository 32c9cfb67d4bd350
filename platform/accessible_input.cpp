// SPDX-License-Identifier: MIT
#include "platform/accessible_input.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QValidator>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/input.h"

namespace plat {

// Gives screen readers and other accessibility clients their view of buttons, menus, menu items,
// line edits and scroll bars, and lets them operate these. InstallAccessibleInput registers
// InputFactory, which Qt asks for an interface by class name; a menu gets its items' interfaces
// through ItemOf. Reads are answered straight from the widget, while the changes a client asks for
// are handed as closures to Input or InputNow. Separately, SetEnabledTold holds back the news that
// a widget was switched on or off, and TellEnabledStates later announces just the widgets whose
// state still differs.
QString StripAmp(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The ampersand is skipped and the character after it copied, whatever it is: "&Open" gives
    // "Open" and "Save && Exit" gives "Save & Exit". One at the very end is kept.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

namespace {

// The Alt shortcut a caption's mnemonic gives, or nothing.
QString HotKey(const QString& text) {
  // In "A && &B" the doubled ampersand is skipped as a literal one, and the result is Alt+B. The
  // loop ends one short because a final ampersand has no character to mark.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    // Qt's key codes for letters are those of the capitals, so the "o" of "&open" must be raised
    // before the cast.
    return QKeySequence(Qt::ALT | Qt::Key(text[i + 1].toUpper().unicode()))
        .toString(QKeySequence::NativeText);
  }
  return {};
}

// The menu a button opens: a push button's, or a tool button's that opens
// it at once (the menu bar's button for the menus that do not fit it).
QMenu* MenuOf(const QAbstractButton* button) {
  if (const auto* push = qobject_cast<const QPushButton*>(button)) return push->menu();
  const auto* tool = qobject_cast<const QToolButton*>(button);
  // With a delayed popup a plain click acts as the button's own, so such a button counts as having
  // no menu; role, state and Press all go by this answer.
  if (!tool || tool->popupMode() == QToolButton::DelayedPopup) return nullptr;
  return tool->menu() ? tool->menu()
                      : (tool->defaultAction() ? tool->defaultAction()->menu() : nullptr);
}

// The menu or menu bar an action is shown in; a menu bar first, for the
// actions that open menus.
QWidget* OwnerOf(QAction* action) {
  QWidget* menu = nullptr;
  for (QObject* o : action->associatedObjects()) {
    if (auto* bar = qobject_cast<QMenuBar*>(o)) return bar;
    // The first menu is only remembered, since a menu bar may still follow in the list. Null means
    // the action is in neither, and InputFactory then makes no interface for it.
    if (!menu) menu = qobject_cast<QMenu*>(o);
  }
  return menu;
}

// An item of a menu or of the menu bar.
class TActionAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The connection below is tied to the action and captures only the action, so it does not depend
  // on this interface staying alive.
  TActionAccessible(QAction* action, QWidget* owner) : action_(action), owner_(owner) {
    // A screen reader hears the check mark come and go.
    QObject::connect(action, &QAction::toggled, action, [action] {
      QAccessible::State changed;
      // A set bit here means that the checked state has changed, not that it is now on, so it is
      // set for unchecking too; the client reads the new value from state().
      changed.checked = true;
      QAccessibleStateChangeEvent event(action, changed);
      QAccessible::updateAccessibility(&event);
    });
  }

  // Several methods below use action_ without a test of their own, so a caller has to ask this
  // first.
  bool isValid() const override { return action_ && owner_; }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_.data());
  }
  // An item has at most one child, the menu it opens, so 0 is the only index that can give one.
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
    // The owner gives the geometry in its own coordinates, and accessibility works in screen
    // coordinates, hence the translation. The rectangle stays empty when the owner is gone.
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
    // An item counts as invisible while the menu that holds it is closed, even if the action
    // itself is set visible.
    if (owner_ && (!owner_->testAttribute(Qt::WA_WState_Visible) || !action_->isVisible()))
      s.invisible = true;
    if (auto* menu = qobject_cast<QMenu*>(owner_.data())) {
      // Items are not widgets and hold no keyboard focus, so the owner's highlighted action is
      // reported as the focused one.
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
        // An assigned shortcut such as Ctrl+S comes before the caption's mnemonic.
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
    // Both names lead to trigger() in doAction, which also flips the check mark of a checkable
    // action.
    if (action_->isCheckable()) return {pressAction(), toggleAction()};
    return {pressAction()};
  }
  void doAction(const QString& name) override {
    if (!action_ || !actionNames().contains(name)) return;
    // The closures hold these guarded copies instead of this, so they do not need the interface to
    // be alive when they run.
    QPointer<QAction> action = action_;
    QPointer<QWidget> owner = owner_;
    if (name != showMenuAction()) {
      Input(action, [action] { action->trigger(); });
      return;
    }
    Input(action, [action, owner] {
      QMenu* menu = action->menu();
      if (!owner || !menu) return;
      // Asking for a menu that is already open closes it. Otherwise its item is made the active
      // one in the owner, instead of the menu being popped up on its own.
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
  // Both pointers turn null when their object is destroyed.
  QPointer<QAction> action_;
  QPointer<QWidget> owner_;
};

// The interface of an action in owner, made here when the factory has none.
QAccessibleInterface* ItemOf(QWidget* owner, QAction* action) {
  if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(action)) return iface;
  auto* iface = new TActionAccessible(action, owner);
  // Registering hands the interface to Qt's cache, which owns it from then on. The next query
  // finds it there; making another would connect the toggled signal a second time.
  QAccessible::registerAccessibleInterface(iface);
  return iface;
}

// A drop-down or context menu: its items are the interfaces above.
class TMenuAccessible final : public QAccessibleWidget {
 public:
  explicit TMenuAccessible(QWidget* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

  // The cast holds because InputFactory makes this class only for QMenu and what derives from it.
  QMenu* Menu() const { return static_cast<QMenu*>(widget()); }

  int childCount() const override { return static_cast<int>(Menu()->actions().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAction*> actions = Menu()->actions();
    if (index < 0 || index >= actions.size()) return nullptr;
    return ItemOf(Menu(), actions.at(index));
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    // An object that is not an action casts to null, which is not in the list, so the answer is
    // -1.
    return static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    // Separators keep their index in child() and indexOfChild, but a point on one hits nothing.
    return action && !action->isSeparator() ? ItemOf(Menu(), action) : nullptr;
  }
  QAccessibleInterface* parent() const override {
    // The item that opens this menu, in a menu bar or another menu.
    if (QAction* opener = Menu()->menuAction()) {
      QList<QObject*> candidates{Menu()->parentWidget()};
      candidates += opener->associatedObjects();
      for (QObject* o : candidates) {
        auto* w = qobject_cast<QWidget*>(o);
        // A null candidate fails both casts, so w is not used then. The opener must really be
        // among the widget's actions, because a menu's parent widget need not be what shows its
        // item.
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
    // With no name from the base class, the window title is preferred, then the menu's title
    // without its mnemonic.
    return Menu()->windowTitle().isEmpty() ? StripAmp(Menu()->title()) : Menu()->windowTitle();
  }
};

// A one-line text box. What it shows is read at once; every change a client
// asks for (its text, its caret, its selection) is input, and is worked out
// against the text as it is when its turn comes. A box that has become read
// only by then takes no edit.
class TLineEditAccessible final : public TWidgetAccessible,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface {
 public:
  explicit TLineEditAccessible(QWidget* edit)
      : TWidgetAccessible(edit, QAccessible::EditableText) {}

  QString text(QAccessible::Text t) const override {
    QString str;
    if (t == QAccessible::Value) str = Shown();
    return str.isEmpty() ? QAccessibleWidget::text(t) : str;
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) return;
    Edit([text](QLineEdit& edit) {
      QString value = text;
      int at = 0;
      // QLineEdit::setText does not enforce the validator, so it is asked here. An intermediate
      // value is refused as well: for whole numbers from 10 to 99, "5" is dropped. The validator
      // may rewrite value, and the rewritten form is what gets set.
      if (edit.validator() && edit.validator()->validate(value, at) != QValidator::Acceptable)
        return;
      edit.setText(value);
    });
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Box().isReadOnly())
      state.readOnly = true;
    else
      state.editable = true;
    if (Box().echoMode() != QLineEdit::Normal) state.passwordEdit = true;
    state.selectableText = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTextInterface: reads
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // A line edit has at most one selection, so any other index, or no selection, gives 0 and 0.
    if (index != 0 || !Box().hasSelectedText()) return;
    *start = Box().selectionStart();
    *end = Box().selectionEnd();
  }
  int selectionCount() const override { return Box().hasSelectedText() ? 1 : 0; }
  int cursorPosition() const override { return Box().cursorPosition(); }
  QString text(int start, int end) const override {
    // The end is exclusive: 1 and 4 give the three characters from offset 1. Nothing is returned
    // unless the echo mode is normal, whereas the Value text shows asterisks for a password.
    if (start > end || Box().echoMode() != QLineEdit::Normal) return {};
    return Box().text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Box().text().size()); }
  QRect characterRect(int offset) const override {
    // Empty for a hidden text or an offset past the end, and the rectangle is then empty too.
    const QString ch = text(offset, offset + 1);
    if (ch.isEmpty()) return {};
    // Measured from the caret, which the box places for the input method.
    const QLineEdit& box = Box();
    const QFontMetrics metrics(box.font());
    const QString shown = box.displayText();
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Takes off the text's width up to the caret and adds the width up to the wanted character.
    // With the caret at x 40, 35 of text before it and 14 before the character, x is 40 + 14 - 35
    // = 19. Scrolling needs no separate term, as the caret's position already includes it.
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(box.cursorPosition()));
    return QRect(box.mapToGlobal(QPoint(x, caret.y())),
                 QSize(metrics.horizontalAdvance(ch), metrics.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Box().cursorPositionAt(Box().mapFromGlobal(point));
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                           int* end) const override {
    // Answered before the base class looks for boundaries in the text: a hidden text gives
    // nothing, with both offsets -1. The two methods below do the same.
    if (Hidden(start, end)) return {};
    return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), type, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                          int* end) const override {
    if (Hidden(start, end)) return {};
    return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), type, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                       int* end) const override {
    if (Hidden(start, end)) return {};
    return QAccessibleTextInterface::textAtOffset(AtCaret(offset), type, start, end);
  }

  // QAccessibleTextInterface: the caret and the selection
  // Adding a selection answers whether there is one: it is made at once, or
  // refused while the program cannot take input (a wait, input held).
  void addSelection(int start, int end) override { setSelection(selectionCount(), start, end); }
  void removeSelection(int index) override {
    if (index == 0) Caret([](QLineEdit& box) { box.deselect(); });
  }
  void setSelection(int index, int start, int end) override {
    // The index addSelection passes is the number of selections: 0 when nothing is selected, which
    // goes on, and 1 otherwise, which stops here, so adding does not replace an existing
    // selection.
    if (index != 0) return;
    QLineEdit* box = &Box();
    // QLineEdit takes a length, not an end: 2 to 5 becomes start 2, length 3.
    auto select = [box, start, end] { box->setSelection(start, end - start); };
    // The bus adds a selection as the one after the last.
    if (selectionCount() == 0)
      InputNow(box, select);
    else
      Caret([select](QLineEdit&) { select(); });
  }
  void setCursorPosition(int position) override {
    Caret([position](QLineEdit& box) { box.setCursorPosition(position); });
  }
  void scrollToSubstring(int start, int end) override {
    // The box scrolls to keep its caret in view, so visiting the end and then the start brings the
    // substring in, with the start winning if it is too long. The caret is left at start.
    Caret([start, end](QLineEdit& box) {
      box.setCursorPosition(end);
      box.setCursorPosition(start);
    });
  }

  // QAccessibleEditableTextInterface
  void deleteText(int start, int end) override {
    // The end is exclusive, so 1 to 3 on "abcdef" leaves "adef". setText puts the caret at the end
    // of the new text.
    Edit([start, end](QLineEdit& box) { box.setText(box.text().remove(start, end - start)); });
  }
  void insertText(int offset, const QString& text) override {
    Edit([offset, text](QLineEdit& box) { box.setText(box.text().insert(offset, text)); });
  }
  void replaceText(int start, int end, const QString& text) override {
    Edit([start, end, text](QLineEdit& box) {
      box.setText(box.text().replace(start, end - start, text));
    });
  }

 private:
  QLineEdit& Box() const { return *static_cast<QLineEdit*>(widget()); }
  // What the box shows of its text: none of a password.
  QString Shown() const {
    // With no echo not even the length is shown; the default case covers the remaining password
    // modes.
    switch (Box().echoMode()) {
      case QLineEdit::Normal:
        return Box().text();
      case QLineEdit::NoEcho:
        return {};
      default:
        return QString(Box().text().size(), u'*');
    }
  }
  bool Hidden(int* start, int* end) const {
    if (Box().echoMode() == QLineEdit::Normal) return false;
    *start = *end = -1;
    return true;
  }
  // -2 asks for the caret's offset.
  int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

  // Has no read-only test, unlike Edit: in a read-only box the caret can still move and text can
  // still be selected.
  template <class F>
  void Caret(F move) {
    QLineEdit* box = &Box();
    Input(box, [box, move] { move(*box); });
  }
  template <class F>
  void Edit(F change) {
    QLineEdit* box = &Box();
    // The read-only test is inside the closure, so it sees the box as it is when the change is
    // made.
    Input(box, [box, change] {
      if (!box->isReadOnly()) change(*box);
    });
  }
};

// A scroll bar: its value is read at once; setting it is input.
class TScrollBarAccessible final : public TWidgetAccessible, public QAccessibleValueInterface {
 public:
  explicit TScrollBarAccessible(QWidget* bar) : TWidgetAccessible(bar, QAccessible::ScrollBar) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return QString::number(Bar().value());
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QVariant currentValue() const override { return Bar().value(); }
  void setCurrentValue(const QVariant& value) override {
    QScrollBar* bar = &Bar();
    // A value that is not a number becomes 0, and setValue confines the result to the bar's range:
    // 250 on a bar from 0 to 100 sets 100.
    const int to = value.toInt();
    Input(bar, [bar, to] { bar->setValue(to); });
  }
  QVariant maximumValue() const override { return Bar().maximum(); }
  QVariant minimumValue() const override { return Bar().minimum(); }
  QVariant minimumStepSize() const override { return Bar().singleStep(); }

 private:
  QScrollBar& Bar() const { return *static_cast<QScrollBar*>(widget()); }
};

// Qt calls this with the object's own class name and then those of its base classes until one is
// answered, so a class derived from QLineEdit is served as well. Null lets the search go on.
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
      className == QLatin1String("QRadioButton") || className == QLatin1String("QToolButton") ||
      className == QLatin1String("QAbstractButton"))
    return new TButtonAccessible(widget);
  if (className == QLatin1String("QMenu")) return new TMenuAccessible(widget);
  if (className == QLatin1String("QLineEdit")) return new TLineEditAccessible(widget);
  if (className == QLatin1String("QScrollBar")) return new TScrollBarAccessible(widget);
  return nullptr;
}

// The widget whose state change is told later, while its state is set.
const QObject* settingNow = nullptr;

// Stands in as the update handler while SetEnabledTold switches a widget. The event dropped here
// is made up for by the widget's entry in untold.
void TellLater(QAccessibleEvent* event) {
  if (event->type() == QAccessible::StateChanged && event->object() == settingNow) return;
  // Anything else is told as usual.
  const QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(nullptr);
  // If this handler stayed installed, updateAccessibility would call it again without end, so it
  // is taken out for the call and put back after.
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(self);
}

struct TTold {
  // Guarded, because the widget may be destroyed before its change is told.
  QPointer<QWidget> Widget;
  bool Enabled;  // as last told
};
std::vector<TTold> untold;

void TellEnabledStates();

// The changes are told a moment later, so that those of handlers that follow
// each other quickly (a round's end switching every call off, the next
// throw switching them on) cancel out; and before the keyboard moves, so
// that a control taking the focus is never announced in its old state.
QTimer& TellTimer() {
  // Made on first use and owned by the application object, which therefore has to exist by then.
  static QTimer* timer = [] {
    auto* t = new QTimer(QCoreApplication::instance());
    t->setSingleShot(true);
    t->setInterval(150);
    QObject::connect(t, &QTimer::timeout, [] { TellEnabledStates(); });
    QObject::connect(qApp, &QApplication::focusChanged, t, [] { TellEnabledStates(); });
    return t;
  }();
  return *timer;
}

void TellEnabledStates() {
  // The list is emptied before anything is announced, so a change made in response to an event
  // starts a new batch and does not alter the list being walked.
  for (const TTold& t : std::exchange(untold, {})) {
    // A button last told as enabled that went off and on again matches its entry, and nothing is
    // said.
    if (!t.Widget || t.Widget->isEnabled() == t.Enabled) continue;
    QAccessible::State changed;
    // The bit marks the disabled state as changed, in either direction.
    changed.disabled = true;
    QAccessibleStateChangeEvent event(t.Widget.data(), changed);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace

void SetEnabledTold(QWidget* w, bool enabled) {
  if (!w || w->isEnabled() == enabled) {
    // Still needed when the visible state is the same: isEnabled() is also false under a disabled
    // parent, and the widget's own setting decides whether it comes back on with that parent.
    if (w) w->setEnabled(enabled);
    return;
  }
  // Only the first change of a batch is recorded. Overwriting the entry on a later one would lose
  // the state the client last heard, against which the final state is compared.
  const bool known =
      std::any_of(untold.begin(), untold.end(), [w](const TTold& t) { return t.Widget == w; });
  if (!known) {
    // A running timer is not restarted, so a steady run of changes cannot put off the
    // announcement.
    if (!TellTimer().isActive()) TellTimer().start();
    untold.push_back({w, w->isEnabled()});
  }
  // settingNow must name the widget before setEnabled sends its event, and the previous handler
  // comes back right after, so state changes from elsewhere are told directly.
  settingNow = w;
  const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(&TellLater);
  w->setEnabled(enabled);
  QAccessible::installUpdateHandler(before);
  settingNow = nullptr;
}

void InstallAccessibleInput() {
  static bool installed = false;
  // Without an application object nothing is marked as installed, so a later call can still do the
  // work.
  if (installed || !QCoreApplication::instance()) return;
  installed = true;
  GuardInput();
  QAccessible::installFactory(InputFactory);
}

void TWidgetAccessible::doAction(const QString& actionName) {
  // Other names are ignored, so a derived class handles its own first and passes the rest on. The
  // name must also be among those offered at this moment.
  if (actionName != setFocusAction() || !actionNames().contains(actionName)) return;
  QWidget* w = widget();
  Input(w, [w] { w->setFocus(Qt::OtherFocusReason); });
}

TButtonAccessible::TButtonAccessible(QWidget* button)
    : TWidgetAccessible(button, QAccessible::Button) {}

QAbstractButton* TButtonAccessible::Button() const {
  return static_cast<QAbstractButton*>(widget());
}

QString TButtonAccessible::text(QAccessible::Text t) const {
  QString str;
  switch (t) {
    case QAccessible::Accelerator:
      // A dialog's default button answers to Enter, which is reported ahead of its mnemonic.
      if (auto* push = qobject_cast<QPushButton*>(Button()); push && push->isDefault())
        str = QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
      if (str.isEmpty()) str = HotKey(Button()->text());
      break;
    case QAccessible::Name:
      // A name set on the widget wins over the caption.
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
  if (auto* push = qobject_cast<QPushButton*>(b); push && push->isDefault())
    state.defaultButton = true;
  if (MenuOf(b)) state.hasPopup = true;
  return state;
}

QAccessible::Role TButtonAccessible::role() const {
  QAbstractButton* b = Button();
  // The menu is tested first, so a checkable button that opens one is still a menu button;
  // actionNames chooses by this role.
  if (MenuOf(b)) return QAccessible::ButtonMenu;
  if (b->isCheckable())
    return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
  return QAccessible::Button;
}

QStringList TButtonAccessible::actionNames() const {
  QStringList names;
  // A disabled button offers none of its own actions, and doAction, which checks against this
  // list, then refuses them.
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
    // toggle() changes the state without the clicked signal, which only Press, through click(),
    // sends.
    Input(Button(), [this] { Button()->toggle(); });
  } else {
    TWidgetAccessible::doAction(actionName);
  }
}

QStringList TButtonAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName == pressAction() && !Button()->shortcut().isEmpty())
    return {Button()->shortcut().toString(QKeySequence::NativeText)};
  return {};
}

// Either showMenu returns only once the menu has been closed, so the closure running this lasts as
// long. A tool button with a delayed popup has no menu by MenuOf and is clicked.
void TButtonAccessible::Press() {
  if (auto* push = qobject_cast<QPushButton*>(Button()); push && push->menu())
    push->showMenu();
  else if (auto* tool = qobject_cast<QToolButton*>(Button()); tool && MenuOf(tool))
    tool->showMenu();
  else
    Button()->click();
}

}  // namespace plat
