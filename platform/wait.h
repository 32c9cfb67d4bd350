// SPDX-License-Identifier: MIT
#pragma once
// How the program waits while a handler blocks the event loop.
//
// A handler that has to wait calls Wait instead of sleeping. Meanwhile the
// program stays alive to the window system: liveness pings are answered, and
// parts of a window that become exposed are repainted from what the widgets
// retain. Input, close requests and timers stay queued, in their order, and
// are handled once the handler has returned to the event loop. Posted events
// and queued calls are still delivered during a wait, so a caller must post
// nothing that acts for the game. Widgets that would repaint themselves in
// full ask AfterWait to do it later instead.

#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>

namespace plat {

// Blocks for about span. Without an application object it only sleeps.
void Wait(std::chrono::milliseconds span);

// True while Wait runs.
bool Waiting();

// Runs fn when the current wait ends, unless context is gone by then; runs it
// at once when no wait runs.
void AfterWait(QObject* context, std::function<void()> fn);

}  // namespace plat
