// SPDX-License-Identifier: MIT
#pragma once
// What the main window asks of Play on Phones. The server and the libraries
// it needs live in a module of their own, opened the first time the option
// is on, so that a game without phones never loads them.

#include <QString>

#include "core/window_ops.h"
#include "phones/table.h"

class QWidget;

namespace vorlik {

// Where the links point and the server listens, as the settings give them:
// an empty host is this computer's address on its network; port 0 lets the
// system choose.
struct TPhoneSettings {
  QString Host;
  int Port = 0;
};

class TPhoneDoor {
 public:
  virtual ~TPhoneDoor() = default;
  // The option. On: listens for the game set up, if it has a Human seat.
  virtual void SetOn(bool on) = 0;
  virtual bool On() const = 0;
  // Before the new game setup: the pages of the game now hear nothing more
  // and their presses are refused, until GameSetUp or SetUpCancelled.
  virtual void SetUpStarting() = 0;
  // After a confirmed setup: new links for the new game.
  virtual void GameSetUp() = 0;
  virtual void SetUpCancelled() = 0;
  // Why the last start failed; empty when it listens or was not asked to.
  virtual const QString& Error() const = 0;
};

// Opens the door for the table of window: every window operation reaches
// window first; owner is the window the links window belongs to. The
// module's one entry point has this type and kOpenPhoneDoor's name.
using TOpenPhoneDoor = TPhoneDoor* (*)(TPhoneTable& table, TWindowOps& window, QWidget* owner,
                                       const TPhoneSettings& settings);
inline constexpr char kOpenPhoneDoor[] = "vorlik_open_phone_door";

}  // namespace vorlik
