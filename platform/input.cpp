// SPDX-License-Identifier: MIT
#include "platform/input.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <deque>
#include <functional>
#include <utility>

#include "platform/wait.h"

#if VORLIK_HAVE_XCB_XKB
#include <xcb/xcb.h>
// The header names a member "explicit", which C++ reserves.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#endif

namespace plat {

namespace {

struct THeld {
  QPointer<QObject> Target;
  std::function<void()> Act;
};
std::deque<THeld> held;

// Fires only from an event loop that is not a wait: Wait holds timers back.
QTimer& Pump();

void Arm() {
  if (!Pump().isActive()) Pump().start();
}

// The popup that holds input back: the input waits while it is open, as a
// click outside it would only close it.
const QWidget* BlockingPopup(const QObject* target);
void ArmWhenClosed(QWidget* popup);

void HandleNext() {
  if (Waiting()) {
    Arm();
    return;
  }
  if (held.empty()) return;
  if (const QWidget* popup = BlockingPopup(held.front().Target)) {
    ArmWhenClosed(const_cast<QWidget*>(popup));
    return;
  }
  THeld next = std::move(held.front());
  held.pop_front();
  // Armed before acting: input after this one is judged when its turn comes,
  // even if this one opens a box whose loop runs meanwhile, as a held click
  // would be.
  if (!held.empty()) Arm();
  if (next.Target && TakesInput(next.Target)) next.Act();
}

QTimer& Pump() {
  static QTimer* timer = [] {
    auto* t = new QTimer(QCoreApplication::instance());
    t->setSingleShot(true);
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, [] { HandleNext(); });
    return t;
  }();
  return *timer;
}

// The window a widget is shown in; a popup menu belongs to the window it
// drops from.
const QWidget* ShownIn(const QWidget* w) {
  const QWidget* top = w ? w->window() : nullptr;
  while (top && (top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip) &&
         top->parentWidget())
    top = top->parentWidget()->window();
  return top;
}

bool Owns(const QWidget* owner, const QWidget* top) {
  for (const QWidget* w = top; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
    if (w == owner) return true;
  return false;
}

// Shown where a person could reach it: its window is on the screen (a popup
// menu counts as the window it drops from, so that its items act while it
// is closed, as their shortcuts do).
bool InShownWindow(const QWidget* w) {
  const QWidget* top = ShownIn(w);
  return top && top->isVisible();
}

// An owner of actions: a menu or the menu bar.
bool OwnerTakesInput(const QWidget* w) {
  return w && w->isEnabled() && InShownWindow(w) && !BlockedByModal(w);
}

// A control takes input only while it is shown: a hidden window, or a hidden
// control in a shown one, is out of reach as it is for the mouse.
bool WidgetTakesInput(const QWidget* w) {
  return w && w->isVisible() && OwnerTakesInput(w);
}

const QWidget* BlockingPopup(const QObject* target) {
  QWidget* popup = QApplication::activePopupWidget();
  if (!popup || !target) return nullptr;
  // The popup's own items and controls, and the menu bar it drops from (a
  // press there moves to another menu), act at once.
  if (const auto* action = qobject_cast<const QAction*>(target)) {
    for (const QObject* o : action->associatedObjects())
      if (o == popup || qobject_cast<const QMenuBar*>(o)) return nullptr;
    return popup;
  }
  if (target->isWidgetType()) {
    const auto* w = static_cast<const QWidget*>(target);
    if (w->window() == popup || qobject_cast<const QMenuBar*>(w)) return nullptr;
  }
  return popup;
}

// Hands the held input back to the pump once the popup is gone.
class TPopupWatch final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide || event->type() == QEvent::Destroy) {
      watched->removeEventFilter(this);
      deleteLater();
      Arm();
    }
    return false;
  }
};

void ArmWhenClosed(QWidget* popup) {
  static QPointer<QWidget> watched;
  if (watched == popup) return;
  watched = popup;
  popup->installEventFilter(new TPopupWatch(popup));
}

// A held key presses once. The window system's repeats of a key that is
// still down never act, whether Qt marks them as repeats or not: on X11 the
// server is asked for detectable repeats (no release between them), and a
// press of a key already down is a repeat until the server reports its
// release, whatever the keyboard's repeat delay; a release that went to
// another program is made up for when the program loses the keyboard.
// Elsewhere (Wayland) Qt makes the repeats itself and marks them. Text boxes keep their repeats
// for typing, but not for the keys that act (Return, Escape, Tab).
class TKeyGuard final : public QObject {
 public:
  using QObject::QObject;

  // A key the window system saw released, even where Qt drops the release
  // (it does for a window a modal box blocks).
  void Released(quint32 scanCode) { down_.remove(qint64(scanCode)); }
  // Only where repeats come without releases does a press of a key still
  // down count as a repeat; elsewhere Qt marks repeats itself. Whether they
  // do is the window system's answer, read when the first key comes, so that
  // start-up does not wait for it.
  void TrackKeysDownIf(std::function<bool()> answer) { answer_ = std::move(answer); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!Judge(*key) || Typing(*key)) return false;
        // An accepted override keeps the repeat from any shortcut too.
        event->accept();
        return true;
      }
      case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!key->isAutoRepeat() && stroke_.Key == key->key()) stroke_.Valid = false;
        if (!key->isAutoRepeat()) down_.remove(Id(*key));
        return key->isAutoRepeat() && !Typing(*key);
      }
      case QEvent::ApplicationDeactivate:
        down_.clear();
        return false;
      default:
        return false;
    }
  }

 private:
  static qint64 Id(const QKeyEvent& key) {
    return key.nativeScanCode() ? qint64(key.nativeScanCode()) : (qint64(1) << 32) + key.key();
  }

  // A key stroke reaches the program several times: as shortcut checks and
  // as the press, each going on to its receiver's parents. Only the first
  // check carries the window system's time; the others, which Qt leaves at
  // 0, take its verdict.
  bool Judge(const QKeyEvent& key) {
    if (key.isAutoRepeat()) return true;
    // Qt's later copies may lack the scan code too: the key tells them.
    if (key.timestamp() == 0 && stroke_.Valid && stroke_.Key == key.key()) return stroke_.Repeat;
    const bool repeat = Repeat(key);
    stroke_ = {true, key.key(), repeat};
    return repeat;
  }

  // For a key Qt does not mark as a repeat itself.
  bool Repeat(const QKeyEvent& key) {
    if (answer_) trackDown_ = std::exchange(answer_, nullptr)();
    if (!trackDown_) return false;
    const qint64 id = Id(key);
    const quint64 at = key.timestamp();
    const auto down = down_.find(id);
    // A press of a key still down is a repeat however late it comes: the
    // window system's releases alone end a stroke.
    if (down != down_.end())
      // The same press seen again (its override, or on its way to a parent)
      // is not.
      return *down != at;
    down_.insert(id, at);
    return false;
  }

  // Repeats that type into a text box; the key goes to the focus widget,
  // but its window sees it first.
  static bool Typing(const QKeyEvent& key) {
    const QWidget* w = QApplication::focusWidget();
    if (!w || !w->testAttribute(Qt::WA_InputMethodEnabled)) return false;
    switch (key.key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Escape:
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
        return false;
      default:
        return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
  }

  struct TStroke {
    bool Valid = false;
    int Key = 0;  // Qt::Key
    bool Repeat = false;
  } stroke_;
  bool trackDown_ = false;
  std::function<bool()> answer_;
  // The keys down, each with the time of its press.
  QHash<qint64, quint64> down_;
};

#if VORLIK_HAVE_XCB_XKB
// Every key release of the X server, before Qt decides where it goes.
class TReleaseWatch final : public QAbstractNativeEventFilter {
 public:
  explicit TReleaseWatch(TKeyGuard& guard) : guard_(guard) {}
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) == XCB_KEY_RELEASE)
      guard_.Released(reinterpret_cast<const xcb_key_release_event_t*>(event)->detail);
    return false;
  }

 private:
  TKeyGuard& guard_;
};
#endif

// Asks the X server to send a held key's repeats without releases. The
// result tells whether it now does; empty where there is no such server.
std::function<bool()> AskForDetectableRepeats() {
#if VORLIK_HAVE_XCB_XKB
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return {};
  xcb_connection_t* c = x11->connection();
  const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(c, &xcb_xkb_id);
  if (!xkb || !xkb->present) return {};
  constexpr std::uint32_t kFlag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  const xcb_xkb_per_client_flags_cookie_t cookie =
      xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, kFlag, kFlag, 0, 0, 0);
  xcb_flush(c);
  return [c, cookie] {
    xcb_xkb_per_client_flags_reply_t* reply = xcb_xkb_per_client_flags_reply(c, cookie, nullptr);
    const bool set = reply && (reply->value & kFlag);
    std::free(reply);
    return set;
  };
#else
  return {};
#endif
}

}  // namespace

static TKeyGuard* keyGuard = nullptr;

void GuardInput() {
  static bool guarded = false;
  if (guarded || !QCoreApplication::instance()) return;
  guarded = true;
  auto* keys = keyGuard = new TKeyGuard(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(keys);
  if (std::function<bool()> answer = AskForDetectableRepeats()) {
    keys->TrackKeysDownIf(std::move(answer));
#if VORLIK_HAVE_XCB_XKB
    static TReleaseWatch releases(*keys);
    QCoreApplication::instance()->installNativeEventFilter(&releases);
#endif
  }
}

void Input(QObject* target, std::function<void()> act) {
  // Always from the event loop, never inside the call that brought it: the
  // bus gets its answer at once, even when the action opens a modal box.
  held.push_back({target, std::move(act)});
  Arm();
}

bool InputNow(QObject* target, const std::function<void()>& act) {
  if (Waiting() || !held.empty() || BlockingPopup(target) || !TakesInput(target)) return false;
  act();
  return true;
}

bool TakesInput(const QObject* target) {
  if (!target) return false;
  if (target->isWidgetType()) return WidgetTakesInput(static_cast<const QWidget*>(target));
  if (const auto* action = qobject_cast<const QAction*>(target)) {
    if (!action->isEnabled()) return false;
    // Through a menu or menu bar that still takes input.
    for (const QObject* o : action->associatedObjects())
      if (o->isWidgetType() && OwnerTakesInput(static_cast<const QWidget*>(o))) return true;
    return false;
  }
  return true;
}

bool BlockedByModal(const QWidget* w) {
  const QWidget* modal = QApplication::activeModalWidget();
  const QWidget* top = ShownIn(w);
  if (!modal || !top || Owns(modal, top)) return false;
  // A window-modal box blocks only the windows it hangs from.
  if (modal->windowModality() == Qt::WindowModal)
    return modal->parentWidget() && Owns(top, ShownIn(modal->parentWidget()));
  return true;
}

void TrackKeysDown() {
  if (keyGuard) keyGuard->TrackKeysDownIf([] { return true; });
}

int HeldInput() {
  return static_cast<int>(held.size());
}

}  // namespace plat
