// SPDX-License-Identifier: MIT
#pragma once
// The state message each page is sent, made from the table and the rule of
// who sees what (core/sight.h): a seat's page carries that seat's own look,
// every other page none.

#include <QJsonObject>
#include <QString>

namespace vorlik {

class TPhoneTable;
class TPageTexts;

inline constexpr int kWatchSeat = -1;

// What the room saw happen last, kept for the pages.
struct TTableNews {
  enum TKind { nkNone, nkStart, nkThrow, nkCall, nkChallenge, nkWinner };
  TKind Kind = nkNone;
  int Seat = 0;  // who threw, called, cried Liar or won
  int Rank = 0;  // the call
  // The round's last challenge, kept until the next one.
  bool Challenged = false;
  int Challenger = 0;
  int Caller = 0;
  bool Liar = false;
  int Loser = 0;
  int Dice[2] = {0, 0};
  int Winner = -1;
};

// A call's value as the page names it: "31" .. "66", "21" for the top call.
QString CallText(int rank);
// The rank of such a value; 0 for anything else.
int RankOfCallText(const QString& value);

// What every page's state carries alike: the table as the room sees it.
QJsonObject RoomState(const TPhoneTable& table, const TTableNews& news);
// The state for seat 0..3, or kWatchSeat: the room's, with what that
// observer alone may see and do, and the news in its language; numbered seq.
QJsonObject StateMessage(int seat, const QJsonObject& room, const TPhoneTable& table,
                         const TTableNews& news, const TPageTexts& texts, qint64 seq);

// The line of news in the page's language.
QString NewsText(const TTableNews& news, const TPageTexts& texts);

// Whether a box on the screen blocks the table now.
bool TableBlocked(const TPhoneTable& table);

}  // namespace vorlik
