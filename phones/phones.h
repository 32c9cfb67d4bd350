// SPDX-License-Identifier: MIT
#pragma once
// Play on Phones: the option, the server of the game set up, the window of
// its links, and the window operations that tell the pages of every change.
// With the option off none of it exists: no socket, no other window calls.
// The module's entry point opens one for the main window.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "core/window_ops.h"
#include "phones/door.h"
#include "phones/server.h"

class QWidget;

namespace vorlik {

class TPhoneTable;
class TPhoneLinks;

class TPhones : public QObject, public TPhoneDoor, private TWindowOps {
  Q_OBJECT

 public:
  // window: the table's window operations, which every call reaches first;
  // owner: the window the links window belongs to.
  TPhones(TPhoneTable& table, TWindowOps& window, QWidget* owner);
  ~TPhones() override;

  void SetAddress(const TPhoneAddress& address) { address_ = address; }
  void SetOn(bool on) override;
  bool On() const override;
  void SetUpStarting() override;
  void GameSetUp() override;
  void SetUpCancelled() override;
  const QString& Error() const override { return error_; }
  // Shows the window of links again.
  void ShowLinks();
  // Test seams.
  TPhoneServer* Server() const { return server_.get(); }
  TPhoneLinks* Links() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // TWindowOps: each is the window's own, then the pages are told.
  void SetButtonEnabled(int button, bool enabled) override;
  void SetButtonsEnabled(int first, int last, bool enabled) override;
  void DrawTable() override;
  void DrawScoreboard() override;
  void FillGreen(int left, int top, int right, int bottom) override;
  void InvalidateWindow() override;
  void StartChallengeMessage(bool liar, int seat) override;
  void ShowWarning(const std::string& text) override;
  void ShowWinner(const std::string& name) override;

  void Listen();
  void StopListening(QWebSocketProtocol::CloseCode closeCode);
  void Changed();

  TPhoneTable& table_;
  TWindowOps& window_;
  QWidget* owner_;
  TPhoneAddress address_;
  bool holding_ = false;
  QString error_;
  std::unique_ptr<TPhoneServer> server_;
  std::unique_ptr<TPhoneServer> stopped_;  // deleted once its calls are over
  QPointer<TPhoneLinks> links_;
};

// Where the server listens and what its links name, for the settings.
TPhoneAddress AddressFor(const TPhoneSettings& settings);

}  // namespace vorlik

// The module's entry point (see TOpenPhoneDoor).
extern "C" Q_DECL_EXPORT vorlik::TPhoneDoor* vorlik_open_phone_door(
    vorlik::TPhoneTable& table, vorlik::TWindowOps& window, QWidget* owner,
    const vorlik::TPhoneSettings& settings);
