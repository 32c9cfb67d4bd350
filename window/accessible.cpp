// SPDX-License-Identifier: MIT
#include "window/accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <array>
#include <utility>

#include "core/calls.h"
#include "core/sight.h"
#include "core/table.h"
#include "platform/accessible_input.h"
#include "window/columns.h"
#include "window/vorlik95.h"

namespace vorlik {

namespace {

// The parts that are direct children of the table, before the notifications.
constexpr int kTopParts = 8;
// The order here is the child index a screen reader sees, and the order in which childAt tries the
// parts, so the earlier one wins where rectangles overlap. The seats are missing because they hang
// under the scoreboard, and News because each kept notification has its own interface.
constexpr TTablePart kTop[kTopParts] = {
    TTablePart::Turn,       TTablePart::Die1,    TTablePart::Die2,   TTablePart::Call,
    TTablePart::Scoreboard, TTablePart::Outcome, TTablePart::Winner, TTablePart::Look};
constexpr int kNewsKept = TTableAccess::kNewsKept;

int Index(TTablePart part) {
  return static_cast<int>(part);
}
// Relies on the seat parts standing next to each other in the enum, in seat order.
TTablePart SeatPart(int seat) {
  return static_cast<TTablePart>(Index(TTablePart::Seat1) + seat);
}
bool IsSeat(TTablePart part) {
  return part >= TTablePart::Seat1 && part <= TTablePart::Seat4;
}
int SeatOf(TTablePart part) {
  return Index(part) - Index(TTablePart::Seat1);
}

QString FromUtf8(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The faces the person to act looked at, as told to them alone.
QString YourDice(const int faces[2]) {
  return QCoreApplication::translate("TTableAccess", "Your dice: %1 and %2")
      .arg(QString::number(faces[0]), QString::number(faces[1]));
}

// A button's caption as a screen reader reads it: without mnemonic marks.
QString Caption(const QPushButton* button) {
  return plat::StripAmp(button->text());
}

// Who hears a face: everybody at the table, or one seat alone.
constexpr int kRoom = -1;

// What the read-out may tell of a die's face, 0 for nothing, from the one
// rule of who sees what (core/sight.h): the room hears a face while it is
// drawn face up; the seat to act hears its own dice once its screen reader
// has looked at them, unless a phone plays it. Hidden dice reach nobody else.
int FaceToTell(int die, int observer) {
  if (const TSight room = RoomSight(); room.Seen()) return room.Face[die];
  // From here on the faces are private: the room, and any seat but the one to act, get 0.
  if (observer == kRoom || observer != Table.Current) return 0;
  return TableLookSight().Face[die];
}

// Where the scoreboard draws seat i's column.
QRect SeatColumn(int seat, int top, int bottom) {
  // QRect includes both corners, so a column is 140 pixels wide, and bottom itself is left out:
  // 360 to 400 covers rows 360 to 399, a height of 40.
  return QRect(QPoint(SeatColumnCentre(seat) - 70, top),
               QPoint(SeatColumnCentre(seat) + 69, bottom - 1));
}

class TTableAccessible;

// A part of the drawn table: no widget of its own, its parent is the table or
// the scoreboard.
class TPartAccessible final : public QAccessibleInterface {
 public:
  // slot: which of the notifications kept, for the part News.
  TPartAccessible(TTableAccessible& table, TTablePart part, int slot = 0)
      : table_(table), part_(part), slot_(slot) {}

  // Turns false as soon as the form can't be reached, so a reader still holding a part learns that
  // it is gone.
  bool isValid() const override;
  // With no QObject behind it a part can't be found or freed through one; the table registers it
  // and deletes it by id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  // The child loops below run up to this count, so they do nothing for a part other than the
  // scoreboard.
  int childCount() const override { return part_ == TTablePart::Scoreboard ? kSeats : 0; }
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 private:
  // The table's destructor deletes its parts, so they don't outlive this reference.
  TTableAccessible& table_;
  TTablePart part_;
  int slot_;
};

// The client area: the parts of the table, then the 24 buttons.
class TTableAccessible final : public plat::TWidgetAccessible {
 public:
  // Makes one interface for each value of TTablePart, seats included, so that Part can index by
  // the enum. The kept notifications get interfaces of their own in news_, told apart by slot.
  explicit TTableAccessible(QWidget* area) : TWidgetAccessible(area, QAccessible::Pane) {
    for (int i = 0; i < kTablePartCount; ++i) {
      parts_[static_cast<std::size_t>(i)] = new TPartAccessible(*this, static_cast<TTablePart>(i));
      ids_[static_cast<std::size_t>(i)] =
          QAccessible::registerAccessibleInterface(parts_[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < kNewsKept; ++i) {
      news_[static_cast<std::size_t>(i)] = new TPartAccessible(*this, TTablePart::News, i);
      newsIds_[static_cast<std::size_t>(i)] =
          QAccessible::registerAccessibleInterface(news_[static_cast<std::size_t>(i)]);
    }
  }
  // Registering handed the parts to Qt's accessibility cache, so they are removed through their
  // ids and not with a plain delete.
  ~TTableAccessible() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
    for (QAccessible::Id id : newsIds_) QAccessible::deleteAccessibleInterface(id);
  }

  // Null while the window is being destroyed.
  const TTableAccess* Access() const {
    // Once the form's destructor has run down to its base classes, qobject_cast no longer sees a
    // TForm1. Callers must expect the null.
    const auto* form = qobject_cast<const TForm1*>(widget()->parentWidget());
    return form ? &form->TableAccess() : nullptr;
  }
  TPartAccessible* Part(TTablePart part) const { return parts_[static_cast<std::size_t>(part)]; }
  TPartAccessible* News(int slot) const { return news_[static_cast<std::size_t>(slot)]; }
  QPoint ToScreen(const QRect& r) const { return widget()->mapToGlobal(r.topLeft()); }

  QString text(QAccessible::Text t) const override {
    const TTableAccess* access = Access();
    if (access && t == QAccessible::Name) return access->Name();
    if (access && t == QAccessible::Description) return access->Description();
    return QAccessibleWidget::text(t);
  }
  // Hidden parts are counted too and only marked invisible in their state, so the indexes of the
  // others don't shift as dice or outcomes come and go.
  int childCount() const override {
    return kTopParts + kNewsKept + QAccessibleWidget::childCount();
  }
  // Indexes 0 to 7 are the top parts, the next kNewsKept the notifications, and the rest go to the
  // base class with that offset taken off: index 8 + kNewsKept is its child 0.
  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    if (index < kTopParts) return Part(kTop[index]);
    if (index < kTopParts + kNewsKept) return News(index - kTopParts);
    return QAccessibleWidget::child(index - kTopParts - kNewsKept);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < kTopParts; ++i)
      if (child == Part(kTop[i])) return i;
    for (int i = 0; i < kNewsKept; ++i)
      if (child == News(i)) return kTopParts + i;
    const int index = QAccessibleWidget::indexOfChild(child);
    // The base's -1 has to pass unchanged: with the offset added it would become the index of the
    // last notification.
    return index < 0 ? -1 : index + kTopParts + kNewsKept;
  }
  // The buttons are asked first, so a drawn part can't cover one. The point and the parts'
  // rectangles are both in screen coordinates.
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* button = QAccessibleWidget::childAt(x, y)) return button;
    for (TTablePart part : kTop) {
      TPartAccessible* p = Part(part);
      if (!p->state().invisible && p->rect().contains(x, y)) return p;
    }
    return nullptr;
  }

 private:
  std::array<TPartAccessible*, kTablePartCount> parts_{};
  std::array<QAccessible::Id, kTablePartCount> ids_{};
  std::array<TPartAccessible*, kNewsKept> news_{};
  std::array<QAccessible::Id, kNewsKept> newsIds_{};
};

bool TPartAccessible::isValid() const {
  return table_.isValid() && table_.Access();
}
QWindow* TPartAccessible::window() const {
  return table_.window();
}
QAccessibleInterface* TPartAccessible::parent() const {
  // Must agree with child: the scoreboard lists the seats, so they name it as parent and not the
  // table. The cast gives both branches one pointer type.
  return IsSeat(part_) ? static_cast<QAccessibleInterface*>(table_.Part(TTablePart::Scoreboard))
                       : &table_;
}
QAccessibleInterface* TPartAccessible::child(int index) const {
  if (part_ != TTablePart::Scoreboard || index < 0 || index >= kSeats) return nullptr;
  return table_.Part(SeatPart(index));
}
int TPartAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int i = 0; i < childCount(); ++i)
    if (child == table_.Part(SeatPart(i))) return i;
  return -1;
}
QAccessibleInterface* TPartAccessible::childAt(int x, int y) const {
  for (int i = 0; i < childCount(); ++i) {
    QAccessibleInterface* seat = table_.Part(SeatPart(i));
    if (!seat->state().invisible && seat->rect().contains(x, y)) return seat;
  }
  return nullptr;
}
QString TPartAccessible::text(QAccessible::Text t) const {
  const TTableAccess* access = table_.Access();
  if (!access || t != QAccessible::Name) return {};
  // A kept notification reads its own slot, so it keeps its sentence when a newer one is told; the
  // other parts read the current picture.
  if (part_ == TTablePart::News) return access->NewsText(slot_);
  return access->Text(part_);
}
QRect TPartAccessible::rect() const {
  const TTableAccess* access = table_.Access();
  if (!access) return {};
  // The rectangle comes in client coordinates; only its corner is moved to the screen, and the
  // size stays.
  const QRect r = access->Rect(part_);
  return QRect(table_.ToScreen(r), r.size());
}
QAccessible::Role TPartAccessible::role() const {
  switch (part_) {
    case TTablePart::Die1:
    case TTablePart::Die2:
      return QAccessible::Graphic;
    case TTablePart::Scoreboard:
      return QAccessible::Grouping;
    case TTablePart::Outcome:
    case TTablePart::Winner:
      return QAccessible::AlertMessage;
    // Screen readers speak a notification as it shows.
    case TTablePart::Look:
    case TTablePart::News:
      return QAccessible::Notification;
    default:
      return QAccessible::StaticText;
  }
}
QAccessible::State TPartAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  const TTableAccess* access = table_.Access();
  // Without access the part counts as hidden. Of the notifications only the slot told last is
  // visible.
  state.invisible =
      !access || (part_ == TTablePart::News ? !access->NewsShown(slot_) : !access->Shown(part_));
  return state;
}

// Show Dice: its press looks at the dice for a screen reader. The faces come
// as the look's notification, never as the button's description: Qt 6.4.2
// sends a description change with the object in place of the text, which
// makes Orca 43 drop the event, and a description kept in a reader's cache
// could tell them later to somebody else.
class TShowDiceAccessible final : public plat::TButtonAccessible {
 public:
  using TButtonAccessible::TButtonAccessible;

 protected:
  void Press() override {
    // The form has its own entry for a look, and the base class's Press isn't called here.
    if (TForm1* form = Form()) form->Button3Looked();
  }

 private:
  TForm1* Form() const { return qobject_cast<TForm1*>(widget()->window()); }
};

QAccessibleInterface* TableFactory(const QString& className, QObject* object) {
  // The widget check comes first because the static_casts below rely on it. A null result leaves
  // the object to the other factories.
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("QPushButton")) {
    auto* button = static_cast<QWidget*>(object);
    // Only the button named Button3 inside a TForm1 gets the special press; other push buttons are
    // left to the factories installed earlier.
    if (button->objectName() == QLatin1String("Button3") && qobject_cast<TForm1*>(button->window()))
      return new TShowDiceAccessible(button);
    return nullptr;
  }
  if (className != QLatin1String("plat::TClientArea")) return nullptr;
  auto* area = static_cast<QWidget*>(object);
  if (!qobject_cast<TForm1*>(area->parentWidget())) return nullptr;
  return new TTableAccessible(area);
}

// The event carries the interface itself, since the parts have no QObject to name.
void Send(QAccessibleInterface* iface, QAccessible::Event type) {
  QAccessibleEvent event(iface, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

TTableAccess::TTableAccess(const TForm1& form) : form_(form) {
  // A static initialiser runs once in the process, so a second form doesn't install the factories
  // again.
  static const bool installed = [] {
    // The platform's interfaces first, so that the table's come before them.
    plat::InstallAccessibleInput();
    QAccessible::installFactory(TableFactory);
    return true;
  }();
  (void)installed;
}

void TTableAccess::TableDrawn() {
  // The handlers that change the picture work alike: copy the old one, change picture_, then let
  // Announce compare the two. The copy must come before the first change.
  const TPicture before = picture_;
  picture_.TableDrawn = true;
  for (int i = 0; i < 2; ++i) {
    picture_.Show[i] = Table.Show[i];
    picture_.Face[i] = FaceToTell(i, kRoom);
    picture_.Die[i] = QRect(Table.DieX[i], Table.DieY[i], kDieSize, kDieSize);
  }
  picture_.CallRank = Table.CallRank;
  // Must run before the reveal is tested below, as it refreshes ShowDiceEnabled.
  UpdateLook();
  // A higher call is the call of whoever was to act when the table was last
  // drawn. Both dice face up over a call, with Show Dice off, are a reveal.
  if (Table.Running && picture_.CallRank > before.CallRank && picture_.CallRank <= kRankCount)
    AddNews(QCoreApplication::translate("TTableAccess", "%1 calls %2.")
                .arg(FromUtf8(Table.Name[actor_]),
                     Caption(form_.Button(ButtonOfRank(picture_.CallRank)))));
  const bool revealed =
      picture_.Show[0] == dsFace && picture_.Show[1] == dsFace && !picture_.ShowDiceEnabled;
  // Keeps a redraw of dice already face up from telling the doubt a second time.
  const bool wasRevealed = before.Show[0] == dsFace && before.Show[1] == dsFace &&
                           !before.ShowDiceEnabled && before.TableDrawn;
  // Kept as a member because TellNews also needs it, to leave out the turn while the dice are
  // shown.
  revealing_ = Table.Running && revealed && picture_.CallRank > 0;
  // The outcome tells the dice the room was shown.
  if (revealing_) {
    // Copied apart from Face, which the next drawing overwrites while the outcome's text must
    // still give these dice.
    picture_.Revealed[0] = picture_.Face[0];
    picture_.Revealed[1] = picture_.Face[1];
  }
  if (revealing_ && !wasRevealed)
    AddNews(QCoreApplication::translate("TTableAccess", "%1 doubts the call.")
                .arg(FromUtf8(Table.Name[Table.Current])));
  // Set only after the call has been told. If seat 0 calls and the turn has already passed to seat
  // 1, the sentence above still names seat 0, and only then does seat 1 become the actor.
  actor_ = Table.Current;
  Announce(before);
}

void TTableAccess::ScoreboardDrawn() {
  const TPicture before = picture_;
  for (int i = 0; i < kSeats; ++i) {
    picture_.Seated[i] = Table.Kind[i] != skNone;
    // Names are copied rather than looked up later, so that the old picture can still be put into
    // words and compared.
    picture_.Name[i] = Table.Name[i];
    picture_.Points[i] = Table.Points[i];
  }
  picture_.Current = Table.Current;
  UpdateLook();
  Announce(before);
  // The turn is told with the next notification.
  if (Table.Running && Table.Current != toldTurn_) AddNews({});
}

void TTableAccess::Repainted() {
  // Without a game the repaint draws neither dice nor call box.
  if (Table.Running) return;
  const TPicture before = picture_;
  // Back to an empty table: Announce then finds the dice and the call box no longer shown and
  // sends their hide events.
  picture_.TableDrawn = false;
  picture_.Show[0] = picture_.Show[1] = dsCleared;
  picture_.Face[0] = picture_.Face[1] = 0;
  picture_.CallRank = 0;
  UpdateLook();
  Announce(before);
}

void TTableAccess::ChallengeStarted(bool liar, int seat) {
  const TPicture before = picture_;
  picture_.OutcomeShown = true;
  picture_.Liar = liar;
  picture_.Loser = seat;
  // The copy lets the outcome go on naming this loser, whatever the seat is called later.
  picture_.LoserName = Table.Name[seat];
  // Named as the alert so that it is sent even if the same outcome was already showing.
  Announce(before, TTablePart::Outcome);
  AddNews(TextOf(picture_, TTablePart::Outcome));
  // The points follow the outcome, as they stand when it is told.
  pointsAt_ = static_cast<int>(news_.size());
}

void TTableAccess::ChallengeEnded() {
  const TPicture before = picture_;
  // Only the flag falls; the loser's name and the dice stay, so the part is hidden but its text is
  // unchanged.
  picture_.OutcomeShown = false;
  Announce(before);
}

void TTableAccess::WinnerShown() {
  const TPicture before = picture_;
  picture_.WinnerShown = true;
  // Takes the last live seat, which is the winner when just one is left. With none live, the
  // former WinnerSeat stands.
  for (int i = 0; i < kSeats; ++i)
    if (IsLive(i)) picture_.WinnerSeat = i;
  picture_.WinnerName = Table.Name[picture_.WinnerSeat];
  Announce(before, TTablePart::Winner);
  // Told before the box opens, not after it closes.
  AddNews(TextOf(picture_, TTablePart::Winner));
  // The call that AddNews queued still comes later, but finds these sentences already taken.
  TellNews();
  // TellNews leaves toldTurn_ alone during a reveal, so it is reset here; the next game's first
  // turn is then told even if the same seat opens.
  toldTurn_ = -1;
}

void TTableAccess::WinnerHidden() {
  const TPicture before = picture_;
  picture_.WinnerShown = false;
  Announce(before);
}

// Returns true only if both faces were told. Nothing is stored in Looked unless both dice lie
// hidden, Show Dice is enabled and the rule gives both faces.
bool TTableAccess::DiceLooked() {
  const TPicture before = picture_;
  UpdateLook();
  const bool thrown = Table.Show[0] == dsHidden && Table.Show[1] == dsHidden;
  if (!thrown || !form_.Button(kShowButton)->isEnabled()) return false;
  // The look at the table, as the rule keeps it: the seat's own throw only.
  LookAtOwnDice();
  // Asked after the look, because the seat's own sight shows its dice only once they have been
  // looked at.
  const int faces[2] = {FaceToTell(0, Table.Current), FaceToTell(1, Table.Current)};
  if (!faces[0] || !faces[1]) return false;
  picture_.Looked[0] = faces[0];
  picture_.Looked[1] = faces[1];
  picture_.LookedSeat = Table.Current;
  // Told again at every press, even when nothing changed.
  Announce(before, TTablePart::Look);
  return true;
}

void TTableAccess::UpdateLook() {
  picture_.ShowDiceEnabled = form_.Button(kShowButton)->isEnabled();
  // The qualifier is needed: the member hides the free function of the same name, and a plain call
  // would recurse without end.
  vorlik::UpdateLook();
  // A first face of 0 stands for no look, here as in ShownIn and TextOf.
  if (picture_.Looked[0] == 0) return;
  // A look lasts while that seat may still call, as the rule has it.
  if (!picture_.ShowDiceEnabled || !TableLookSight().Seen())
    picture_.Looked[0] = picture_.Looked[1] = 0;
}

QString TTableAccess::NewsText(int slot) const {
  return slot >= 0 && slot < kNewsKept ? newsKept_[slot] : QString();
}

bool TTableAccess::NewsShown(int slot) const {
  // newsTold_ counts every notification told, so the last slot used is one behind it. In a ring of
  // 4, after six tellings, slot 5 % 4 = 1 shows. Before the first telling none does.
  return newsTold_ > 0 && slot == (newsTold_ - 1) % kNewsKept;
}

QString TTableAccess::Name() const {
  return QCoreApplication::translate("TTableAccess", "Table");
}

QString TTableAccess::Description() const {
  return DescriptionOf(picture_);
}

QString TTableAccess::Text(TTablePart part) const {
  return TextOf(picture_, part);
}

bool TTableAccess::Shown(TTablePart part) const {
  return ShownIn(picture_, part);
}

// Rectangles are in client coordinates and taken from the picture, so they match what was last
// drawn.
QRect TTableAccess::Rect(TTablePart part) const {
  const TPicture& p = picture_;
  switch (part) {
    case TTablePart::Die1:
      return p.Die[0];
    case TTablePart::Die2:
      return p.Die[1];
    case TTablePart::Call:
      return QRect(QPoint(490, 265), QPoint(619, 319));
    case TTablePart::Turn:
      // With nobody in the current seat the turn reads "No game", which belongs to the whole
      // scoreboard.
      return p.Seated[p.Current] ? SeatColumn(p.Current, 360, 400) : Rect(TTablePart::Scoreboard);
    case TTablePart::Outcome:
      return SeatColumn(p.Loser, 400, 420);
    case TTablePart::Winner:
      return SeatColumn(p.WinnerSeat, 360, 420);
    case TTablePart::Scoreboard:
    case TTablePart::News:
      return QRect(QPoint(13, 349), QPoint(616, 425));
    default:
      return SeatColumn(SeatOf(part), 360, 400);
  }
}

// Takes the picture as a parameter, so that Announce can ask the same question of the old state
// and the new.
bool TTableAccess::ShownIn(const TPicture& p, TTablePart part) {
  switch (part) {
    case TTablePart::Die1:
      return p.TableDrawn && p.Show[0] != dsCleared;
    case TTablePart::Die2:
      return p.TableDrawn && p.Show[1] != dsCleared;
    case TTablePart::Call:
      // The call box counts as shown even when no call stands; its text says so.
      return p.TableDrawn;
    case TTablePart::Outcome:
      return p.OutcomeShown;
    case TTablePart::Winner:
      return p.WinnerShown;
    case TTablePart::Look:
      return p.Looked[0] != 0;
    case TTablePart::News:
      return !p.News.isEmpty();
    case TTablePart::Turn:
    case TTablePart::Scoreboard:
      return true;
    default:
      return p.Seated[SeatOf(part)];
  }
}

// Words are made from the picture passed in and not from Table, or the texts before and after a
// change would come out the same. Only the captions of calls are read from the form's buttons.
QString TTableAccess::TextOf(const TPicture& p, TTablePart part) const {
  switch (part) {
    case TTablePart::Turn:
      if (!p.Seated[p.Current]) return QCoreApplication::translate("TTableAccess", "No game");
      return QCoreApplication::translate("TTableAccess", "%1 to act")
          .arg(FromUtf8(p.Name[p.Current]));
    case TTablePart::Die1:
    case TTablePart::Die2: {
      const int i = part == TTablePart::Die1 ? 0 : 1;
      const QString number = QString::number(i + 1);
      if (!ShownIn(p, part))
        return QCoreApplication::translate("TTableAccess", "Die %1: not on the table").arg(number);
      // A face of 0 on a die that lies on the table means the room may not know it, so only its
      // position is told.
      if (p.Face[i] == 0)
        return QCoreApplication::translate("TTableAccess", "Die %1: face down").arg(number);
      return QCoreApplication::translate("TTableAccess", "Die %1: %2")
          .arg(number, QString::number(p.Face[i]));
    }
    case TTablePart::Call:
      // Ranks outside 1 to kRankCount have no button to take a caption from.
      if (p.CallRank < 1 || p.CallRank > kRankCount)
        return QCoreApplication::translate("TTableAccess", "No call stands");
      return QCoreApplication::translate("TTableAccess", "Standing call: %1")
          .arg(Caption(form_.Button(ButtonOfRank(p.CallRank))));
    case TTablePart::Scoreboard:
      return QCoreApplication::translate("TTableAccess", "Scoreboard");
    case TTablePart::Outcome:
      // Holds only until the first challenge. Afterwards the last outcome stays readable, even
      // while its part is hidden.
      if (p.LoserName.empty() && !p.OutcomeShown)
        return QCoreApplication::translate("TTableAccess", "No challenge yet");
      // All three values go into one arg call, which replaces them in a single pass; a name
      // containing %2 would otherwise be filled in as well.
      return (p.Liar ? QCoreApplication::translate(
                           "TTableAccess", "Liar! %1 loses a point. The dice were %2 and %3.")
                     : QCoreApplication::translate(
                           "TTableAccess", "Sorry! %1 loses a point. The dice were %2 and %3."))
          .arg(FromUtf8(p.LoserName), QString::number(p.Revealed[0]),
               QString::number(p.Revealed[1]));
    case TTablePart::Winner:
      if (p.WinnerName.empty() && !p.WinnerShown)
        return QCoreApplication::translate("TTableAccess", "No winner yet");
      return QCoreApplication::translate("TTableAccess", "%1 wins the game.")
          .arg(FromUtf8(p.WinnerName));
    case TTablePart::Look:
      if (p.Looked[0] == 0)
        return QCoreApplication::translate("TTableAccess", "Your dice are face down");
      return YourDice(p.Looked);
    case TTablePart::News:
      return p.News;
    default: {
      const int seat = SeatOf(part);
      if (!p.Seated[seat])
        return QCoreApplication::translate("TTableAccess", "Seat %1: empty")
            .arg(QString::number(seat + 1));
      const QString name = FromUtf8(p.Name[seat]);
      const QString points = QString::number(p.Points[seat]);
      // The turn is part of the seat's name, so when it passes on, two seats change their text and
      // both are announced.
      return seat == p.Current
                 ? QCoreApplication::translate("TTableAccess", "%1, points: %2, to act")
                       .arg(name, points)
                 : QCoreApplication::translate("TTableAccess", "%1, points: %2").arg(name, points);
    }
  }
}

// The turn comes first and undrawn parts are left out. With hidden dice and no call it reads: N to
// act; No call stands; Die 1: face down; Die 2: face down.
QString TTableAccess::DescriptionOf(const TPicture& p) const {
  QStringList lines{TextOf(p, TTablePart::Turn)};
  for (TTablePart part : {TTablePart::Call, TTablePart::Die1, TTablePart::Die2})
    if (ShownIn(p, part)) lines << TextOf(p, part);
  return lines.join(QStringLiteral("; "));
}

void TTableAccess::Announce(const TPicture& before, std::optional<TTablePart> alert) const {
  // Skips only the events: the callers have already updated picture_, so a screen reader started
  // later reads the current state.
  if (!QAccessible::isActive()) return;
  // The query may create the interface through TableFactory. The cast gives null if there is none
  // or it is of another kind.
  auto* table =
      dynamic_cast<TTableAccessible*>(QAccessible::queryAccessibleInterface(&form_.ClientArea()));
  if (!table) return;
  for (int i = 0; i < kTablePartCount; ++i) {
    const auto part = static_cast<TTablePart>(i);
    // Told by TellNews alone, which shows it anew for every event.
    if (part == TTablePart::News) continue;
    QAccessibleInterface* iface = table->Part(part);
    // Texts are compared, not fields, so a change that doesn't alter the words sends nothing. The
    // name goes out before the show event, so that a reader speaks the new text.
    if (TextOf(before, part) != TextOf(picture_, part)) Send(iface, QAccessible::NameChanged);
    const bool was = ShownIn(before, part);
    const bool is = ShownIn(picture_, part);
    // An empty alert equals no part. The alerted part is shown again whether or not its visibility
    // changed, which is what lets a repeated look be spoken at each press.
    if (part == alert) {
      Send(iface, QAccessible::ObjectShow);
      Send(iface, QAccessible::Alert);
    } else if (was != is) {
      Send(iface, is ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }
  }
  if (DescriptionOf(before) != DescriptionOf(picture_))
    Send(table, QAccessible::DescriptionChanged);
}

void TTableAccess::AddNews(const QString& sentence) {
  // An empty sentence adds no text but still queues TellNews, which then decides whether a new
  // turn has to be told.
  if (!sentence.isEmpty()) news_ << sentence;
  if (newsPosted_) return;
  // One queued call serves all sentences added until it runs. It is tied to poster_, so it is
  // dropped if that object is destroyed first.
  newsPosted_ = true;
  // Posted, so that what one handler draws is told once, in one utterance,
  // as soon as it returns to an event loop or waits.
  QMetaObject::invokeMethod(
      &poster_, [this] { TellNews(); }, Qt::QueuedConnection);
}

void TTableAccess::TellNews() {
  // Cleared at the start, so that a sentence added from now on queues a call of its own.
  newsPosted_ = false;
  // Takes the waiting sentences and leaves news_ empty, so none is told twice.
  QStringList sentences = std::exchange(news_, {});
  if (pointsAt_ >= 0) {
    QStringList points;
    for (int i = 0; i < kSeats; ++i)
      if (Table.Kind[i] != skNone)
        points << QStringLiteral("%1 %2").arg(FromUtf8(Table.Name[i]),
                                              QString::number(Table.Points[i]));
    // The points go to the place kept by ChallengeStarted, not to the end. With doubt, outcome and
    // a later call waiting, they come third and the call fourth.
    sentences.insert(std::min<qsizetype>(pointsAt_, sentences.size()),
                     QCoreApplication::translate("TTableAccess", "Points: %1.")
                         .arg(points.join(QStringLiteral(", "))));
    pointsAt_ = -1;
  }
  // Nobody is to act while the dice are shown, nor once the winner's box
  // has ended the game.
  const bool toAct =
      Table.Running && !revealing_ && !picture_.WinnerShown && Table.Kind[Table.Current] != skNone;
  // The turn is repeated after any other sentence, but told alone only when it has changed. With
  // nothing waiting and the same seat to act, the list stays empty and nothing is sent.
  if (toAct && (Table.Current != toldTurn_ || !sentences.isEmpty()))
    sentences << QCoreApplication::translate("TTableAccess", "%1 to act")
                         .arg(FromUtf8(Table.Name[Table.Current])) +
                     u'.';
  // During a reveal the last seat told is kept. With nobody to act otherwise, -1, which equals no
  // seat, makes the next turn count as new.
  if (toAct)
    toldTurn_ = Table.Current;
  else if (!revealing_)
    toldTurn_ = -1;
  if (sentences.isEmpty()) return;
  picture_.News = sentences.join(u' ');
  // Successive notifications take successive slots and wrap round: a ring of 4 gives 0, 1, 2, 3,
  // 0. So each one has another interface than the one before it, even if the words are the same.
  const int slot = newsTold_++ % kNewsKept;
  // Stored before the events go out, since a reader answering them asks NewsText for this slot.
  newsKept_[slot] = picture_.News;
  if (!QAccessible::isActive()) return;
  auto* table =
      dynamic_cast<TTableAccessible*>(QAccessible::queryAccessibleInterface(&form_.ClientArea()));
  if (!table) return;
  QAccessibleInterface* news = table->News(slot);
  // Here too the name goes first, so that the sentence is in place when the notification shows.
  Send(news, QAccessible::NameChanged);
  Send(news, QAccessible::ObjectShow);
}

}  // namespace vorlik
