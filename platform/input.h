// SPDX-License-Identifier: MIT
#pragma once
// The one rule for input. Every action that comes from outside the program
// is input, whatever door it takes: the mouse, the keyboard, or an assistive
// technology acting through the accessibility bus (press, toggle, a menu
// item, set the focus, set a text or a value, move a caret or a selection).
// While a wait runs (platform/wait.h), input is held and
// handled once the handler that waits has returned, in the order it came.
// When it is handled it is judged against the state then: an action on a
// control that is disabled by then, or on a window that a modal box blocks
// by then, does nothing, as a click on it would.
//
// The mouse and the keyboard reach the program through the window system,
// which Wait leaves queued; accessibility actions reach it as posted events,
// which Wait delivers, so they pass through Input. Reading through the
// accessibility bus is never held.

#include <QObject>
#include <functional>

class QWidget;

namespace plat {

// Puts the rule in place for the keyboard of the running application: a
// held key presses once. Safe to call more than once. The controls'
// accessible interfaces come with it through InstallAccessibleInput
// (platform/accessible_input.h), which calls this.
void GuardInput();

// An action from outside on target (a widget or a QAction): act runs from
// the event loop as soon as no wait runs, after any input held before it,
// and only if TakesInput(target) holds when its turn comes.
void Input(QObject* target, std::function<void()> act);

// An action from outside whose answer tells whether it was done (a client
// asked to add a selection): done at once when no wait runs, no input is
// held, no popup holds it back and target takes input; refused otherwise.
// True if done. Only for actions that open no window.
bool InputNow(QObject* target, const std::function<void()>& act);

// True when target takes input now: it still exists, it and its parents are
// enabled and shown, and no modal window blocks the window it is shown in.
bool TakesInput(const QObject* target);

// True when a modal window other than w's own (or one it owns) is up.
bool BlockedByModal(const QWidget* w);

// Test seams: for tests only; the program never calls these.

// How much input is held for later.
int HeldInput();

// Counts a press of a key still down as a repeat. GuardInput does it where
// the window system sends repeats without releases (X); tests without an X
// server ask for it.
void TrackKeysDown();

}  // namespace plat
