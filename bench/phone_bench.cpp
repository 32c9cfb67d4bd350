// SPDX-License-Identifier: MIT
// Play on Phones measured: a press on a page to the table's update and to
// every other page's, beside a bare WebSocket echo in the same Qt; the
// host's CPU while idle with the pages joined; memory per joined page; the
// page's files; pings while connections with bad tokens hammer the server.
// The host is this process (the main window offscreen, a game of four
// people, Play on Phones on); the pages are a second process of this same
// program ("--pages"), so that the host's figures are the host's alone.

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <fstream>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/phone_pages.h"
#include "core/round.h"
#include "core/table.h"
#include "phones/phones.h"
#include "phones/server.h"
#include "window/phone_module.h"
#include "setup/info.h"
#include "setup/newgame.h"
#include "window/vorlik95.h"

namespace {

using namespace vorlik;

constexpr int kPairs = 60;
constexpr int kAttackers = 50;
constexpr double kIdleSeconds = 5;
constexpr double kPingSeconds = 4;

long long Now() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double Min(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

// The main window, noting when each press has reached the drawn table.
class TTimedForm : public TForm1 {
 public:
  void DrawTable() override {
    TForm1::DrawTable();
    drawn.push_back(Now());
  }
  std::vector<long long> drawn;
};

// Bytes the host's allocator hands out, every arena and mapping together.
long long HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

// CPU of every thread of the host, and its wake-ups (context switches).
struct TUsage {
  double CpuMs;
  long Wakeups;
};
TUsage Usage() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return {static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6,
          u.ru_nvcsw + u.ru_nivcsw};
}

// The pages' process and its answers, one line each.
class TPagesProcess {
 public:
  explicit TPagesProcess(const QString& program) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(program, {"--pages"});
    if (!process_.waitForStarted()) Die("the pages' process did not start");
  }
  ~TPagesProcess() {
    Tell("quit");
    process_.waitForFinished(5000);
  }
  void Tell(const QString& line) {
    process_.write((line + "\n").toUtf8());
    process_.waitForBytesWritten();
  }
  // Runs the host's event loop until a line starting with word comes.
  QStringList Await(const QString& word, int timeoutMs = 60000) {
    QEventLoop loop;
    QStringList found;
    QTimer give_up;
    give_up.setSingleShot(true);
    QObject::connect(&give_up, &QTimer::timeout, &loop, [&] { Die("no '" + word + "' in time"); });
    const auto scan = [&] {
      while (process_.canReadLine()) {
        const QStringList words = QString::fromUtf8(process_.readLine()).trimmed().split(' ');
        if (words[0] == "error" || words[0] == "refused") Die("the pages: " + words.join(' '));
        if (words[0] == word) {
          found = words;
          loop.quit();
          return;
        }
      }
    };
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, &loop, scan);
    give_up.start(timeoutMs);
    scan();
    if (found.isEmpty()) loop.exec();
    return found;
  }
  // Answers come as lines; pairs come as many lines, so they are read one by one.
  QStringList Next(const QString& word) { return Await(word); }

  [[noreturn]] static void Die(const QString& why) {
    std::fprintf(stderr, "phone_bench: %s\n", why.toUtf8().constData());
    std::exit(1);
  }

 private:
  QProcess process_;
};

// Runs the event loop for a while, as an idle host does.
void Idle(double seconds) {
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
}

// A bare echo of text frames, in the same event loop as the phone server.
class TEcho {
 public:
  TEcho() : server_("echo", QWebSocketServer::NonSecureMode) {
    if (!server_.listen(QHostAddress::LocalHost, 0)) TPagesProcess::Die("the echo cannot listen");
    QObject::connect(&server_, &QWebSocketServer::newConnection, [this] {
      while (QWebSocket* s = server_.nextPendingConnection()) {
        QObject::connect(s, &QWebSocket::textMessageReceived, s,
                         [s](const QString& text) { s->sendTextMessage(text); });
        QObject::connect(s, &QWebSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }
  QString Url() const { return QStringLiteral("ws://127.0.0.1:%1/").arg(server_.serverPort()); }

 private:
  QWebSocketServer server_;
};

void Line(const char* label, const std::vector<double>& v, const char* unit) {
  std::printf("  %-58s %.2f%s / %.2f%s\n", label, Min(v), unit, Median(v), unit);
}

int Host(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir settings;
  if (!settings.isValid()) return 1;
  setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
  // The links name this computer, and the door is linked in.
  std::ofstream(settings.filePath("vorlik.ini").toStdString()) << "[Game]\nPhoneHost=127.0.0.1\n";
  QApplication app(argc, argv);
  SetPhoneDoorOpener(&vorlik_open_phone_door);

  // A game of four people: nothing moves but the pages' presses.
  TTimedForm form;
  TNewGameDialog newGame(&form);
  TInfoDialog info(&form);
  form.SetDialogs(&newGame, &info);
  form.show();
  Table = TTableState{};
  for (int i = 0; i < kSeats; ++i) {
    Table.Kind[i] = skHuman;
    Table.Name[i] = std::string("Seat ") + char('A' + i);
  }
  Table.Running = true;
  StartGame();

  TEcho echo;
  TPagesProcess pages(QCoreApplication::applicationFilePath());
  pages.Tell("echo " + echo.Url());
  pages.Await("echo-ready");

  // The bare partner of the memory and idle figures: five echo connections.
  const long long heapBare = HeapInUse();
  pages.Tell("connect " + echo.Url() + " 5");
  pages.Await("connected");
  Idle(0.3);
  const double bareBytes = static_cast<double>(HeapInUse() - heapBare) / 5.0;
  TUsage u0 = Usage();
  Idle(kIdleSeconds);
  TUsage u1 = Usage();
  const TUsage bareIdle{u1.CpuMs - u0.CpuMs, u1.Wakeups - u0.Wakeups};

  const long long heapBefore = HeapInUse();
  form.PlayOnPhonesItem()->trigger();
  auto* phones = static_cast<TPhones*>(form.PhoneDoor());
  TPhoneServer* server = phones ? phones->Server() : nullptr;
  if (!server)
    TPagesProcess::Die("the phone server did not start: " +
                       (phones ? phones->Error() : QStringLiteral("no door")));
  const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(server->Port());
  QStringList links;
  for (int i = 0; i < kSeats; ++i) links << server->SeatLink(i).toString();
  links << server->WatchLink().toString();

  // The page's three files as the server sends them.
  const QString page = links[0];
  pages.Tell("fetch " + page + " " + page + "page.js " + page + "page.css");
  const double pageBytes = pages.Await("bytes")[1].toDouble();

  const long long heapListening = HeapInUse();
  QStringList sockets;
  for (const QString& link : links) sockets << QString(link).replace("http://", "ws://") + "ws";
  pages.Tell("join " + origin + " " + sockets.join(' '));
  pages.Await("joined");
  Idle(0.3);
  const double pageMemory =
      static_cast<double>(HeapInUse() - heapListening) / static_cast<double>(links.size());

  u0 = Usage();
  Idle(kIdleSeconds);
  u1 = Usage();
  const TUsage joinedIdle{u1.CpuMs - u0.CpuMs, u1.Wakeups - u0.Wakeups};

  // Pairs: an echo's round trip, then a call pressed on the page of the seat
  // to act, to the drawn table and to the last of the other pages.
  std::vector<double> echoUs, tableUs, ownUs, othersUs, tableRatio, othersRatio;
  pages.Tell(QStringLiteral("pairs %1").arg(kPairs));
  for (int i = 0; i < kPairs; ++i) {
    const QStringList pair = pages.Next("pair");
    const double echoNs = pair[1].toDouble();
    const long long sent = pair[2].toLongLong();
    const double own = pair[3].toDouble();
    const double others = pair[4].toDouble();
    // The first drawing of the table after the press is its update.
    const auto drawn = std::upper_bound(form.drawn.begin(), form.drawn.end(), sent);
    if (drawn == form.drawn.end()) TPagesProcess::Die("a press never reached the table");
    const double table = static_cast<double>(*drawn - sent);
    echoUs.push_back(echoNs / 1e3);
    tableUs.push_back(table / 1e3);
    ownUs.push_back(own / 1e3);
    othersUs.push_back(others / 1e3);
    tableRatio.push_back(table / echoNs);
    othersRatio.push_back(others / echoNs);
  }
  pages.Await("pairs-done");

  // Pings from the joined pages, then again with attackers beside them; the
  // host's own event loop is timed alongside.
  const auto pings = [&](int attackers) {
    if (attackers) {
      pages.Tell(QStringLiteral("attack 127.0.0.1:%1 %2 %3")
                     .arg(server->Port()).arg(origin).arg(attackers));
      pages.Await("attacking");
    }
    pages.Tell(QStringLiteral("ping %1").arg(kPingSeconds));
    std::vector<double> lag;
    QTimer tick;
    long long due = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
      if (due) lag.push_back(static_cast<double>(Now() - due) / 1e6);
      due = Now() + 10'000'000;
    });
    tick.setTimerType(Qt::PreciseTimer);
    tick.start(10);
    QStringList answer = pages.Await("pings");
    tick.stop();
    long long tries = 0;
    if (attackers) {
      pages.Tell("calm");
      tries = pages.Await("calm")[1].toLongLong();
    }
    const double worstLag = lag.empty() ? 0 : *std::max_element(lag.begin(), lag.end());
    std::printf("  pings %s attackers: %s answered, median %.2f ms, worst %.2f ms, %s lost; "
                "the host's 10 ms timer late by %.2f ms at worst; %lld tries with bad tokens\n",
                attackers ? "with" : "without", answer[1].toUtf8().constData(),
                answer[2].toDouble() / 1e6, answer[3].toDouble() / 1e6,
                answer[4].toUtf8().constData(), worstLag, tries);
    return answer[3].toDouble() / 1e6;
  };

  std::printf("\nSummary (one run; min / median over %d pairs, press and echo in turn):\n",
              kPairs);
  Line("bare WebSocket echo, round trip", echoUs, " us");
  Line("press on a page to the drawn table", tableUs, " us");
  Line("press on a page to its own page's new state", ownUs, " us");
  Line("press on a page to the last other page's state", othersUs, " us");
  Line("press to the table / echo round trip (goal 3x)", tableRatio, "x");
  Line("press to every other page / echo round trip (goal 3x)", othersRatio, "x");
  std::printf("  idle %.0f s with %lld pages joined: %.2f ms CPU, %ld wake-ups "
              "(five bare echo connections: %.2f ms, %ld)\n",
              kIdleSeconds, static_cast<long long>(links.size()), joinedIdle.CpuMs,
              joinedIdle.Wakeups, bareIdle.CpuMs, bareIdle.Wakeups);
  std::printf("  memory per joined page: %.1f KiB (goal 256; a bare echo connection: %.1f KiB; "
              "the server listening: %.1f KiB)\n",
              pageMemory / 1024, bareBytes / 1024,
              static_cast<double>(heapListening - heapBefore) / 1024.0);
  std::printf("  the page's files: %.1f KiB (goal 64)\n", pageBytes / 1024);
  pings(0);
  const double worst = pings(kAttackers);
  std::printf("  worst ping with %d attackers: %.2f ms (goal 50)\n", kAttackers, worst);
  pages.Tell("leave");
  pages.Await("left");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--pages") return vorlik::bench::RunPages(argc, argv);
  return Host(argc, argv);
}
