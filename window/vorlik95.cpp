// SPDX-License-Identifier: MIT
#include "window/vorlik95.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

#include "core/calls.h"
#include "core/challenge.h"
#include "core/round.h"
#include "core/sight.h"
#include "core/strong.h"
#include "core/table.h"
#include "platform/accessible_input.h"
#include "platform/colors.h"
#include "platform/language.h"
#include "platform/msgbox.h"
#include "setup/lifecycle.h"
#include "setup/newgame.h"
#include "setup/settings.h"
#include "window/phone_module.h"
#include "ui_vorlik95.h"

namespace vorlik {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()) {
  ui_->setupUi(this);
  QFont font = plat::MakeQFont(plat::TFont{"MS Sans Serif", 8, plat::clWindowText});
  // The captions and menu titles need no kerning or ligatures, and with Qt
  // 6.4 (measured on Debian 12's 6.4.2) shaping them was a good part of the
  // first paint and its memory. Scripts that cannot be read unshaped are
  // still shaped, so the choice is right on any release.
  font.setStyleStrategy(QFont::PreferNoShaping);
  setFont(font);
  ClientArea().SetBackground(plat::clGreen);
  ClientArea().OnPaint = [this] { FormPaint(); };
  // The client area of the designed 640 x 480 outer size.
  resize(632, 435 + menuBar()->sizeHint().height());
  move(111, 58);

  QPushButton* const all[kButtonCount] = {
      ui_->Button1,  ui_->Button2,  ui_->Button3,  ui_->Button4,  ui_->Button5,  ui_->Button6,
      ui_->Button7,  ui_->Button8,  ui_->Button9,  ui_->Button10, ui_->Button11, ui_->Button12,
      ui_->Button13, ui_->Button14, ui_->Button15, ui_->Button16, ui_->Button17, ui_->Button18,
      ui_->Button19, ui_->Button20, ui_->Button21, ui_->Button22, ui_->Button23, ui_->Button24};
  std::copy(std::begin(all), std::end(all), buttons_.begin());

  timer1_.SetInterval(100);
  timer1_.SetEnabled(false);
  timer1_.OnTimer = [this] { Timer1Timer(); };
  ConnectEvents();
  // The button Qt adds to the menu bar for menus that no longer fit it.
  if (auto* more = menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"))) {
    //: What a screen reader names the button for menus that do not fit the bar.
    const QString name = QCoreApplication::translate("TForm1", "More menus");
    more->setAccessibleName(name);
    if (more->menu()) more->menu()->setAccessibleName(name);
  }
  // F10 opens the first menu, as on the desktops.
  connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
          [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });
  // The keyboard starts on the table, a Tab stop of its own, so a Tab moves
  // on from there and a screen reader reads the table first.
  ClientArea().setFocusPolicy(Qt::TabFocus);
  ClientArea().setFocus(Qt::OtherFocusReason);
  SetWindowOps(this);
  FormCreate();
}

TForm1::~TForm1() {
  // The pages are told, and the table is the window's alone, before it goes.
  phones_.reset();
  SetWindowOps(nullptr);
}

void TForm1::SetDialogs(TNewGameDialog* newGame, TInfoDialog* info) {
  newGame_ = newGame;
  info_ = info;
}

plat::TClientArea& TForm1::ClientArea() const {
  return *ui_->ClientArea;
}
plat::TCanvas& TForm1::Canvas() const {
  return ui_->ClientArea->Canvas();
}
QAction* TForm1::ShowComputerItem() const {
  return ui_->ShowComputer1;
}
QAction* TForm1::StrongComputerItem() const {
  return ui_->StrongComputer1;
}
QAction* TForm1::PlayOnPhonesItem() const {
  return ui_->PlayOnPhones1;
}

void TForm1::ConnectEvents() {
  // The table's buttons do nothing for a seat that a phone plays.
  connect(ui_->Button1, &QPushButton::clicked, this, [this] {
    if (TableActsForCurrentSeat()) PressTableButton(kThrowButton);
  });
  connect(ui_->Button2, &QPushButton::clicked, this, [this] {
    if (TableActsForCurrentSeat()) PressTableButton(kLiarButton);
  });
  // "Show Dice" answers mouse presses and releases only, never the keyboard;
  // the others are pressed by Return and Enter too.
  for (QPushButton* button : buttons_) button->installEventFilter(this);
  for (int rank = 1; rank <= kRankCount; ++rank)
    connect(Button(ButtonOfRank(rank)), &QPushButton::clicked, this, [this, rank] {
      if (TableActsForCurrentSeat()) PressTableButton(ButtonOfRank(rank));
    });
  connect(ui_->New1, &QAction::triggered, this, [this] { New1Click(); });
  connect(ui_->End1, &QAction::triggered, this, [this] { End1Click(); });
  connect(ui_->ShowComputer1, &QAction::triggered, this, [this] { ShowComputer1Click(); });
  connect(ui_->StrongComputer1, &QAction::triggered, this, [this] { StrongComputer1Click(); });
  connect(ui_->PlayOnPhones1, &QAction::triggered, this, [this] { PlayOnPhones1Click(); });
  connect(ui_->Contents1, &QAction::triggered, this, [this] { Contents1Click(); });
  connect(ui_->About1, &QAction::triggered, this, [this] { About1Click(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->Button3) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (ui_->Button3->isEnabled() && TableActsForCurrentSeat()) Button3MouseDown();
        return false;
      case QEvent::MouseButtonRelease:
        if (ui_->Button3->isEnabled() && TableActsForCurrentSeat()) Button3MouseUp();
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Keys that would press the button never turn the dice for the room;
        // Tab and others pass. While a screen reader runs, a press tells the
        // person to act their own dice through it alone.
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
            key == Qt::Key_Select) {
          if (event->type() == QEvent::KeyPress && QAccessible::isActive() &&
              ui_->Button3->isEnabled())
            Button3Looked();
          return true;
        }
      }
        return false;
      default:
        break;
    }
  } else if (event->type() == QEvent::KeyPress) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
        std::find(buttons_.begin(), buttons_.end(), button) != buttons_.end()) {
      // The platform's input rule has already dropped a held key's repeats.
      button->click();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::FocusTable(bool first) {
  if (!Table.Running || Table.Kind[Table.Current] != skHuman) {
    // Nobody to act (the game is over): the keyboard rests on the table.
    if (!focusWidget()) ClientArea().setFocus(Qt::OtherFocusReason);
    return;
  }
  QWidget* const focus = focusWidget();
  if (!first && focus && focus->isEnabled() &&
      std::find(buttons_.begin(), buttons_.end(), focus) != buttons_.end())
    return;
  for (QPushButton* button : buttons_)
    if (button->isEnabled()) {
      button->setFocus(Qt::OtherFocusReason);
      return;
    }
}

void TForm1::FormCreate() {
  for (int i = 0; i < 2; ++i) {
    Table.DieX[i] = kDieStartX[i];
    Table.DieY[i] = kDieStartY[i];
  }
  Table.Show[0] = Table.Show[1] = dsCleared;
  Table.Delay = ReadDelaySetting();
  ui_->ShowComputer1->setChecked(Table.Delay == kShowComputerPause);
  SetStrongComputer(ReadStrongComputerSetting());
  ui_->StrongComputer1->setChecked(StrongComputer());
  phoneSettings_ = {QString::fromStdString(ReadPhoneHostSetting()), ReadPhonePortSetting()};
  SetPhonesOn(ReadPhonesSetting());
  ui_->PlayOnPhones1->setChecked(PlayOnPhones());
  for (TSeatKind& kind : Table.Kind) kind = skNone;
  SeedRandom();
}

void TForm1::Button3Looked() {
  // A look by the screen reader ends the throwing, as a look with the mouse
  // does; the dice stay face down for the room.
  if (TableActsForCurrentSeat() && access_.DiceLooked())
    vorlik::SetButtonEnabled(kThrowButton, false);
}

void TForm1::ShowComputer1Click() {
  if (Table.Delay == kShowComputerPause) {
    Table.Delay = 0;
    ui_->ShowComputer1->setChecked(false);
  } else {
    Table.Delay = kShowComputerPause;
    ui_->ShowComputer1->setChecked(true);
  }
}

// The core reads the switch at the start of each computer turn, so a change
// during a game applies from the next one.
void TForm1::StrongComputer1Click() {
  SetStrongComputer(!StrongComputer());
  ui_->StrongComputer1->setChecked(StrongComputer());
}

// On, every Human seat of the game set up gets a link; off, the server goes.
void TForm1::PlayOnPhones1Click() {
  SetPhonesOn(!PlayOnPhones());
  ui_->PlayOnPhones1->setChecked(PlayOnPhones());
  WarnIfPhonesCannotJoin();
}

// Without its module the option is still kept, as the player set it; each
// game set up with it on says why the phones cannot join.
void TForm1::SetPhonesOn(bool on) {
  SetPlayOnPhones(on);
  if (on && !phones_) {
    if (const TOpenPhoneDoor open = PhoneDoorOpener(&phonesMissing_))
      phones_.reset(open(*this, *this, this, phoneSettings_));
  }
  if (phones_) phones_->SetOn(on);
}

void TForm1::WarnIfPhonesCannotJoin() {
  const QString error = phones_ ? phones_->Error() : PlayOnPhones() ? phonesMissing_ : QString();
  if (!error.isEmpty())
    plat::WarningBox(this, QCoreApplication::translate("TForm1", "The phones cannot join: %1")
                               .arg(error)
                               .toStdString());
}

void TForm1::End1Click() {
  close();
}

void TForm1::New1Click() {
  if (!newGame_) return;
  if (phones_) phones_->SetUpStarting();
  NewGameCommand(this, *newGame_);
  if (newGame_->Confirmed) {
    if (phones_) phones_->GameSetUp();
    WarnIfPhonesCannotJoin();
  } else if (phones_) {
    phones_->SetUpCancelled();
  }
  // A new game starts on the table's first enabled button; after Cancel the
  // keyboard stays where it was, on the table.
  FocusTable(newGame_->Confirmed);
}

void TForm1::Contents1Click() {
  HelpContentsCommand(this);
}

void TForm1::About1Click() {
  if (info_) AboutCommand(*info_);
}

bool TForm1::FormCloseQuery() {
  return CloseQuery(this);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery())
    event->accept();
  else
    event->ignore();
}

void TForm1::SetButtonEnabled(int button, bool enabled) {
  // The button's own state is the only copy: Qt skips a change to what it
  // already is, whoever set it last.
  if (button < 1 || button > kButtonCount) return;
  QPushButton* target = buttons_[button - 1];
  // Qt would pass the keyboard of a disabled button to the next one, which
  // the core may disable next: the focus would walk the row and flood a
  // screen reader. As on the desktop, a disabled control lets the focus go;
  // it comes back when a person is to act.
  if (!enabled && target->hasFocus()) target->clearFocus();
  plat::SetEnabledTold(target, enabled);
}

void TForm1::FillGreen(int left, int top, int right, int bottom) {
  Canvas().Brush.Color = plat::clGreen;
  Canvas().FillRect({left, top, right, bottom});
}

void TForm1::InvalidateWindow() {
  ClientArea().Invalidate();
}

void TForm1::ShowWarning(const std::string& text) {
  plat::WarningBox(this, text);
}

void TForm1::ShowWinner(const std::string& name) {
  // Screen readers hear the winner while the box is up.
  access_.WinnerShown();
  ShowWarning(plat::FillIn(QCoreApplication::translate("TForm1", kWinnerPattern), name));
  access_.WinnerHidden();
}

QWidget* TForm1::TableButton(int number) const {
  return number >= 1 && number <= kButtonCount ? Button(number) : nullptr;
}

void TForm1::PressTableButton(int number) {
  if (number == kThrowButton) {
    Button1Click();
    return;
  }
  if (number == kLiarButton)
    Button2Click();
  else if (number >= ButtonOfRank(1) && number <= ButtonOfRank(kRankCount))
    CallButtonClick(number - ButtonOfRank(1) + 1);
  else
    return;
  // A call or a challenge passes the turn: when it comes back to a person,
  // the keyboard is on the table again.
  FocusTable(true);
}

}  // namespace vorlik
