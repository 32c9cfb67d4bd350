// SPDX-License-Identifier: MIT
#pragma once
// The phone server of one game: serves the page to each link's token, keeps
// its live connection, sends every page the table as it may see it, and
// hands a page's presses to the table as input. It trusts nothing it
// receives. It runs in the program's event loop; one object lives for one
// game's listening.

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocketProtocol>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/table.h"
#include "phones/state.h"

class QWebSocket;

namespace vorlik {

class TPhoneTable;

// Where the server listens and what its links name.
struct TPhoneAddress {
  QHostAddress Listen = QHostAddress::Any;
  QString Host;      // the links' host, or their whole base ("https://name")
  quint16 Port = 0;  // 0: the system chooses
};

// The first IPv4 address of a network interface that is up and not a
// loopback one: what phones on the same network reach. 127.0.0.1 if none.
QString LanAddress();

// Limits of what a page may send and hold.
inline constexpr qint64 kMaxMessageBytes = 4096;
inline constexpr qint64 kMaxFrameBytes = 65536;  // above it the connection closes
inline constexpr int kMessagesPerSecond = 20;
inline constexpr int kFloodSecondsToClose = 5;
inline constexpr qint64 kMaxUnsentBytes = 65536;
inline constexpr int kPingMilliseconds = 30000;
inline constexpr int kMaxConnections = 64;
inline constexpr int kMaxWatchers = 8;

// Why a connection is closed: the game is over or the seat was taken over
// (the page was told which), or the table stopped playing on phones.
inline constexpr QWebSocketProtocol::CloseCode kCloseGameOver = QWebSocketProtocol::CloseCodeNormal;
inline constexpr QWebSocketProtocol::CloseCode kCloseTaken = QWebSocketProtocol::CloseCodeNormal;
inline constexpr QWebSocketProtocol::CloseCode kCloseStopped =
    QWebSocketProtocol::CloseCodeGoingAway;

class TPhoneServer : public QAbstractHttpServer {
  Q_OBJECT

 public:
  // Fresh tokens for every Human seat of the game set up, and the watch one.
  explicit TPhoneServer(TPhoneTable& table, QObject* parent = nullptr);
  ~TPhoneServer() override;

  // False, with the system's reason, if the address cannot be listened on.
  bool Start(const TPhoneAddress& address, QString* error);
  // Tells every page why and closes its connection; listens no more.
  void Stop(QWebSocketProtocol::CloseCode closeCode);
  quint16 Port() const { return port_; }

  // Empty for a seat without a link.
  QUrl SeatLink(int seat) const;
  QUrl WatchLink() const;
  bool Joined(int seat) const;

  // While held (the new game's setup is up) the pages are sent nothing and
  // their presses are refused.
  void Hold(bool held);

  // Something on the table changed: every page is sent its state once the
  // handler that changed it lets the event loop run.
  void TableChanged();
  // The outcome of a challenge, as the table starts showing it.
  void ChallengeShown(bool liar, int loser);
  // The winner's message is about to show.
  void WinnerShown();

  // After a phone joins or leaves a seat.
  std::function<void()> OnJoinedChanged;

  // Test seams: for tests only.
  // Called as each state leaves, with its page's seat and number.
  std::function<void(int seat, qint64 seq)> OnStateSent;
  int Connections() const { return static_cast<int>(connections_.size()); }
  void SetPingInterval(int ms) { ping_.setInterval(ms); }
  const QByteArray& SeatToken(int seat) const {
    return seatTokens_[static_cast<std::size_t>(seat)];
  }
  const QByteArray& WatchToken() const { return watchToken_; }

 protected:
  bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
  void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

 private:
  struct TConnection {
    QWebSocket* Socket = nullptr;  // owned, deleted later
    int Seat = kWatchSeat;
    QString Language;
    qint64 Seq = 0;
    int MissedPings = 0;
    QElapsedTimer Second;  // the second whose messages are counted
    int InSecond = 0;
    int FloodSeconds = 0;
    bool ToldFlood = false;
  };

  // The seat a token names: 0..3, kWatchSeat, or -2 for none of the game's.
  int SeatOfToken(const QByteArray& token) const;
  QUrl LinkOf(const QByteArray& token) const;
  void Accept();
  void Received(QWebSocket* socket, const QString& text);
  void Press(TConnection& c, const QString& button, const QString& value);
  QString Judge(int seat, int button) const;
  void Send(TConnection& c, const QJsonObject& message);
  void SendState(TConnection& c, const QJsonObject& room);
  void Drop(QWebSocket* socket, QWebSocketProtocol::CloseCode closeCode, const QString& reason);
  void Forget(QWebSocket* socket);
  void Flush();
  void Ping();
  void NoteChanges();
  TConnection* Find(QWebSocket* socket);
  void UpdateJoined();

  TPhoneTable& table_;
  std::array<QByteArray, kSeats> seatTokens_;
  QByteArray watchToken_;
  QString host_;
  quint16 port_ = 0;
  std::vector<std::unique_ptr<TConnection>> connections_;
  bool flushPending_ = false;
  bool stopped_ = false;
  bool held_ = false;
  QTimer ping_;
  TTableNews news_;
  // The table as the last flush saw it, for the news.
  struct TSnapshot {
    bool Running = false;
    int Current = 0;
    int CallRank = 0;
    int DieX = 0, DieY = 0;
  } seen_;
  std::array<bool, kSeats> joined_{};
};

}  // namespace vorlik
