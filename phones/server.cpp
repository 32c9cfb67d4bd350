// SPDX-License-Identifier: MIT
#include "phones/server.h"

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWidget>
#include <algorithm>

#include "core/calls.h"
#include "core/sight.h"
#include "core/window_ops.h"
#include "phones/log_limit.h"
#include "phones/table.h"
#include "phones/texts.h"
#include "phones/tokens.h"
#include "platform/input.h"

namespace vorlik {

namespace {

// What a request asks for.
enum class TPath { Page, Script, Style, Socket, Unknown };

// Token is filled in only when Path is a known one: RouteOf hands back a default TRoute for
// whatever it does not recognise, so a caller that sees Unknown has no token to look up.
struct TRoute {
  TPath Path = TPath::Unknown;
  QByteArray Token;
};

// The alphabet of URL-safe Base64. A percent sign is not in it, so a path with an escaped byte in
// the token's place fails here instead of being decoded.
bool IsTokenChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// "/p/TOKEN/", "/p/TOKEN/page.js", "/p/TOKEN/page.css", "/p/TOKEN/ws"; the
// path as it came, undecoded, so no escape can lead anywhere else.
TRoute RouteOf(const QHttpServerRequest& request) {
  // latin1 loses nothing, as a fully encoded path is plain ASCII.
  const QByteArray path = request.url().path(QUrl::FullyEncoded).toLatin1();
  if (!path.startsWith("/p/")) return {};
  // The search starts after the three characters of "/p/". A token of another length puts the
  // slash elsewhere, and a path without a second slash gives -1; both fail the next test, so mid()
  // below takes exactly one whole token.
  const qsizetype slash = path.indexOf('/', 3);
  if (slash != 3 + kTokenChars) return {};
  const QByteArray token = path.mid(3, kTokenChars);
  if (!std::all_of(token.begin(), token.end(), IsTokenChar)) return {};
  const QByteArray rest = path.mid(slash + 1);
  TPath what = TPath::Unknown;
  if (rest.isEmpty() || rest == "index.html")
    what = TPath::Page;
  else if (rest == "page.js")
    what = TPath::Script;
  else if (rest == "page.css")
    what = TPath::Style;
  else if (rest == "ws")
    what = TPath::Socket;
  if (what == TPath::Unknown) return {};
  return {what, token};
}

bool IsUpgrade(const QHttpServerRequest& request) {
  return request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

// Another site's page may open a WebSocket to any address; a browser says
// whose page it is in Origin, which must be the page's own.
bool SameOrigin(const QHttpServerRequest& request) {
  const QByteArray host = request.value("host");
  const QByteArray origin = request.value("origin");
  // https: the page reached through a tunnel that adds TLS.
  return !host.isEmpty() && (origin == "http://" + host || origin == "https://" + host);
}

// The name is picked from three fixed resources by the route's kind, and no text of the request
// goes into it. Page is the fallback for whatever is neither script nor style.
QByteArray PageFile(TPath path) {
  const char* name = path == TPath::Script  ? ":/phones/page.js"
                     : path == TPath::Style ? ":/phones/page.css"
                                            : ":/phones/index.html";
  QFile file(QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray MimeOf(TPath path) {
  switch (path) {
    case TPath::Script:
      return "text/javascript; charset=utf-8";
    case TPath::Style:
      return "text/css; charset=utf-8";
    default:
      return "text/html; charset=utf-8";
  }
}

// Errors and pages alike leave through here, so all carry the same headers. The token is part of
// the page's address: no-referrer keeps it from other sites, and no-store keeps copies out of
// caches. The policy allows script and style only from this server's own files, so inline ones
// added to the page would not run.
void Answer(QHttpServerResponder&& responder, const QByteArray& body, const QByteArray& mime,
            QHttpServerResponder::StatusCode status) {
  responder.write(body,
                  {{"Content-Type", mime},
                   {"Cache-Control", "no-store"},
                   {"Referrer-Policy", "no-referrer"},
                   {"X-Content-Type-Options", "nosniff"},
                   {"X-Frame-Options", "DENY"},
                   {"Content-Security-Policy",
                    "default-src 'none'; script-src 'self'; style-src 'self'; "
                    "connect-src 'self'; img-src 'self' data:; frame-ancestors 'none'; "
                    "base-uri 'none'; form-action 'none'"}},
                  status);
}

// For a path of the right shape whose token names nothing in this game, and for a refused socket
// upgrade; any other refusal gets kNotFound.
const QByteArray kForbidden =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>403</title></head>"
    "<body><p>This link is not, or no longer, part of a game.</p></body></html>\n";
const QByteArray kNotFound =
    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>404</title></head>"
    "<body><p>Not found.</p></body></html>\n";

// The start of each message built in this file. The 1 under "v" is the same version that Received
// demands of what a page sends.
QJsonObject Message(const char* type) {
  return {{QStringLiteral("v"), 1}, {QStringLiteral("type"), QLatin1String(type)}};
}

QJsonObject Reason(const char* type, const QString& reason) {
  QJsonObject m = Message(type);
  m.insert(QStringLiteral("reason"), reason);
  return m;
}

// A reason of the page's own texts.
QString Said(const TPageTexts& texts, const char* text) {
  return texts.Tr("TPageTexts", text);
}

// The first live seat after seat, stepping by step (1 forward, kSeats - 1
// back); seat itself if no other is live.
int LiveSeatFrom(int seat, int step) {
  // Stepping by kSeats - 1 modulo kSeats walks backwards. With four seats, from seat 1 and step 3,
  // the loop tries (1 + 3) % 4 = 0, then (1 + 6) % 4 = 3, then (1 + 9) % 4 = 2.
  for (int i = 1; i < kSeats; ++i) {
    const int s = (seat + i * step) % kSeats;
    if (IsLive(s)) return s;
  }
  return seat;
}

}  // namespace

QString LanAddress() {
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const auto flags = i.flags();
    if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
        (flags & QNetworkInterface::IsLoopBack))
      continue;
    // An interface that is up but has no IPv4 address ends this loop without a result, and the
    // search goes on with the next interface.
    for (const QNetworkAddressEntry& e : i.addressEntries())
      if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback())
        return e.ip().toString();
  }
  return QStringLiteral("127.0.0.1");
}

TPhoneServer::TPhoneServer(TPhoneTable& table, QObject* parent)
    : QAbstractHttpServer(parent), table_(table) {
  // Needs the game to be set up already: a seat that is not Human now keeps an empty token for the
  // server's whole life, which SeatLink and SeatOfToken take as having no link.
  for (int seat = 0; seat < kSeats; ++seat)
    if (Table.Running && Table.Kind[seat] == skHuman)
      seatTokens_[static_cast<std::size_t>(seat)] = NewToken();
  watchToken_ = NewToken();
  connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] { Accept(); });
  ping_.setInterval(kPingMilliseconds);
  connect(&ping_, &QTimer::timeout, this, [this] { Ping(); });
  // The snapshot starts from the table as it is, so the first flush does not report an old call or
  // throw as new. A game already running then looks unchanged to NoteChanges, which is why the
  // start news is set by hand below.
  seen_ = {Table.Running, Table.Current, Table.CallRank, Table.DieX[0], Table.DieY[0]};
  news_.Kind = TTableNews::nkStart;
}

TPhoneServer::~TPhoneServer() {
  // Cleared before Stop, because each connection dropped there may reach UpdateJoined, which would
  // call back into the owner while this object is being destroyed.
  OnJoinedChanged = nullptr;
  Stop(kCloseStopped);
}

bool TPhoneServer::Start(const TPhoneAddress& address, QString* error) {
  auto* tcp = new QTcpServer(this);
  if (!tcp->listen(address.Listen, address.Port)) {
    if (error) *error = tcp->errorString();
    // Not bound to the HTTP server yet, so it can simply be deleted, and Start may be tried again
    // with another address.
    delete tcp;
    return false;
  }
  bind(tcp);
  // Read back from the socket, not taken from address.Port: with 0 asked for, only the socket
  // knows the port that the links must name.
  port_ = tcp->serverPort();
  host_ = address.Host;
  ping_.start();
  return true;
}

void TPhoneServer::Stop(QWebSocketProtocol::CloseCode closeCode) {
  // The destructor calls Stop too, so after an explicit Stop the second call must do nothing.
  if (stopped_) return;
  stopped_ = true;
  ping_.stop();
  for (QTcpServer* s : servers()) s->close();
  // The last state first, so that a page shows how the game stands.
  Flush();
  while (!connections_.empty()) Drop(connections_.back()->Socket, closeCode, {});
  for (int seat = 0; seat < kSeats; ++seat)
    if (joined_[static_cast<std::size_t>(seat)]) SetPlayedByPhone(seat, false);
  joined_ = {};
}

QUrl TPhoneServer::LinkOf(const QByteArray& token) const {
  // A host given with its scheme is the whole base of the links, for a
  // tunnel or a forwarded port that the phones reach instead.
  const QString base = host_.contains(QLatin1String("://"))
                           ? host_.endsWith(QLatin1Char('/')) ? host_.chopped(1) : host_
                           : QStringLiteral("http://%1:%2").arg(host_).arg(port_);
  return QUrl(base + QStringLiteral("/p/") + QString::fromLatin1(token) + QLatin1Char('/'));
}

QUrl TPhoneServer::SeatLink(int seat) const {
  if (seat < 0 || seat >= kSeats || seatTokens_[static_cast<std::size_t>(seat)].isEmpty())
    return {};
  return LinkOf(seatTokens_[static_cast<std::size_t>(seat)]);
}

QUrl TPhoneServer::WatchLink() const {
  return LinkOf(watchToken_);
}

bool TPhoneServer::Joined(int seat) const {
  return seat >= 0 && seat < kSeats && joined_[static_cast<std::size_t>(seat)];
}

int TPhoneServer::SeatOfToken(const QByteArray& token) const {
  // A wrong length is settled before any comparison, so SameToken gets a full-length token. The
  // result -2 means no match, distinct from every seat and from kWatchSeat.
  if (token.size() != kTokenChars) return -2;
  int found = -2;
  // Every token compared, each in constant time.
  for (int seat = 0; seat < kSeats; ++seat)
    if (!seatTokens_[static_cast<std::size_t>(seat)].isEmpty() &&
        SameToken(token, seatTokens_[static_cast<std::size_t>(seat)]))
      found = seat;
  if (SameToken(token, watchToken_)) found = kWatchSeat;
  return found;
}

bool TPhoneServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
  const TRoute route = RouteOf(request);
  // After Stop no route counts as known, so a request still arriving gets a 404 and an upgrade is
  // refused, whatever its token.
  const bool known = route.Path != TPath::Unknown && !stopped_;
  const int seat = known ? SeatOfToken(route.Token) : -2;
  if (IsUpgrade(request))
    // Taken only with the game's token, from the page's own origin, within
    // the bound; missingHandler refuses the rest.
    return known && route.Path == TPath::Socket && seat != -2 && SameOrigin(request) &&
           request.method() == QHttpServerRequest::Method::Get &&
           connections_.size() < static_cast<std::size_t>(kMaxConnections);
  // A path of the wrong shape, a method other than GET and a plain request to the socket's path
  // all get 404 before the token is judged; 403 is left for a proper page path with a token that
  // is not the game's.
  if (!known || route.Path == TPath::Socket ||
      request.method() != QHttpServerRequest::Method::Get) {
    Answer(makeResponder(request, socket), kNotFound, MimeOf(TPath::Page),
           QHttpServerResponder::StatusCode::NotFound);
    return true;
  }
  if (seat == -2) {
    Answer(makeResponder(request, socket), kForbidden, MimeOf(TPath::Page),
           QHttpServerResponder::StatusCode::Forbidden);
    return true;
  }
  Answer(makeResponder(request, socket), PageFile(route.Path), MimeOf(route.Path),
         QHttpServerResponder::StatusCode::Ok);
  return true;
}

// Plain requests are answered in full by handleRequest, which returns false only for an upgrade it
// will not take. An upgrade on the socket's path gets 403 whatever the reason (token, origin,
// method or too many connections); on another path it gets 404.
void TPhoneServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  const TRoute route = RouteOf(request);
  const bool forbidden = route.Path == TPath::Socket;
  if (IsUpgrade(request)) NoteRefusedUpgrade();
  Answer(makeResponder(request, socket), forbidden ? kForbidden : kNotFound, MimeOf(TPath::Page),
         forbidden ? QHttpServerResponder::StatusCode::Forbidden
                   : QHttpServerResponder::StatusCode::NotFound);
}

void TPhoneServer::Accept() {
  while (hasPendingWebSocketConnections()) {
    // Released from its unique_ptr and given to this server as parent. From here on the socket is
    // ended with deleteLater, since it may be in the middle of emitting a signal when it is let
    // go.
    QWebSocket* socket = nextPendingWebSocketConnection().release();
    socket->setParent(this);
    // Checked again: the token may have gone with the game since the upgrade.
    const QByteArray path = socket->requestUrl().path(QUrl::FullyEncoded).toLatin1();
    const int seat =
        stopped_ || !path.startsWith("/p/") ? -2 : SeatOfToken(path.mid(3, kTokenChars));
    if (seat == -2) {
      // No connection record exists yet, so the socket is cut at once, without a closing handshake
      // or Drop.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // Higher than kMaxMessageBytes on purpose: a message between 4096 and 65536 bytes still
    // reaches Received, which answers that it is too long, while a larger one makes the socket
    // close.
    socket->setMaxAllowedIncomingFrameSize(static_cast<quint64>(kMaxFrameBytes));
    socket->setMaxAllowedIncomingMessageSize(static_cast<quint64>(kMaxFrameBytes));
    auto c = std::make_unique<TConnection>();
    c->Socket = socket;
    c->Seat = seat;
    c->Language = TPageTexts::LanguageOf(socket->request().rawHeader("Accept-Language"));
    c->Second.start();
    // A second device takes the seat over; the watch link keeps a few.
    std::vector<QWebSocket*> over;
    int watchers = 0;
    // Newest first, so the oldest watchers go. With kMaxWatchers 8 the seven newest stay and the
    // eighth and older are collected, which leaves eight with the new one. For a player's seat
    // every earlier connection is collected.
    for (auto it = connections_.rbegin(); it != connections_.rend(); ++it)
      if ((*it)->Seat == seat && (seat != kWatchSeat || ++watchers >= kMaxWatchers))
        over.push_back((*it)->Socket);
    // Collected first and dropped here because Drop erases from connections_, which would spoil
    // the iterators of the loop above.
    for (QWebSocket* old : over) {
      if (TConnection* oc = Find(old)) Send(*oc, Message("taken"));
      Drop(old, kCloseTaken, QStringLiteral("taken"));
    }
    // The handlers hold the socket, not the TConnection, and look the record up each time; once it
    // has been erased, Find gives null and a late signal does nothing.
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& text) { Received(socket, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray&) {
      if (TConnection* cc = Find(socket))
        Send(*cc,
             Reason("error", Said(TPageTexts::Of(cc->Language),
                                  QT_TRANSLATE_NOOP("TPageTexts", "The message is not valid."))));
    });
    connect(socket, &QWebSocket::pong, this, [this, socket] {
      if (TConnection* cc = Find(socket)) cc->MissedPings = 0;
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { Forget(socket); });
    // The reference is to the object on the heap, so it stays good after the pointer moves into
    // the vector and when the vector grows.
    TConnection& added = *c;
    connections_.push_back(std::move(c));
    // Hello goes before the first state, so a page has its seat, language and texts by the time it
    // must draw the table.
    QJsonObject hello = Message("hello");
    hello.insert(QStringLiteral("seat"), seat == kWatchSeat ? QJsonValue::Null : QJsonValue(seat));
    // Done on a copy: the page gets a language tag such as "pt-BR", while the record keeps the
    // underscore form that TPageTexts::Of is asked with.
    hello.insert(QStringLiteral("lang"), QString(added.Language).replace('_', '-'));
    hello.insert(QStringLiteral("texts"), TPageTexts::Of(added.Language).HelloTexts());
    Send(added, hello);
    SendState(added, RoomState(table_, news_));
    UpdateJoined();
  }
}

// Null for a socket already dropped or forgotten. The pointer is good only until its connection is
// erased, so code that runs later must call Find again, not keep it.
TPhoneServer::TConnection* TPhoneServer::Find(QWebSocket* socket) {
  for (auto& c : connections_)
    if (c->Socket == socket) return c.get();
  return nullptr;
}

void TPhoneServer::Received(QWebSocket* socket, const QString& text) {
  TConnection* c = Find(socket);
  if (!c) return;
  // Any text message proves the page alive as well as a pong does, even one refused below.
  c->MissedPings = 0;
  const TPageTexts& texts = TPageTexts::Of(c->Language);
  // Counted per second; a page that floods for several seconds is closed.
  if (c->Second.elapsed() >= 1000) {
    // A window ends with the first message to come a second or more after it began, and one window
    // within the limit sets the count back to 0. With more than 20 messages in five windows
    // running, FloodSeconds is 5 as the sixth begins, and that window's 21st message closes the
    // connection.
    c->FloodSeconds = c->InSecond > kMessagesPerSecond ? c->FloodSeconds + 1 : 0;
    c->Second.restart();
    c->InSecond = 0;
    c->ToldFlood = false;
  }
  if (++c->InSecond > kMessagesPerSecond) {
    if (c->FloodSeconds >= kFloodSecondsToClose) {
      Drop(socket, QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("flood"));
      return;
    }
    if (!c->ToldFlood) {
      c->ToldFlood = true;
      Send(*c, Reason("error", Said(texts, QT_TRANSLATE_NOOP("TPageTexts",
                                                             "Too many messages; slow down."))));
    }
    // Messages over the limit are dropped unparsed, and the page is told once per window, so that
    // a flood does not cause a flood of answers.
    return;
  }
  const QByteArray utf8 = text.toUtf8();
  // Measured in UTF-8 bytes, not in characters: an accented letter counts as two.
  if (utf8.size() > kMaxMessageBytes) {
    Send(*c,
         Reason("error", Said(texts, QT_TRANSLATE_NOOP("TPageTexts", "The message is too long."))));
    return;
  }
  QJsonParseError parseError{};
  // Text that is not JSON gives an empty object, so the lookups below yield empty values and only
  // valid has to be tested.
  const QJsonDocument doc = QJsonDocument::fromJson(utf8, &parseError);
  const QJsonObject m = doc.object();
  const QString button = m.value(QStringLiteral("button")).toString();
  const QJsonValue value = m.value(QStringLiteral("value"));
  const bool valid = parseError.error == QJsonParseError::NoError && doc.isObject() &&
                     m.value(QStringLiteral("v")) == QJsonValue(1) &&
                     m.value(QStringLiteral("type")) == QJsonValue(QStringLiteral("press")) &&
                     (button == QLatin1String("throw") || button == QLatin1String("show") ||
                      button == QLatin1String("liar") ||
                      (button == QLatin1String("call") && value.isString() &&
                       RankOfCallText(value.toString()) != 0));
  if (!valid) {
    Send(*c, Reason("error",
                    Said(texts, QT_TRANSLATE_NOOP("TPageTexts", "The message is not valid."))));
    return;
  }
  // For any button but "call" the value was not checked, and Press does not look at it.
  Press(*c, button, value.toString());
}

void TPhoneServer::Press(TConnection& c, const QString& button, const QString& value) {
  const TPageTexts& texts = TPageTexts::Of(c.Language);
  if (c.Seat == kWatchSeat) {
    Send(c, Reason("refused",
                   Said(texts, QT_TRANSLATE_NOOP("TPageTexts", "The watch link cannot play."))));
    return;
  }
  // The last case needs a call that exists; Received has already refused a value whose rank is 0.
  const int number = button == QLatin1String("throw")  ? kThrowButton
                     : button == QLatin1String("show") ? kShowButton
                     : button == QLatin1String("liar") ? kLiarButton
                                                       : ButtonOfRank(RankOfCallText(value));
  // Input like any other door's: held while the game waits, judged when its
  // turn comes, against the table as it is then.
  QPointer<QWebSocket> socket = c.Socket;
  // The input may run after this connection is gone, so nothing of c is kept: seat and number are
  // copied, the socket is held by a QPointer and the record is found afresh.
  const int seat = c.Seat;
  plat::Input(this, [this, socket, seat, number] {
    TConnection* now = socket ? Find(socket) : nullptr;
    if (!now) return;
    const QString reason = Judge(seat, number);
    if (!reason.isEmpty()) {
      Send(*now, Reason("refused", reason));
      return;
    }
    // Playing the press out can run much of the game, and this server may be destroyed meanwhile;
    // without the check Flush would run on a dead object.
    const QPointer<TPhoneServer> self(this);
    if (number == kShowButton)
      LookAtOwnDice();
    else
      table_.PressTableButton(number);
    // The press is played out: every page hears of it now, before the
    // window's own repaint.
    if (self) Flush();
  });
}

// Gives the reason for a refusal in the language of the seat's page, or an empty string if the
// press may go ahead. The first reason that fits wins, so an open box is named before a wrong
// turn.
QString TPhoneServer::Judge(int seat, int button) const {
  const TConnection* c = nullptr;
  for (const auto& each : connections_)
    if (each->Seat == seat) c = each.get();
  const TPageTexts& texts = TPageTexts::Of(c ? c->Language : QStringLiteral("en"));
  if (!Table.Running) return Said(texts, QT_TRANSLATE_NOOP("TPageTexts", "No game is running."));
  if (held_ || TableBlocked(table_))
    return Said(texts, QT_TRANSLATE_NOOP("TPageTexts", "A box is open on the screen."));
  if (Table.Current != seat)
    return Said(texts, QT_TRANSLATE_NOOP("TPageTexts", "It is not your turn."));
  // The table's own button decides whether the move is legal, so the rules of the game are not
  // repeated here.
  const QWidget* w = table_.TableButton(button);
  if (!w || !w->isEnabled())
    return Said(texts, QT_TRANSLATE_NOOP("TPageTexts", "That button is off now."));
  return {};
}

void TPhoneServer::Send(TConnection& c, const QJsonObject& message) {
  // A page that does not read what it is sent is let go; it can come back.
  if (c.Socket->bytesToWrite() > kMaxUnsentBytes) {
    // Queued, not dropped at once: callers still use their TConnection after Send, as SendState
    // does for Seq, and Drop would destroy it under them. Several such calls may be queued for one
    // socket; Drop ignores those that find no record.
    QMetaObject::invokeMethod(
        this,
        [this, s = QPointer<QWebSocket>(c.Socket)] {
          if (s) Drop(s, QWebSocketProtocol::CloseCodePolicyViolated, {});
        },
        Qt::QueuedConnection);
    return;
  }
  c.Socket->sendTextMessage(
      QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
  // Written now, not after whatever the event loop does first (a repaint of
  // the table): the phone hears as soon as it can. A full socket keeps the
  // rest for later; nothing waits.
  c.Socket->flush();
}

void TPhoneServer::SendState(TConnection& c, const QJsonObject& room) {
  // Seq is counted for each connection and raised before use, so a page's first state has number 1
  // and a reconnected page starts again from 1.
  Send(c, StateMessage(c.Seat, room, table_, news_, TPageTexts::Of(c.Language), ++c.Seq));
  if (OnStateSent) OnStateSent(c.Seat, c.Seq);
}

void TPhoneServer::Drop(QWebSocket* socket, QWebSocketProtocol::CloseCode closeCode,
                        const QString& reason) {
  auto it = std::find_if(connections_.begin(), connections_.end(),
                         [socket](const auto& c) { return c->Socket == socket; });
  if (it == connections_.end()) return;
  // The record leaves the vector before the socket is touched, so nothing that closing sets off
  // can find it. Disconnecting the signals keeps Forget from running for a connection that ends
  // here.
  std::unique_ptr<TConnection> gone = std::move(*it);
  connections_.erase(it);
  socket->disconnect(this);
  socket->close(closeCode, reason);
  socket->deleteLater();
  UpdateJoined();
}

// The counterpart of Drop for a socket that has closed by itself: there is nothing to close and no
// reason to send.
void TPhoneServer::Forget(QWebSocket* socket) {
  auto it = std::find_if(connections_.begin(), connections_.end(),
                         [socket](const auto& c) { return c->Socket == socket; });
  if (it == connections_.end()) return;
  connections_.erase(it);
  socket->deleteLater();
  UpdateJoined();
}

void TPhoneServer::UpdateJoined() {
  std::array<bool, kSeats> now{};
  for (const auto& c : connections_)
    if (c->Seat != kWatchSeat) now[static_cast<std::size_t>(c->Seat)] = true;
  if (now == joined_) return;
  // Stored before the calls below, so that whoever asks Joined from OnJoinedChanged gets the new
  // answer.
  joined_ = now;
  for (int seat = 0; seat < kSeats; ++seat)
    SetPlayedByPhone(seat, now[static_cast<std::size_t>(seat)]);
  if (OnJoinedChanged) OnJoinedChanged();
  TableChanged();
}

void TPhoneServer::TableChanged() {
  if (flushPending_ || stopped_) return;
  // Many changes within one handler make one queued flush. If Press flushes directly in between,
  // the flag is down again and the queued call finds nothing to do.
  flushPending_ = true;
  // Queued calls run during the game's waits too, so the pages follow its
  // pauses; nothing sent acts for the game.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (flushPending_) Flush();
      },
      Qt::QueuedConnection);
}

void TPhoneServer::NoteChanges() {
  UpdateLook();
  if (Table.Running && !seen_.Running) {
    // The whole record is reset, so the challenge and the winner of the last game do not show in
    // the new one.
    news_ = {};
    news_.Kind = TTableNews::nkStart;
  } else if (Table.Running && Table.CallRank > seen_.CallRank) {
    news_.Kind = TTableNews::nkCall;
    // The caller is the live seat before the one to act: the seat to act at
    // the last flush is not, when a computer's call followed within the
    // same handler.
    news_.Seat = LiveSeatFrom(Table.Current, kSeats - 1);
    news_.Rank = Table.CallRank;
  } else if (Table.Running && (Table.DieX[0] != seen_.DieX || Table.DieY[0] != seen_.DieY) &&
             Table.Show[0] == dsHidden) {
    // A throw is known by the first die's new place on the table while the dice are hidden, not by
    // its faces, which may come up the same twice.
    news_.Kind = TTableNews::nkThrow;
    news_.Seat = Table.Current;
  }
  seen_ = {Table.Running, Table.Current, Table.CallRank, Table.DieX[0], Table.DieY[0]};
}

void TPhoneServer::Hold(bool held) {
  held_ = held;
  // Changes made while held were not sent, so letting go asks for one flush to catch up.
  if (!held) TableChanged();
}

void TPhoneServer::Flush() {
  // Lowered even when nothing is sent because of a hold; left up, it would make TableChanged
  // ignore every later change.
  flushPending_ = false;
  if (held_ || stopped_) return;
  // Must come before RoomState, which puts news_ into the message.
  NoteChanges();
  // By socket: a connection may go while the others are sent to.
  std::vector<QWebSocket*> sockets;
  for (const auto& c : connections_) sockets.push_back(c->Socket);
  // The room's part once, each page's own part for each.
  const QJsonObject room = RoomState(table_, news_);
  for (QWebSocket* s : sockets)
    if (TConnection* c = Find(s)) SendState(*c, room);
}

void TPhoneServer::ChallengeShown(bool liar, int loser) {
  // Before the point is taken: the call went from the caller to the next
  // live seat, the challenger.
  news_.Challenged = true;
  news_.Liar = liar;
  news_.Loser = loser;
  // The loser is the caller if the call was a lie, else the challenger; the other is the live
  // neighbour. With four live seats, a lie lost by seat 1 gives caller 1 and challenger 2; a true
  // call lost by seat 2 gives caller (2 + 3) % 4 = 1 and challenger 2.
  news_.Caller = liar ? loser : LiveSeatFrom(loser, kSeats - 1);
  news_.Challenger = liar ? LiveSeatFrom(loser, 1) : loser;
  // Copied, because the message goes on showing this challenge after the dice are thrown again.
  news_.Dice[0] = Table.Die[0];
  news_.Dice[1] = Table.Die[1];
  news_.Kind = TTableNews::nkChallenge;
  news_.Seat = news_.Challenger;
  TableChanged();
}

void TPhoneServer::WinnerShown() {
  for (int seat = 0; seat < kSeats; ++seat)
    if (IsLive(seat)) news_.Winner = seat;
  news_.Kind = TTableNews::nkWinner;
  news_.Seat = news_.Winner;
  TableChanged();
}

void TPhoneServer::Ping() {
  // Gathered first, since Drop erases from the vector being walked.
  std::vector<QWebSocket*> dead;
  for (auto& c : connections_) {
    // A silent page is pinged at two ticks, raising the count to 1 and then 2, and is dropped at
    // the third: about 90 seconds at the usual interval. A pong or a text message sets the count
    // back to 0.
    if (c->MissedPings >= 2) {
      dead.push_back(c->Socket);
      continue;
    }
    ++c->MissedPings;
    c->Socket->ping();
  }
  for (QWebSocket* s : dead)
    Drop(s, QWebSocketProtocol::CloseCodeGoingAway, QStringLiteral("no answer"));
}

}  // namespace vorlik
