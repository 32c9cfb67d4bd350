// SPDX-License-Identifier: MIT
// The phone server on loopback: what it serves to whom, and what it does
// with what a page sends it.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include "phones/links.h"
#include "phones/log_limit.h"
#include "phones/tokens.h"
#include "platform/wait.h"
#include "setup/lifecycle.h"
#include "setup/settings.h"
#include "tests/phones/pages.h"
#include "window/phone_module.h"

namespace vorlik::test {
namespace {

using namespace std::chrono_literals;

class PhoneServer : public PhoneFixture {};

TEST_F(PhoneServer, ServesThePageFilesToTheGamesTokensAndNothingElse) {
  Play({skHuman, skHuman, skCpu});
  const QByteArray good = Server()->SeatToken(0);
  const QByteArray watch = Server()->WatchToken();
  QByteArray other = NewToken();
  // A whole token that belongs to no seat gives 403, while a cut token, an unknown file or a wrong
  // method gives 404. Method defaults to GET, so just the last two rows name one.
  struct TCase {
    QByteArray Path;
    int Status;
    QByteArray Method = "GET";
  } cases[] = {
      {"/p/" + good + "/", 200},
      {"/p/" + good + "/page.js", 200},
      {"/p/" + good + "/page.css", 200},
      {"/p/" + watch + "/", 200},
      {"/p/" + other + "/", 403},
      {"/p/" + other + "/page.js", 403},
      {"/p/" + good.left(42) + "/", 404},
      {"/p/" + good + "/../../../etc/passwd", 404},
      {"/p/" + good + "/%2e%2e/%2e%2e/etc/passwd", 404},
      {"/p/" + good + "/page.js/..", 404},
      {"/p/" + good + "/vorlik.ini", 404},
      {"/p/" + good + "/ws", 404},  // the live connection only as an upgrade
      {"/p/" + good, 404},
      {"/", 404},
      {"/p/" + good + "/", 404, "POST"},
      {"/p/" + good + "/", 404, "DELETE"},
  };
  for (const TCase& c : cases) {
    QByteArray answer;
    EXPECT_EQ(Get(c.Path, &answer, c.Method), c.Status)
        << c.Method.constData() << " " << c.Path.constData();
    if (c.Status != 200) {
      // The start page names page.js, so finding that text in a refusal would mean that page
      // content went out with it.
      EXPECT_FALSE(answer.contains("page.js")) << c.Path.constData();
    }
    // Checked on refusals as well as on pages: the token is part of the address, and this header
    // keeps the browser from passing that address on as a referrer.
    EXPECT_TRUE(answer.contains("Referrer-Policy: no-referrer")) << c.Path.constData();
  }
  QByteArray script;
  Get("/p/" + good + "/page.js", &script);
  EXPECT_TRUE(script.contains("Content-Type: text/javascript"));
  EXPECT_TRUE(script.contains("new WebSocket"));
}

TEST_F(PhoneServer, TheLastGamesTokensServeNothing) {
  Play({skHuman, skHuman});
  const QByteArray old = Server()->SeatToken(0);
  TPage& before = Join(0);
  // A second game in the same window: the server must hand out new tokens and let go of the pages
  // that joined with the old ones.
  Play({skHuman, skHuman});
  EXPECT_NE(Server()->SeatToken(0), old);
  // The last game's page is told its game is over; its link works no more.
  EXPECT_TRUE(WaitFor([&] { return before.closed; }));
  EXPECT_EQ(before.closeCode, kCloseGameOver);
  EXPECT_EQ(Get("/p/" + old + "/"), 403);
  TPage again(Port(), old);
  EXPECT_FALSE(again.WaitHello());
  EXPECT_TRUE(again.frames.empty());
}

TEST_F(PhoneServer, UpgradesWithoutTheGamesTokenOrFromAnotherOriginAreRefused) {
  Play({skHuman, skHuman});
  const QByteArray good = Server()->SeatToken(0);
  const QByteArray port = QByteArray::number(Port());
  // An empty Origin stands for the page's own, so the first two rows are wrong in the token alone
  // and the others in the origin alone. The origin has to match as a whole: a longer host that
  // begins the same way is refused, and so is localhost, though it names this computer.
  struct TCase {
    QByteArray Token;
    QByteArray Origin;
  } cases[] = {
      {NewToken(), {}},
      {good.left(42) + (good.endsWith('A') ? "E" : "A"), {}},  // one letter off
      {good, "http://evil.example"},
      {good, "http://127.0.0.1:" + port + ".evil.example"},
      {good, "http://localhost:" + port},
      {good, "null"},
  };
  const QByteArray own = "http://127.0.0.1:" + port;
  // A raw request shows the status code itself. Get returns as soon as the headers of a 101 are
  // in, since no body of a known length follows an upgrade.
  auto upgrade = [&](const QByteArray& token, const QByteArray& origin) {
    return Get("/p/" + token + "/ws", nullptr, "GET",
               "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nOrigin: " +
                   (origin.isEmpty() ? own : origin) + "\r\n");
  };
  for (const TCase& c : cases) {
    // Refused before any upgrade, and nothing reaches a page.
    EXPECT_EQ(upgrade(c.Token, c.Origin), 403)
        << c.Token.constData() << " " << c.Origin.constData();
    // The same case once more through a real WebSocket client, to see that no frame arrives.
    TPage page(Port(), c.Token, c.Origin);
    EXPECT_FALSE(page.WaitHello()) << c.Token.constData() << " " << c.Origin.constData();
    EXPECT_TRUE(page.frames.empty());
  }
  // Checked before the good upgrade below, which would itself count as a connection.
  EXPECT_EQ(Server()->Connections(), 0);
  EXPECT_FALSE(PlayedByPhone(0));
  // The page's own origin is taken.
  EXPECT_EQ(upgrade(good, {}), 101);
  EXPECT_TRUE(TPage(Port(), good).WaitHello());
}

// Anyone on the network may try tokens by the thousand: each is refused, and
// the program's log tells of a few of them only.
namespace {
// A Qt message handler is a plain function and cannot capture, so its count and the handler it
// replaces are kept outside the test.
int httpServerWarnings = 0;
QtMessageHandler earlierHandler = nullptr;
void CountHttpServerWarnings(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
  // The category can be null and is tested first. Counted messages end here; the rest go on to the
  // handler that was installed before.
  if (context.category && qstrcmp(context.category, "qt.httpserver") == 0) ++httpServerWarnings;
  else if (earlierHandler) earlierHandler(type, context, message);
}
}  // namespace

TEST_F(PhoneServer, TriedTokensAreRefusedAndFewOfThemReachTheLog) {
  Play({skHuman, skHuman});
  // The count outlives the test, so a repeated run in the same process has to start from zero
  // again.
  httpServerWarnings = 0;
  earlierHandler = qInstallMessageHandler(CountHttpServerWarnings);
  const QByteArray origin = "http://127.0.0.1:" + QByteArray::number(Port());
  // Twice the number the log may tell of, so the run goes well past the point where the telling
  // has to stop.
  for (int i = 0; i < 2 * kRefusalsTold; ++i)
    EXPECT_EQ(Get("/p/" + NewToken() + "/ws", nullptr, "GET",
                  "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nOrigin: " +
                      origin + "\r\n"),
              403)
        << i;
  // The loop checks with EXPECT, which does not return from the test, so the handler is put back
  // even after a wrong status.
  qInstallMessageHandler(earlierHandler);
  EXPECT_LE(httpServerWarnings, kRefusalsTold);
  // The game's own page is still served and joins.
  TPage page(Port(), Server()->SeatToken(0));
  EXPECT_TRUE(page.WaitHello());
}

TEST_F(PhoneServer, ATokenActsForItsOwnSeatOnly) {
  Play({skHuman, skHuman, skCpu});
  // The test rests on this: with seat 0 to act, neither seat 1 nor the watcher has a throw to
  // make.
  ASSERT_EQ(Table.Current, 0);
  TPage& other = Join(1);
  TPage& watch = Join(kWatchSeat);
  // A copy, not a reference, so that later changes to the table show up against it.
  const TTableState before = Table;
  for (TPage* page : {&other, &watch}) {
    const std::size_t n = page->frames.size();
    page->Press("throw");
    ASSERT_TRUE(page->WaitFrame("refused", n));
    EXPECT_FALSE(page->Of("refused").back().value("reason").toString().isEmpty());
  }
  // The refusal frame alone does not prove that nothing happened, so the dice and the table's own
  // Throw button are compared too.
  EXPECT_EQ(Table.Show[0], before.Show[0]);
  EXPECT_EQ(Table.DieX[0], before.DieX[0]);
  EXPECT_TRUE(form->Button(kThrowButton)->isEnabled());
  // Seat 1's own buttons are all off while seat 0 is to act.
  const QJsonObject buttons = other.LastState().value("buttons").toObject();
  EXPECT_FALSE(buttons.value("throw").toBool());
  EXPECT_TRUE(buttons.value("calls").toArray().isEmpty());
}

TEST_F(PhoneServer, BadMessagesGetAnErrorAndChangeNothing) {
  Play({skHuman, skHuman});
  TPage& page = Join(0);
  // A well-formed throw apart from its 5000 letters of padding, so size is its one fault. It is
  // still small enough to be answered with an error instead of a closed connection.
  const QString big =
      QStringLiteral("{\"v\":1,\"type\":\"press\",\"button\":\"throw\",\"x\":\"%1\"}")
          .arg(QString(5000, QLatin1Char('a')));
  // Besides broken JSON and a wrong outer type, the rows vary the version (2, missing, the text
  // 1), the type, the button and the value of a call: out of range, a number instead of text, or
  // missing.
  const QString cases[] = {
      "not json",
      "[1,2]",
      "{\"v\":2,\"type\":\"press\",\"button\":\"throw\"}",
      "{\"type\":\"press\",\"button\":\"throw\"}",
      "{\"v\":\"1\",\"type\":\"press\",\"button\":\"throw\"}",
      "{\"v\":1,\"type\":\"hello\"}",
      "{\"v\":1,\"type\":\"press\",\"button\":\"shoot\"}",
      "{\"v\":1,\"type\":\"press\",\"button\":\"call\",\"value\":\"99\"}",
      "{\"v\":1,\"type\":\"press\",\"button\":\"call\",\"value\":52}",
      "{\"v\":1,\"type\":\"press\",\"button\":\"call\"}",
      big,
  };
  for (const QString& text : cases) {
    const std::size_t n = page.frames.size();
    page.socket.sendTextMessage(text);
    ASSERT_TRUE(page.WaitFrame("error", n)) << text.left(60).toStdString();
    // Several rows are throws but for one detail; one taken by mistake would turn the dice from
    // cleared to hidden.
    EXPECT_EQ(Table.Show[0], dsCleared);
    Settle(60);  // counted within the flood limit
  }
  const std::size_t n = page.frames.size();
  page.socket.sendBinaryMessage("\x01\x02");
  EXPECT_TRUE(page.WaitFrame("error", n));
  EXPECT_FALSE(page.closed);
  // Still heard: a good press after all of them is taken.
  page.Press("throw");
  EXPECT_TRUE(WaitFor([] { return Table.Show[0] == dsHidden; }));
}

TEST_F(PhoneServer, AMessageFarAboveTheLimitClosesItsConnection) {
  Play({skHuman, skHuman});
  TPage& page = Join(0);
  // Each x is one byte in UTF-8, so the message is 10 bytes over kMaxFrameBytes.
  page.socket.sendTextMessage(QString(int(kMaxFrameBytes) + 10, QLatin1Char('x')));
  EXPECT_TRUE(WaitFor([&] { return page.closed; }));
  EXPECT_EQ(page.closeCode, QWebSocketProtocol::CloseCodeTooMuchData);
  EXPECT_EQ(Table.Show[0], dsCleared);
}

TEST_F(PhoneServer, AFloodIsToldOnceAndNeverStallsTheGame) {
  Play({skHuman, skHuman});
  TPage& flood = Join(1);
  TPage& player = Join(0);
  // The event loop does not run between these presses, so they go out as one burst, with the
  // player's own press sent right after it.
  for (int i = 0; i < 200; ++i) flood.Press("throw");
  player.Press("throw");
  EXPECT_TRUE(WaitFor([] { return Table.Show[0] == dsHidden; }));
  ASSERT_TRUE(WaitFor([&] { return flood.Of("error").size() == 1; }));
  // Gives a second error time to arrive; without the wait, the count below would prove little.
  Settle(100);
  EXPECT_EQ(flood.Of("error").size(), 1u);
  // Only the first messages of the second were judged (and refused).
  EXPECT_LE(flood.Of("refused").size(), std::size_t(kMessagesPerSecond));
}

TEST_F(PhoneServer, APageThatKeepsFloodingIsClosed) {
  Play({skHuman, skHuman});
  TPage& flood = Join(1);
  QElapsedTimer t;
  t.start();
  // About 300 presses a second, in bursts of 30 every 100 ms. The 10 seconds bound the test should
  // the connection never be closed.
  while (!flood.closed && t.elapsed() < 10000) {
    for (int i = 0; i < 30; ++i) flood.Press("throw");
    Settle(100);
  }
  EXPECT_TRUE(flood.closed);
  EXPECT_EQ(flood.closeCode, QWebSocketProtocol::CloseCodePolicyViolated);
  // Closing too early is wrong as well: a page must flood for kFloodSecondsToClose seconds before
  // it is cut off.
  EXPECT_GE(t.elapsed(), kFloodSecondsToClose * 1000);
}

TEST_F(PhoneServer, AHundredReconnectsLeaveOneConnectionAndTheGameAsItStands) {
  Play({skHuman, skHuman});
  const QByteArray token = Server()->SeatToken(0);
  for (int i = 0; i < 100; ++i) {
    TPage page(Port(), token);
    ASSERT_TRUE(page.WaitHello()) << i;
    // Odd rounds drop the connection without a closing handshake, as a lost phone would; even
    // rounds close it properly. The server has to clear up after both.
    if (i % 2)
      page.socket.abort();
    else
      page.socket.close();
  }
  // The server learns of the last closings only as the event loop runs, so the count is waited
  // for.
  EXPECT_TRUE(WaitFor([&] { return Server()->Connections() == 0; }));
  EXPECT_FALSE(PlayedByPhone(0));
  Table.Current = 0;
  form->Button(kThrowButton)->click();  // the table plays the seat again
  ASSERT_EQ(Table.Show[0], dsHidden);
  TPage& back = Join(0);
  EXPECT_EQ(Server()->Connections(), 1);
  EXPECT_TRUE(PlayedByPhone(0));
  // The throw was made at the table before this page joined, so its first state has to bring it up
  // to date with the turn in progress.
  EXPECT_TRUE(back.LastState().value("buttons").toObject().value("show").toBool());
}

TEST_F(PhoneServer, APhoneThatNoLongerAnswersPingsIsLetGo) {
  Play({skHuman, skHuman});
  // With a ping every 50 ms, the 2 seconds allowed below span some 40 of them.
  Server()->SetPingInterval(50);
  TPage& alive = Join(1);
  // A connection that upgrades and then never reads nor answers.
  QTcpSocket silent;
  // QWebSocket answers pings by itself, so the silent phone is a bare TCP socket that sends the
  // upgrade by hand and nothing more.
  silent.connectToHost(QHostAddress::LocalHost, Port());
  ASSERT_TRUE(silent.waitForConnected(2000));
  silent.write("GET /p/" + Server()->SeatToken(0) +
               "/ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(Port()) +
               "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
               "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nOrigin: http://127.0.0.1:" +
               QByteArray::number(Port()) + "\r\n\r\n");
  ASSERT_TRUE(WaitFor([&] { return PlayedByPhone(0); }));
  EXPECT_TRUE(WaitFor([&] { return !PlayedByPhone(0); }, 2000));
  // The one left is seat 1's page, which kept answering: the same short interval must not cost a
  // live phone its connection.
  EXPECT_EQ(Server()->Connections(), 1);
  EXPECT_FALSE(alive.closed);
}

TEST_F(PhoneServer, ASecondDeviceTakesTheSeatOverAndTheFirstIsTold) {
  Play({skHuman, skHuman});
  TPage& first = Join(0);
  // The same seat's link opened again while the first page is still connected.
  TPage& second = Join(0);
  EXPECT_TRUE(WaitFor([&] { return first.closed; }));
  // The first page gets a frame it can show as well as a close code of its own, so it can tell
  // this from a lost connection.
  EXPECT_EQ(first.Of("taken").size(), 1u);
  EXPECT_EQ(first.closeCode, kCloseTaken);
  EXPECT_EQ(Server()->Connections(), 1);
  second.Press("throw");
  EXPECT_TRUE(WaitFor([] { return Table.Show[0] == dsHidden; }));
}

TEST_F(PhoneServer, ASeatWithAPhoneIsPlayedFromThePhoneOnlyUntilItLeaves) {
  Play({skHuman, skHuman});
  TPage& phone = Join(0);
  QPushButton* throwDice = form->Button(kThrowButton);
  throwDice->click();
  // Once as a call on the button and once as real mouse events: neither way may throw for a seat
  // that a phone holds.
  QTest::mouseClick(throwDice, Qt::LeftButton);
  EXPECT_EQ(Table.Show[0], dsCleared);
  phone.Press("throw");
  ASSERT_TRUE(WaitFor([] { return Table.Show[0] == dsHidden; }));
  // Holding Show Dice at the table shows the phone seat's dice to nobody.
  QTest::mousePress(form->Button(kShowButton), Qt::LeftButton);
  EXPECT_EQ(Table.Show[0], dsHidden);
  EXPECT_FALSE(RoomSight().Seen());
  QTest::mouseRelease(form->Button(kShowButton), Qt::LeftButton);
  // Calls the end of a look directly. It must count as no look at all, which is why throwing is
  // still allowed below.
  form->Button3Looked();
  EXPECT_FALSE(TableLookSight().Seen());
  EXPECT_TRUE(form->Button(kThrowButton)->isEnabled());
  // The phone's look: its faces on its page, throwing over, the table's dice face down.
  const std::size_t n = phone.frames.size();
  phone.Press("show");
  ASSERT_TRUE(phone.WaitFrame("state", n));
  const QJsonArray dice = phone.LastState().value("dice").toArray();
  ASSERT_EQ(dice.size(), 2);
  EXPECT_EQ(dice[0].toInt(), Table.Die[0]);
  EXPECT_EQ(dice[1].toInt(), Table.Die[1]);
  EXPECT_EQ(Table.Show[0], dsHidden);
  // A look from the phone ends throwing just as a look at the table would, though the table's dice
  // stayed face down.
  EXPECT_FALSE(form->Button(kThrowButton)->isEnabled());
  // Killed during its own turn: the game waits, and the table can play the seat again.
  phone.socket.abort();
  EXPECT_TRUE(WaitFor([] { return !PlayedByPhone(0); }));
  // Time in which a lost phone could wrongly move the game on.
  Settle(100);
  EXPECT_EQ(Table.Current, 0);
  // The throw and the look made on the phone still stand, so the table carries on from there with
  // a call, and the turn passes to seat 1.
  form->Button(ButtonOfRank(1))->click();
  EXPECT_EQ(Table.CallRank, 1);
  EXPECT_EQ(Table.Current, 1);
}

TEST_F(PhoneServer, PressesAreRefusedUnderABoxAndHeldWhileTheGameWaits) {
  Play({skHuman, skHuman});
  TPage& phone = Join(0);
  {
    // The inner block ends the box's life, and the page must then hear that the window is free
    // again.
    QDialog box(form.get());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(WaitFor([&] { return phone.LastState().value("modal").toBool(); }));
    EXPECT_FALSE(phone.LastState().value("buttons").toObject().value("throw").toBool());
    const std::size_t n = phone.frames.size();
    // The page shows its buttons as off, but a client can send the press all the same, so the
    // server has to refuse it too.
    phone.Press("throw");
    ASSERT_TRUE(phone.WaitFrame("refused", n));
    EXPECT_EQ(Table.Show[0], dsCleared);
  }
  ASSERT_TRUE(WaitFor([&] { return !phone.LastState().value("modal").toBool(); }));
  // A press that comes while the game waits is taken once the wait is over.
  phone.Press("throw");
  // The press is already sent when the wait begins. The dice must still be cleared at its end, and
  // hidden once the event loop runs freely.
  plat::Wait(300ms);
  EXPECT_EQ(Table.Show[0], dsCleared);
  EXPECT_TRUE(WaitFor([] { return Table.Show[0] == dsHidden; }));
}

TEST_F(PhoneServer, ThePageSpeaksThePhonesLanguage) {
  Play({skHuman, skHuman});
  // A language without a q counts as 1, so pt-BR beats en at 0.2 though it is named later. Swedish
  // is passed over for French, the next one on offer. Unknown, empty or senseless headers end at
  // English.
  struct TCase {
    QByteArray Header;
    const char* Lang;
  } cases[] = {{"de-DE,de;q=0.9,en;q=0.8", "de"},
               {"sv, fr;q=0.5", "fr"},
               {"en;q=0.2, pt-BR", "pt-BR"},
               {"xx, *", "en"},
               {"", "en"},
               {QByteArray(600, ','), "en"}};
  for (const TCase& c : cases) {
    TPage& page = Join(kWatchSeat, c.Header);
    const QJsonObject hello = page.Of("hello").at(0);
    EXPECT_EQ(hello.value("lang").toString(), QLatin1String(c.Lang)) << c.Header.constData();
  }
  // The first case asked for German, and its page is still at the front of the list with the
  // frames it recorded.
  const QJsonObject german = pages.front()->Of("hello").at(0).value("texts").toObject();
  EXPECT_EQ(german.value("throw").toString(), QString::fromUtf8("Würfeln"));
  EXPECT_FALSE(german.value("yourTurn").toString().isEmpty());
}

TEST_F(PhoneServer, TheLinksWindowShowsEachHumanSeatAndWhetherAPhoneJoined) {
  Play({skHuman, skCpu, skHuman});
  TPhoneLinks* links = Phones().Links();
  ASSERT_NE(links, nullptr);
  EXPECT_TRUE(links->isVisible());
  EXPECT_EQ(links->LinkText(0)->text(), Server()->SeatLink(0).toString());
  EXPECT_TRUE(links->LinkText(0)->text().startsWith(QStringLiteral("http://127.0.0.1:")));
  // Seat 1 is a computer and needs no link. isVisibleTo asks about the line itself within its
  // window, whatever the state of the window on the screen.
  EXPECT_FALSE(links->LinkText(1)->isVisibleTo(links));
  EXPECT_TRUE(links->LinkText(2)->isVisibleTo(links));
  EXPECT_FALSE(links->LinkText(0)->accessibleName().isEmpty());
  const QString before = links->Status(2)->text();
  Join(2);
  EXPECT_NE(links->Status(2)->text(), before);
  // Seats 0 and 2 start with the same text, so seat 2's earlier status also serves to show that
  // seat 0's has not changed.
  EXPECT_EQ(links->Status(0)->text(), before);
}

TEST_F(PhoneServer, ListensWhereTheSettingsSay) {
  // A port from 1 to 65535 is read as it stands. Others give 0: 65536 is not wrapped round, and
  // 80x is not cut to 80, though a leading blank is allowed.
  struct TCase {
    const char* Port;
    int Read;
  } cases[] = {{"8765", 8765}, {"65535", 65535}, {"0", 0}, {"65536", 0}, {"-1", 0},
               {"80x", 0},     {" 80", 80},      {"", 0},  {"123456", 0}};
  for (const TCase& c : cases) {
    WriteSettings(std::string("[Game]\nPhonePort=") + c.Port + "\n");
    EXPECT_EQ(ReadPhonePortSetting(), c.Read) << c.Port;
  }
  // A free port of the system's, set by hand: the links and the server use it.
  quint16 free = 0;
  {
    // Listening without a port lets the system choose a free one. The probe closes at the end of
    // its block, which frees the port for the server.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    free = probe.serverPort();
  }
  WriteSettings("[Game]\nPhones=1\nPhoneHost=127.0.0.1\nPhonePort=" + std::to_string(free) + "\n");
  // The window from SetUp was made under other settings, so a new one is needed to take up the
  // port.
  MakeWindow();
  Play({skHuman, skHuman});
  EXPECT_EQ(Port(), free);
  EXPECT_TRUE(Server()->SeatLink(0).toString().startsWith(
      QStringLiteral("http://127.0.0.1:%1/p/").arg(free)));
  // A loopback host: nothing listens beyond this computer.
  ASSERT_EQ(Server()->servers().size(), 1);
  EXPECT_EQ(Server()->servers().at(0)->serverAddress(), QHostAddress(QHostAddress::LocalHost));
}

class PhonesOff : public WindowFixture {};

TEST_F(PhonesOff, WithTheOptionOffNoSocketIsOpened) {
  EXPECT_FALSE(form->PlayOnPhonesItem()->isChecked());
  StartTable({skHuman, skHuman});
  // Not even the door is opened.
  EXPECT_EQ(form->PhoneDoor(), nullptr);
  // The game draws straight to the form, with no phone layer in between.
  EXPECT_EQ(&Window(), static_cast<TWindowOps*>(form.get()));
  // On, then off again: the port is free once more.
  form->PlayOnPhonesItem()->trigger();
  ASSERT_NE(form->PhoneDoor(), nullptr);
  auto& phones = static_cast<TPhones&>(*form->PhoneDoor());
  ASSERT_NE(phones.Server(), nullptr);
  const quint16 port = phones.Server()->Port();
  form->PlayOnPhonesItem()->trigger();
  // Turning the option off takes the server away but leaves the door, so the reference to it still
  // holds here.
  EXPECT_EQ(phones.Server(), nullptr);
  EXPECT_EQ(&Window(), static_cast<TWindowOps*>(form.get()));
  QTcpServer probe;
  // Listening on the same port succeeds only if the server has really let go of it.
  EXPECT_TRUE(probe.listen(QHostAddress::Any, port));
}

// A program whose phone door's module is missing (a broken install) keeps the
// option as the player set it, says why each time it is turned on, and plays
// on the table alone.
class PhonesMissing : public WindowFixture {
 protected:
  void SetUp() override {
    // Looked for beside this test and in the install folder: neither has it.
    SetPhoneDoorOpener(nullptr);
    // Both the missing opener and the setting have to be in place before the base SetUp, because
    // that is where the window is made.
    WriteSettings("[Game]\nPhones=1\n");
    WindowFixture::SetUp();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    // The opener is shared by the whole program and main sets it just once, so without this line
    // the tests that follow would have no phone door.
    SetPhoneDoorOpener(&vorlik_open_phone_door);
  }
};

TEST_F(PhonesMissing, TheOptionIsKeptAndEachTurningOnSaysWhyPhonesCannotJoin) {
  EXPECT_EQ(form->PhoneDoor(), nullptr);
  EXPECT_TRUE(form->PlayOnPhonesItem()->isChecked());
  EXPECT_TRUE(boxes.empty()) << "a start with the option on asks nothing";

  form->PlayOnPhonesItem()->trigger();  // off: nothing to say
  EXPECT_TRUE(boxes.empty());
  form->PlayOnPhonesItem()->trigger();  // on again
  ASSERT_EQ(boxes.size(), 1u);
  // rfind from position 0 finds the text only at the very start, so this checks how the message
  // begins.
  EXPECT_EQ(boxes[0].Text.rfind("The phones cannot join: ", 0), 0u) << boxes[0].Text;
  EXPECT_NE(boxes[0].Text.find("phones.so"), std::string::npos) << boxes[0].Text;
  EXPECT_TRUE(form->PlayOnPhonesItem()->isChecked());

  StartTable({skHuman, skCpu});
  // The failed door leaves nothing between the game and the form, and a throw at the table works
  // as usual.
  EXPECT_EQ(&Window(), static_cast<TWindowOps*>(form.get()));
  form->Button(kThrowButton)->click();
  EXPECT_TRUE(form->Button(kShowButton)->isEnabled());

  StoreOnClose();
  // The choice is stored as the player left it, not switched off because the phones could not
  // join.
  EXPECT_TRUE(ReadPhonesSetting());
}

}  // namespace
}  // namespace vorlik::test
