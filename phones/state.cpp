// SPDX-License-Identifier: MIT
#include "phones/state.h"

#include <QJsonArray>
#include <QWidget>

#include "core/calls.h"
#include "core/challenge.h"
#include "core/sight.h"
#include "core/strong.h"
#include "core/table.h"
#include "core/window_ops.h"
#include "phones/table.h"
#include "phones/texts.h"
#include "platform/input.h"

namespace vorlik {

namespace {

// Turns the table into the JSON state that pages draw, and reads the text of calls back into
// ranks. RoomState builds the part that is the same for everyone, once per flush; StateMessage
// then copies it for each page and adds that seat's own dice, its usable buttons, the number of
// the message and the news in the page's language. Both read the global Table and the enabled
// state of its buttons at the moment they run, so they must be called after a change is complete.
const char* KindName(TSeatKind kind) {
  switch (kind) {
    case skHuman:
      return "human";
    case skCpu:
      return "cpu";
    default:
      return "none";
  }
}

// Dice not seen in this sight become null, not zeros, so their faces never enter the message.
QJsonValue Dice(const TSight& sight) {
  if (!sight.Seen()) return QJsonValue::Null;
  return QJsonArray{sight.Face[0], sight.Face[1]};
}

// Rank 0 stands for no call and gives null, as does any rank outside 1 to kRankCount, so
// ValueOfRank is not asked about a rank that does not exist.
QJsonValue Call(int rank) {
  if (rank < 1 || rank > kRankCount) return QJsonValue::Null;
  return QJsonObject{{QStringLiteral("rank"), rank}, {QStringLiteral("value"), CallText(rank)}};
}

// A button that the table does not have counts as off.
bool On(const TPhoneTable& table, int button) {
  const QWidget* w = table.TableButton(button);
  return w && w->isEnabled();
}

QString Name(int seat) {
  return QString::fromUtf8(Table.Name[seat]);
}

}  // namespace

QString CallText(int rank) {
  return rank >= 1 && rank <= kRankCount ? QString::number(ValueOfRank(rank)) : QString();
}

// Compares text, not numbers, so only the exact spelling that CallText produces is taken: "52" can
// match a row, "052" or " 52" cannot. The result 0 means no such call, and Received refuses the
// message on it.
int RankOfCallText(const QString& value) {
  for (const TCallRow& row : CallTable)
    if (value == QString::number(row.Value)) return row.Rank;
  return 0;
}

bool TableBlocked(const TPhoneTable& table) {
  // The throw button stands in for the whole table here; whether it is enabled does not matter.
  return plat::BlockedByModal(table.TableButton(kThrowButton));
}

QJsonObject RoomState(const TPhoneTable& table, const TTableNews& news) {
  QJsonArray seats;
  for (int i = 0; i < kSeats; ++i)
    seats.append(QJsonObject{{QStringLiteral("name"), Name(i)},
                             {QStringLiteral("kind"), QLatin1String(KindName(Table.Kind[i]))},
                             {QStringLiteral("points"), Table.Points[i]},
                             {QStringLiteral("live"), Table.Running && IsLive(i)},
                             {QStringLiteral("joined"), PlayedByPhone(i)}});
  QJsonValue challenge = QJsonValue::Null;
  // Null until a challenge has been shown; then it stays in each state until a new game resets the
  // news, even when the news line has moved on.
  if (news.Challenged)
    challenge = QJsonObject{{QStringLiteral("challenger"), news.Challenger},
                            {QStringLiteral("caller"), news.Caller},
                            {QStringLiteral("liar"), news.Liar},
                            {QStringLiteral("loser"), news.Loser},
                            {QStringLiteral("dice"), QJsonArray{news.Dice[0], news.Dice[1]}}};
  const QJsonObject last{
      {QStringLiteral("challenge"), challenge},
      {QStringLiteral("winner"), news.Winner >= 0 ? QJsonValue(news.Winner) : QJsonValue::Null}};
  // Without a running game a rank left in Table is not shown. The previous call is asked for only
  // while a call stands, so both are null together when a round opens.
  const int standing = Table.Running ? Table.CallRank : 0;
  return QJsonObject{
      {QStringLiteral("v"), 1},
      {QStringLiteral("type"), QStringLiteral("state")},
      {QStringLiteral("running"), Table.Running},
      {QStringLiteral("modal"), TableBlocked(table)},
      {QStringLiteral("current"), Table.Running ? QJsonValue(Table.Current) : QJsonValue::Null},
      {QStringLiteral("seats"), seats},
      {QStringLiteral("call"), Call(standing)},
      {QStringLiteral("previous"), Call(standing != 0 ? CallBeforeLast() : 0)},
      {QStringLiteral("shown"), Dice(RoomSight())},
      {QStringLiteral("last"), last},
  };
}

QJsonObject StateMessage(int seat, const QJsonObject& room, const TPhoneTable& table,
                         const TTableNews& news, const TPageTexts& texts, qint64 seq) {
  // Only the own seat's buttons, only while it is to act and no box is up.
  const bool acts = seat != kWatchSeat && Table.Running && Table.Current == seat &&
                    !room.value(QStringLiteral("modal")).toBool();
  // Stays empty unless the seat is to act. The ranks are tried in rising order, so the page gets
  // its calls sorted by rank.
  QJsonArray calls;
  if (acts)
    for (int rank = 1; rank <= kRankCount; ++rank)
      if (On(table, ButtonOfRank(rank))) calls.append(CallText(rank));
  // A copy: what is inserted below belongs to one page, and the room object is used again for the
  // next, so a seat's dice must not get into it.
  QJsonObject state = room;
  state.insert(QStringLiteral("seq"), seq);
  // The one rule: a seat's own look for its own page, nothing for others.
  state.insert(QStringLiteral("dice"),
               seat == kWatchSeat ? QJsonValue::Null : Dice(OwnSight(seat)));
  state.insert(QStringLiteral("buttons"),
               QJsonObject{{QStringLiteral("throw"), acts && On(table, kThrowButton)},
                           {QStringLiteral("show"), acts && On(table, kShowButton)},
                           {QStringLiteral("liar"), acts && On(table, kLiarButton)},
                           {QStringLiteral("calls"), calls}});
  state.insert(QStringLiteral("news"), NewsText(news, texts));
  return state;
}

// The sentence is made afresh for each page, since each may have its own language. Names come from
// the table as it is now, not from when the event happened.
QString NewsText(const TTableNews& news, const TPageTexts& texts) {
  const QString who = Name(news.Seat);
  switch (news.Kind) {
    case TTableNews::nkStart:
      return texts.Tr("TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "A new game has started."));
    case TTableNews::nkThrow:
      //: %1 is a player's name.
      return texts.Tr("TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "%1 threw the dice.")).arg(who);
    case TTableNews::nkCall:
      //: %1 is a player's name, %2 a call such as 52.
      return texts.Tr("TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "%1 called %2."))
          .arg(who, CallText(news.Rank));
    case TTableNews::nkChallenge:
      //: %1 cried Liar at the call of %2; %3 and %4 are the dice; %5 lost a point.
      return texts
          .Tr("TPageTexts", QT_TRANSLATE_NOOP("TPageTexts",
                                              "%1 doubted %2: the dice were %3 and %4, and %5 "
                                              "loses a point."))
          .arg(Name(news.Challenger), Name(news.Caller), QString::number(news.Dice[0]),
               QString::number(news.Dice[1]), Name(news.Loser));
    case TTableNews::nkWinner:
      return texts.Tr("TForm1", kWinnerPattern).arg(Name(news.Winner >= 0 ? news.Winner : 0));
    case TTableNews::nkNone:
      break;
  }
  // Without news the line is an empty string, so the "news" key is present in each state.
  return {};
}

}  // namespace vorlik
