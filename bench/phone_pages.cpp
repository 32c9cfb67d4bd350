// SPDX-License-Identifier: MIT
// The phones of the phone benchmark: joined pages, an echo client and
// connections with bad tokens, driven by lines on standard input.

#include "bench/phone_pages.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vorlik::bench {
namespace {

using Clock = std::chrono::steady_clock;

// CLOCK_MONOTONIC in nanoseconds, which the host reads alike.
long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
      .count();
}

void Reply(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

long long Median(std::vector<long long> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One joined page: its seat and the last state it was sent.
struct TPage {
  std::unique_ptr<QWebSocket> socket;
  int seat = -1;  // -1 for the watch link
  long long seq = -1;
  long long arrived = 0;  // when the last state came
  QJsonObject state;
  // Frames kept unread while a press is timed; read once every page has one.
  std::vector<QString> unread;
  // When each ping went, by its number; its round trip once its pong came.
  std::vector<long long> pingSent;
  std::vector<long long> pingTrip;
};

class TPages : public QObject {
 public:
  TPages() : input_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&input_, &QSocketNotifier::activated, this, [this] { ReadInput(); });
  }

 private:
  void ReadInput() {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      QCoreApplication::exit(0);
      return;
    }
    pending_.append(buffer, static_cast<size_t>(n));
    size_t end;
    while ((end = pending_.find('\n')) != std::string::npos) {
      const QString line = QString::fromStdString(pending_.substr(0, end));
      pending_.erase(0, end + 1);
      Command(line.split(' ', Qt::SkipEmptyParts));
    }
  }

  void Command(const QStringList& words) {
    if (words.isEmpty()) return;
    const QString& verb = words[0];
    if (verb == "join") {
      Join(words[1], words.mid(2));
    } else if (verb == "connect") {
      Connect(words[1], words[2].toInt());
    } else if (verb == "echo") {
      OpenEcho(words[1]);
    } else if (verb == "pairs") {
      pairsLeft_ = words[1].toInt();
      NextPair();
    } else if (verb == "ping") {
      Ping(words[1].toDouble());
    } else if (verb == "attack") {
      Attack(words[1], words[2], words[3].toInt());
    } else if (verb == "calm") {
      // The attackers stay, idle, until the process ends: replies and
      // sockets of theirs may still be on their way.
      attacking_ = false;
      Reply("calm " + std::to_string(attempts_));
    } else if (verb == "fetch") {
      Fetch(words.mid(1));
    } else if (verb == "leave") {
      pages_.clear();
      Reply("left");
    } else if (verb == "quit") {
      QCoreApplication::exit(0);
    }
  }

  // --- joining ------------------------------------------------------------

  void Join(const QString& origin, const QStringList& urls) {
    for (const QString& url : urls) {
      auto page = std::make_unique<TPage>();
      page->socket = std::make_unique<QWebSocket>(origin);
      TPage* p = page.get();
      connect(p->socket.get(), &QWebSocket::textMessageReceived, this,
              [this, p](const QString& text) { Received(*p, text); });
      connect(p->socket.get(), &QWebSocket::pong, this,
              [p](quint64, const QByteArray& payload) {
                const int i = payload.toInt();
                if (i >= 0 && i < static_cast<int>(p->pingSent.size()) && p->pingTrip[i] < 0)
                  p->pingTrip[i] = Now() - p->pingSent[i];
              });
      p->socket->open(QUrl(url));
      pages_.push_back(std::move(page));
    }
    awaitingJoin_ = true;
  }

  // While a press is timed a frame is only stamped and kept: the pages are
  // phones of their own, and one page's reading must not delay the next
  // page's arrival in this one process.
  void Received(TPage& page, const QString& text) {
    if (timing_) {
      if (page.unread.empty()) page.arrived = Now();
      page.unread.push_back(text);
    } else {
      Read(page, text);
    }
    if (awaitingJoin_ && std::all_of(pages_.begin(), pages_.end(),
                                     [](const auto& p) { return p->seq >= 0; })) {
      awaitingJoin_ = false;
      Reply("joined " + std::to_string(pages_.size()));
    }
    // The step waiting for this message; it says when it is done.
    if (step_ && step_()) step_ = nullptr;
  }

  void Read(TPage& page, const QString& text) {
    const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString type = message["type"].toString();
    if (type == "hello") {
      page.seat = message["seat"].isNull() ? -1 : message["seat"].toInt();
    } else if (type == "state") {
      page.seq = message["seq"].toInteger();
      page.state = message;
    } else if (type == "refused" || type == "error") {
      Reply("refused " + message["reason"].toString().toStdString());
    }
  }

  // Plain connections to the echo, the partner of the joined pages.
  void Connect(const QString& url, int count) {
    auto left = std::make_shared<int>(count);
    for (int i = 0; i < count; ++i) {
      bare_.push_back(std::make_unique<QWebSocket>());
      connect(bare_.back().get(), &QWebSocket::connected, this, [left, count] {
        if (--*left == 0) Reply("connected " + std::to_string(count));
      });
      bare_.back()->open(QUrl(url));
    }
  }

  // --- pairs: an echo's round trip, then a press and the updates it brings -

  void OpenEcho(const QString& url) {
    echo_ = std::make_unique<QWebSocket>();
    connect(echo_.get(), &QWebSocket::connected, this, [] { Reply("echo-ready"); });
    connect(echo_.get(), &QWebSocket::textMessageReceived, this, [this](const QString&) {
      echoTime_ = Now() - echoSent_;
      PressNext();
    });
    echo_->open(QUrl(url));
  }

  TPage* PageOfSeat(int seat) {
    for (auto& p : pages_)
      if (p->seat == seat) return p.get();
    return nullptr;
  }

  // The seat to act as the pages last heard it.
  TPage* Acting() {
    for (auto& p : pages_)
      if (p->seat < 0 && p->state["current"].isDouble())
        return PageOfSeat(p->state["current"].toInt());
    return nullptr;
  }

  void NextPair() {
    if (pairsLeft_ == 0) {
      Reply("pairs-done");
      return;
    }
    // The echo carries a press's size: the same kind of frame both ways.
    echoSent_ = Now();
    echo_->sendTextMessage(QStringLiteral(R"({"v":1,"type":"press","button":"call","value":"52"})"));
  }

  void Send(TPage& page, const QString& button, const QString& value = {}) {
    QJsonObject press{{"v", 1}, {"type", "press"}, {"button", button}};
    if (!value.isEmpty()) press["value"] = value;
    page.socket->sendTextMessage(QString::fromUtf8(QJsonDocument(press).toJson(QJsonDocument::Compact)));
  }

  // A call by the seat to act is measured: it changes every page's state.
  // A round full of calls ends with Liar ! and a throw, which are not.
  void PressNext() {
    TPage* acting = Acting();
    if (!acting) {
      Reply("error no seat to act");
      QCoreApplication::exit(1);
      return;
    }
    const QJsonObject buttons = acting->state["buttons"].toObject();
    const QJsonArray calls = buttons["calls"].toArray();
    if (!calls.isEmpty()) {
      timing_ = true;
      const long long sent = Now();
      step_ = [this, sent, acting] {
        for (auto& p : pages_)
          if (p->unread.empty()) return false;
        timing_ = false;
        long long others = 0;
        for (auto& p : pages_) {
          if (p.get() != acting) others = std::max(others, p->arrived - sent);
          for (const QString& text : p->unread) Read(*p, text);
          p->unread.clear();
        }
        Reply("pair " + std::to_string(echoTime_) + " " + std::to_string(sent) + " " +
              std::to_string(acting->arrived - sent) + " " + std::to_string(others));
        --pairsLeft_;
        QTimer::singleShot(0, this, [this] { NextPair(); });
        return true;
      };
      Send(*acting, "call", calls[0].toString());
      return;
    }
    // Not measured: wait until a seat may call again, then measure anew.
    const bool liar = buttons["liar"].toBool();
    step_ = [this] {
      TPage* next = Acting();
      if (!next || next->state["buttons"].toObject()["calls"].toArray().isEmpty()) {
        TPage* a = Acting();
        if (a && a->state["buttons"].toObject()["throw"].toBool() &&
            a->state["call"].isNull() && !throwing_) {
          throwing_ = true;
          Send(*a, "throw");
        }
        return false;
      }
      throwing_ = false;
      QTimer::singleShot(0, this, [this] { NextPair(); });
      return true;
    };
    if (liar) Send(*acting, "liar");
    else if (buttons["throw"].toBool()) {
      throwing_ = true;
      Send(*acting, "throw");
    }
  }

  // --- pings, with or without attackers beside them ------------------------

  void Ping(double seconds) {
    for (auto& p : pages_) {
      p->pingSent.clear();
      p->pingTrip.clear();
    }
    auto timer = std::make_shared<QTimer>();
    const auto end = Now() + static_cast<long long>(seconds * 1e9);
    connect(timer.get(), &QTimer::timeout, this, [this, timer, end] {
      if (Now() >= end) {
        timer->stop();
        // The last pongs get a moment to come back.
        QTimer::singleShot(200, this, [this] { ReportPings(); });
        return;
      }
      for (auto& p : pages_) {
        p->pingSent.push_back(Now());
        p->pingTrip.push_back(-1);
        p->socket->ping(QByteArray::number(static_cast<int>(p->pingSent.size() - 1)));
      }
    });
    timer->start(20);
  }

  void ReportPings() {
    std::vector<long long> trips;
    long long lost = 0;
    for (auto& p : pages_)
      for (long long t : p->pingTrip) {
        if (t < 0) ++lost;
        else trips.push_back(t);
      }
    const long long worst = trips.empty() ? 0 : *std::max_element(trips.begin(), trips.end());
    Reply("pings " + std::to_string(trips.size()) + " " + std::to_string(Median(trips)) + " " +
          std::to_string(worst) + " " + std::to_string(lost));
  }

  // Each attacker opens the live connection, or every other one the page,
  // with a token of its own making, and tries again as soon as it is turned
  // away.
  void Attack(const QString& base, const QString& origin, int count) {
    attempts_ = 0;
    attacking_ = true;
    for (int i = 0; i < count; ++i) {
      auto attacker = std::make_unique<TAttacker>();
      attacker->page = i % 2 == 1;
      attacker->socket = std::make_unique<QWebSocket>(origin);
      TAttacker* a = attacker.get();
      // A refused upgrade ends in an error, a disconnection or both: one retry.
      const auto retry = [this, a, base] {
        if (!a->inFlight) return;
        a->inFlight = false;
        QTimer::singleShot(0, this, [this, a, base] { Try(*a, base); });
      };
      connect(a->socket.get(), &QWebSocket::disconnected, this, retry);
      connect(a->socket.get(), QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error),
              this, retry);
      attackers_.push_back(std::move(attacker));
      Try(*a, base);
    }
    Reply("attacking");
  }

  struct TAttacker {
    bool page = false;
    bool inFlight = false;
    std::unique_ptr<QWebSocket> socket;
  };

  void Try(TAttacker& a, const QString& base) {
    if (!attacking_) return;
    ++attempts_;
    if (!a.page) a.socket->abort();
    a.inFlight = true;
    QByteArray bytes(32, '\0');
    for (char& c : bytes) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
    const QString token = QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    if (a.page) {
      QNetworkReply* reply = network_.get(QNetworkRequest(QUrl("http://" + base + "/p/" + token + "/")));
      connect(reply, &QNetworkReply::finished, this, [this, reply, &a, base] {
        reply->deleteLater();
        a.inFlight = false;
        Try(a, base);
      });
    } else {
      a.socket->open(QUrl("ws://" + base + "/p/" + token + "/ws"));
    }
  }

  // --- the page's files ----------------------------------------------------

  void Fetch(const QStringList& urls) {
    auto left = std::make_shared<int>(static_cast<int>(urls.size()));
    auto total = std::make_shared<long long>(0);
    for (const QString& url : urls) {
      QNetworkReply* reply = network_.get(QNetworkRequest(QUrl(url)));
      connect(reply, &QNetworkReply::finished, this, [reply, left, total, url] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) Reply("error " + url.toStdString() + " " + std::to_string(status));
        *total += reply->readAll().size();
        if (--*left == 0) Reply("bytes " + std::to_string(*total));
      });
    }
  }

  QSocketNotifier input_;
  std::string pending_;
  std::vector<std::unique_ptr<TPage>> pages_;
  bool awaitingJoin_ = false;
  std::unique_ptr<QWebSocket> echo_;
  std::vector<std::unique_ptr<QWebSocket>> bare_;
  long long echoSent_ = 0, echoTime_ = 0;
  int pairsLeft_ = 0;
  bool throwing_ = false;
  bool timing_ = false;
  std::function<bool()> step_;
  std::vector<std::unique_ptr<TAttacker>> attackers_;
  long long attempts_ = 0;
  bool attacking_ = false;
  QNetworkAccessManager network_;
};

}  // namespace

int RunPages(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  TPages pages;
  return app.exec();
}

}  // namespace vorlik::bench
