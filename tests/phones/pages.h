// SPDX-License-Identifier: MIT
#pragma once
// The main window with Play on Phones on, listening on loopback, and pages
// that are WebSocket clients recording every frame they receive.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QWebSocket>
#include <functional>
#include <memory>
#include <vector>

#include "core/sight.h"
#include "phones/phones.h"
#include "phones/server.h"
#include "window/fixture.h"

namespace vorlik::test {

// Runs the event loop until done() or ms have passed; done()'s last answer.
inline bool WaitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Lets the event loop run for ms.
inline void Settle(int ms = 50) {
  WaitFor([] { return false; }, ms);
}

class TPage {
 public:
  // Opens ws://127.0.0.1:port/p/token/ws with the page's own origin unless
  // another is given.
  TPage(quint16 port, const QByteArray& token, const QByteArray& origin = {},
        const QByteArray& language = "en") {
    QNetworkRequest request(QUrl(
        QStringLiteral("ws://127.0.0.1:%1/p/%2/ws").arg(port).arg(QString::fromLatin1(token))));
    const QByteArray own = "http://127.0.0.1:" + QByteArray::number(port);
    request.setRawHeader("Origin", origin.isEmpty() ? own : origin);
    request.setRawHeader("Accept-Language", language);
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this](const QString& text) {
      frames.push_back(QJsonDocument::fromJson(text.toUtf8()).object());
    });
    QObject::connect(&socket, &QWebSocket::disconnected, [this] {
      closed = true;
      closeCode = socket.closeCode();
    });
    socket.open(request);
  }

  bool WaitHello() {
    return WaitFor([this] { return !Of("state").empty() || closed; }) && !closed;
  }
  void Send(const QJsonObject& m) {
    socket.sendTextMessage(QString::fromUtf8(QJsonDocument(m).toJson(QJsonDocument::Compact)));
  }
  void Press(const char* button, const QString& value = {}) {
    QJsonObject m{{"v", 1}, {"type", "press"}, {"button", button}};
    if (!value.isEmpty()) m.insert("value", value);
    Send(m);
  }
  std::vector<QJsonObject> Of(const char* type) const {
    std::vector<QJsonObject> found;
    for (const QJsonObject& f : frames)
      if (f.value("type") == QLatin1String(type)) found.push_back(f);
    return found;
  }
  QJsonObject LastState() const {
    const auto states = Of("state");
    return states.empty() ? QJsonObject{} : states.back();
  }
  // Waits for a frame of type after the first `after` frames.
  bool WaitFrame(const char* type, std::size_t after) {
    return WaitFor([&] {
      for (std::size_t i = after; i < frames.size(); ++i)
        if (frames[i].value("type") == QLatin1String(type)) return true;
      return false;
    });
  }

  QWebSocket socket;
  std::vector<QJsonObject> frames;
  bool closed = false;
  QWebSocketProtocol::CloseCode closeCode = QWebSocketProtocol::CloseCodeNormal;
};

class PhoneFixture : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    WriteSettings("[Game]\nPhones=1\nPhoneHost=127.0.0.1\n");
    MakeWindow();
  }
  void TearDown() override {
    pages.clear();
    WindowFixture::TearDown();
  }

  // A game of these seats set up as the setup does it, with its links.
  void Play(std::vector<TSeatKind> kinds) {
    Phones().SetUpStarting();
    StartTable(std::move(kinds));
    Phones().GameSetUp();
    ASSERT_NE(Server(), nullptr);
  }
  // The window's phone door, which these tests link in (main.cpp).
  TPhones& Phones() const { return static_cast<TPhones&>(*form->PhoneDoor()); }
  TPhoneServer* Server() const { return Phones().Server(); }
  quint16 Port() const { return Server()->Port(); }

  TPage& Join(int seat, const QByteArray& language = "en") {
    const QByteArray token =
        seat == kWatchSeat ? Server()->WatchToken() : Server()->SeatToken(seat);
    pages.push_back(std::make_unique<TPage>(Port(), token, QByteArray(), language));
    EXPECT_TRUE(pages.back()->WaitHello());
    return *pages.back();
  }

  // One raw HTTP request; the status code of the answer, 0 for none.
  int Get(const QByteArray& path, QByteArray* body = nullptr, const QByteArray& method = "GET",
          const QByteArray& headers = {}) {
    QTcpSocket tcp;
    tcp.connectToHost(QHostAddress::LocalHost, Port());
    if (!tcp.waitForConnected(2000)) return 0;
    tcp.write(method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(Port()) +
              "\r\n" + headers + "\r\n");
    QByteArray answer;
    // Until the body is whole, by its Content-Length, or the server closes.
    WaitFor([&] {
      answer += tcp.readAll();
      const qsizetype end = answer.indexOf("\r\n\r\n");
      if (answer.startsWith("HTTP/1.1 101")) return end >= 0;
      if (end < 0) return tcp.state() == QAbstractSocket::UnconnectedState;
      const qsizetype at = answer.toLower().indexOf("content-length:");
      if (at < 0 || at > end) return tcp.state() == QAbstractSocket::UnconnectedState;
      const qsizetype length =
          answer.mid(at + 15, answer.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
      return answer.size() >= end + 4 + length;
    });
    if (body) *body = answer;
    if (!answer.startsWith("HTTP/1.1 ")) return 0;
    return answer.mid(9, 3).toInt();
  }

  std::vector<std::unique_ptr<TPage>> pages;
};

}  // namespace vorlik::test
