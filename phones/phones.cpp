// SPDX-License-Identifier: MIT
#include "phones/phones.h"

#include <QEvent>
#include <QHostAddress>
#include <QWidget>

#include "core/sight.h"
#include "core/table.h"
#include "phones/links.h"
#include "phones/table.h"

namespace vorlik {

// Stands between the core and the main window while a server listens. Listen installs this object
// as the window operations; its overrides pass each call on to window_, and most also have the
// server tell its pages. StopListening reinstalls window_ before it stops the server. A null
// server_ means that nothing listens, and the other methods test it to decide whether there is
// anything to do.
TPhones::TPhones(TPhoneTable& table, TWindowOps& window, QWidget* owner)
    : table_(table), window_(window), owner_(owner) {
  if (owner_) owner_->installEventFilter(this);
}

TPhones::~TPhones() {
  // Comes first because the core may still hold this object as its window; stopping puts window_
  // back. links_ is a QPointer, so it is null here if the owner has already deleted the dialog.
  StopListening(kCloseStopped);
  delete links_;
}

TPhoneLinks* TPhones::Links() const {
  return links_;
}

bool TPhones::On() const {
  return PlayOnPhones();
}

void TPhones::SetOn(bool on) {
  // Stored before Listen, which asks On() and would otherwise return at once.
  SetPlayOnPhones(on);
  if (on)
    Listen();
  else
    StopListening(kCloseStopped);
}

void TPhones::SetUpStarting() {
  holding_ = server_ != nullptr;
  if (!holding_) return;
  server_->Hold(true);
  // What the core draws during the setup reaches the window only, not the held pages.
  SetWindowOps(&window_);
}

void TPhones::GameSetUp() {
  holding_ = false;
  // The old server has to go first: Listen returns early while server_ is set. StopListening
  // empties server_ at once, so Listen can start the new game's server in the same call.
  StopListening(kCloseGameOver);
  if (On()) Listen();
}

void TPhones::SetUpCancelled() {
  if (!holding_) return;
  holding_ = false;
  SetWindowOps(this);
  server_->Hold(false);
}

void TPhones::Listen() {
  error_.clear();
  if (server_ || !On() || !Table.Running) return;
  bool human = false;
  for (TSeatKind kind : Table.Kind) human = human || kind == skHuman;
  if (!human) return;
  server_ = std::make_unique<TPhoneServer>(table_);
  // On failure the server is dropped again and the window operations stay as they were, so a
  // failed start leaves server_ null, just as if none had been tried.
  if (!server_->Start(address_, &error_)) {
    server_.reset();
    return;
  }
  server_->OnJoinedChanged = [this] {
    if (links_) links_->UpdateJoined();
  };
  SetWindowOps(this);
  ShowLinks();
}

bool TPhones::eventFilter(QObject* watched, QEvent* event) {
  // A box over the table: the pages show it and refuse their buttons.
  if (server_ &&
      (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked))
    server_->TableChanged();
  return QObject::eventFilter(watched, event);
}

// Stop runs while server_ still owns the server; only then does it move to stopped_, which a
// queued call empties once control is back in the event loop. The dialog lets go of its server
// pointer here, before that deletion.
void TPhones::StopListening(QWebSocketProtocol::CloseCode closeCode) {
  if (!server_) return;
  // The table is the window's alone again, at once.
  SetWindowOps(&window_);
  server_->Stop(closeCode);
  // Its sockets may still be in the call that ended the game.
  stopped_ = std::move(server_);
  QMetaObject::invokeMethod(
      this, [this] { stopped_.reset(); }, Qt::QueuedConnection);
  if (links_) {
    links_->ShowLinks(nullptr);
    links_->hide();
  }
}

void TPhones::ShowLinks() {
  if (!server_) return;
  // Made on first use and kept afterwards; StopListening only hides it.
  if (!links_) links_ = new TPhoneLinks(owner_);
  links_->ShowLinks(server_.get());
  links_->show();
  links_->raise();
}

// Tells the pages of the table as it stands now, the end of a game included. Several calls may
// each queue a stop for the same end; the first one empties server_, and the later ones find
// nothing to stop.
void TPhones::Changed() {
  if (!server_) return;
  if (!Table.Running) {
    // The game is over: the pages get its end, then the server goes,
    // once the handler that ended it has returned.
    QMetaObject::invokeMethod(
        this,
        [this] {
          // Asked again because a new game may have begun between the queuing and this call.
          if (!Table.Running) StopListening(kCloseGameOver);
        },
        Qt::QueuedConnection);
  }
  server_->TableChanged();
}

void TPhones::SetButtonEnabled(int button, bool enabled) {
  window_.SetButtonEnabled(button, enabled);
  Changed();
}

void TPhones::SetButtonsEnabled(int first, int last, bool enabled) {
  window_.SetButtonsEnabled(first, last, enabled);
  Changed();
}

void TPhones::DrawTable() {
  window_.DrawTable();
  Changed();
}

void TPhones::DrawScoreboard() {
  window_.DrawScoreboard();
  Changed();
}

// Passed on without Changed, so a fill alone sends the pages nothing.
void TPhones::FillGreen(int left, int top, int right, int bottom) {
  window_.FillGreen(left, top, right, bottom);
}

void TPhones::InvalidateWindow() {
  window_.InvalidateWindow();
  Changed();
}

void TPhones::StartChallengeMessage(bool liar, int seat) {
  if (server_) server_->ChallengeShown(liar, seat);
  window_.StartChallengeMessage(liar, seat);
}

// The box is modal and holds this call until it is dismissed, so the pages are told before it
// opens as well as after.
void TPhones::ShowWarning(const std::string& text) {
  Changed();
  window_.ShowWarning(text);
  Changed();
}

void TPhones::ShowWinner(const std::string& name) {
  // Told first, because the window's message may not return until it is dismissed.
  if (server_) server_->WinnerShown();
  window_.ShowWinner(name);
  Changed();
}

TPhoneAddress AddressFor(const TPhoneSettings& settings) {
  TPhoneAddress address;
  const QString host = settings.Host.trimmed();
  address.Host = host.isEmpty() ? LanAddress() : host;
  // A loopback host is reached from this computer only: listen there alone.
  if (QHostAddress(address.Host).isLoopback()) address.Listen = QHostAddress(address.Host);
  address.Port = static_cast<quint16>(settings.Port);
  return address;
}

}  // namespace vorlik

// The object has no QObject parent, so the caller has to delete it. The address is set before
// anyone can call SetOn, but nothing listens until SetOn or GameSetUp.
vorlik::TPhoneDoor* vorlik_open_phone_door(vorlik::TPhoneTable& table, vorlik::TWindowOps& window,
                                           QWidget* owner, const vorlik::TPhoneSettings& settings) {
  auto* phones = new vorlik::TPhones(table, window, owner);
  phones->SetAddress(vorlik::AddressFor(settings));
  return phones;
}
