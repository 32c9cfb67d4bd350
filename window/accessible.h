// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of the drawn table. The window reports each
// drawing step; this keeps the picture as last drawn, serves it through Qt's
// accessibility interfaces and announces its changes. A die's face is kept
// only while the die is drawn face up, so hidden dice can never be read, or
// while a screen reader has looked at them for the person to act, until the
// call: Show Dice's accessible press, or its keys while a screen reader
// runs, tells that person the faces without showing them to the room. What happens at the table (a
// call, a challenge and its outcome, the points, the winner, whose turn it is) is told as one
// notification for each event, once the core has drawn it.

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace vorlik {

class TForm1;

// The parts of the table, in the order a screen reader visits them. The four
// seats are children of the scoreboard.
enum class TTablePart {
  Turn,
  Die1,
  Die2,
  Call,
  Scoreboard,
  Seat1,
  Seat2,
  Seat3,
  Seat4,
  Outcome,
  Winner,
  Look,  // the faces told to the person to act, from the press to the call
  News,  // the last event told: a notification, one of several parts
};
inline constexpr int kTablePartCount = 13;

class TTableAccess {
 public:
  explicit TTableAccess(const TForm1& form);

  // After DrawTable, after DrawScoreboard, and at the end of a full repaint.
  void TableDrawn();
  void ScoreboardDrawn();
  void Repainted();
  // The outcome of a challenge, from StartChallengeMessage to the blink's end.
  void ChallengeStarted(bool liar, int seat);
  void ChallengeEnded();
  // While the winner message is up: the one live seat left has won.
  void WinnerShown();
  void WinnerHidden();
  // Show Dice's accessible press: tells the faces to the person to act, if
  // that person has thrown and not yet called. True if it told them.
  bool DiceLooked();
  // The last notifications told, each in a part of its own: a screen reader
  // reads a part's name when it gets to its event, which may be after the
  // next event, so a part's name changes only every kNewsKept events. Only
  // the latest shows.
  static constexpr int kNewsKept = 8;
  QString NewsText(int slot) const;
  bool NewsShown(int slot) const;

  QString Name() const;
  // The turn, the standing call and the dice in one line.
  QString Description() const;
  QString Text(TTablePart part) const;
  bool Shown(TTablePart part) const;
  // In the client area's coordinates.
  QRect Rect(TTablePart part) const;

 private:
  struct TPicture {
    bool TableDrawn = false;  // dice and call box
    int Show[2] = {0, 0};     // TDieShow
    int Face[2] = {0, 0};     // 0 unless drawn face up
    QRect Die[2];
    int CallRank = 0;
    bool Seated[4] = {false, false, false, false};
    std::string Name[4];
    int Points[4] = {0, 0, 0, 0};
    int Current = 0;
    bool OutcomeShown = false;
    bool Liar = false;
    int Loser = 0;
    std::string LoserName;
    int Revealed[2] = {0, 0};  // the dice the challenge showed
    bool WinnerShown = false;
    int WinnerSeat = 0;
    std::string WinnerName;
    bool ShowDiceEnabled = false;
    int Looked[2] = {0, 0};  // 0 unless told to the person to act
    int LookedSeat = 0;
    QString News;  // the last notification
  };

  QString TextOf(const TPicture& p, TTablePart part) const;
  static bool ShownIn(const TPicture& p, TTablePart part);
  QString DescriptionOf(const TPicture& p) const;
  // What the table says of the person's look, as it stands now: a look
  // lasts while that person may still call.
  void UpdateLook();
  // Tells the screen reader what changed since before; an alert part is
  // announced even when its text stayed the same.
  void Announce(const TPicture& before, std::optional<TTablePart> alert = std::nullopt) const;
  // Adds a sentence to the next notification, which the event loop sends
  // (also during a wait); an empty one only asks for the turn to be told.
  void AddNews(const QString& sentence);
  // Tells what happened since the last notification now, as one utterance.
  void TellNews();

  const TForm1& form_;
  TPicture picture_;
  // The seat to act when the table was last drawn: who makes the next call.
  int actor_ = 0;
  // While the table shows the dice of a challenge.
  bool revealing_ = false;
  // The sentences not told yet, and where the points go: after an outcome.
  QStringList news_;
  int pointsAt_ = -1;
  // The seat whose turn was last told; -1 when none.
  int toldTurn_ = -1;
  bool newsPosted_ = false;
  QString newsKept_[kNewsKept];
  int newsTold_ = 0;  // notifications so far
  QObject poster_;
};

}  // namespace vorlik
