// SPDX-License-Identifier: MIT
#pragma once
// The main window: the table, its 24 buttons, the menu and the blink timer.

#include <QMainWindow>
#include <array>
#include <memory>

#include "core/window_ops.h"
#include "phones/door.h"
#include "phones/table.h"
#include "platform/canvas.h"
#include "platform/timer.h"
#include "window/accessible.h"

class QPushButton;

namespace Ui {
class TForm1;
}

namespace vorlik {

class TNewGameDialog;
class TInfoDialog;
class TPhoneDoor;

// The blinking outcome of a challenge.
struct TBlinkState {
  bool BlinkLiar = false;
  int BlinkSeat = 0;
  int BlinkTicks = 0;
  bool BlinkOn = true;
};

// Its texts are translated in the context "TForm1", that of its layout, in
// place of tr()'s "vorlik::TForm1": one context for the whole window.
class TForm1 : public QMainWindow, public TWindowOps, public TPhoneTable {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The dialogs start-up creates after the main window; not owned.
  void SetDialogs(TNewGameDialog* newGame, TInfoDialog* info);

  void FormCreate();
  // Show Dice pressed through the accessibility bus: a look at the dice for
  // a screen reader only, which ends the seat's throwing as a look does.
  void Button3Looked();
  void FormPaint();
  void Timer1Timer();
  void ShowComputer1Click();
  void StrongComputer1Click();
  void PlayOnPhones1Click();
  void End1Click();
  void New1Click();
  void Contents1Click();
  void About1Click();
  bool FormCloseQuery();

  // TWindowOps
  void SetButtonEnabled(int button, bool enabled) override;
  void DrawTable() override;
  void DrawScoreboard() override;
  void FillGreen(int left, int top, int right, int bottom) override;
  void InvalidateWindow() override;
  void StartChallengeMessage(bool liar, int seat) override;
  void ShowWarning(const std::string& text) override;
  void ShowWinner(const std::string& name) override;

  // TPhoneTable
  QWidget* TableButton(int number) const override;
  void PressTableButton(int number) override;

  plat::TClientArea& ClientArea() const;
  plat::TCanvas& Canvas() const;
  QPushButton* Button(int number) const { return buttons_[number - 1]; }
  QAction* ShowComputerItem() const;
  QAction* StrongComputerItem() const;
  QAction* PlayOnPhonesItem() const;
  // The phone door, once the option has been on; null before.
  TPhoneDoor* PhoneDoor() const { return phones_.get(); }
  const TTableAccess& TableAccess() const { return access_; }

  // Test seams: for tests and benchmarks only; the program never calls these.
  plat::TTimer& Timer1() { return timer1_; }
  const TBlinkState& Blink() const { return blink_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void DrawBitmap(int x, int y, int id);
  void ConnectEvents();
  // The option, through the door, which opens the first time it is on.
  void SetPhonesOn(bool on);
  // The reason the door could not open, or its server listen, in a warning box.
  void WarnIfPhonesCannotJoin();
  // When a person is to act: the keyboard on the first enabled button, or,
  // unless first, left where it is if that is an enabled button already.
  // With nobody to act it rests on the table, if it is nowhere.
  void FocusTable(bool first);

  std::unique_ptr<Ui::TForm1> ui_;
  std::array<QPushButton*, kButtonCount> buttons_{};
  plat::TTimer timer1_;
  TBlinkState blink_;
  TTableAccess access_{*this};
  std::unique_ptr<TPhoneDoor> phones_;
  TPhoneSettings phoneSettings_;
  QString phonesMissing_;  // why the door could not open
  TNewGameDialog* newGame_ = nullptr;
  TInfoDialog* info_ = nullptr;
};

}  // namespace vorlik
