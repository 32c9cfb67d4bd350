// SPDX-License-Identifier: MIT
#include "setup/newgame.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "platform/canvas.h"
#include "platform/dialog.h"
#include "setup/centre.h"
#include "ui_newgame.h"

namespace vorlik {

namespace {

// A row of radio buttons is one control for the keyboard: Tab enters it on
// its checked button, and the arrow keys move the check along the row, round
// from one end to the other. Qt alone keeps the last focused button as the
// row's Tab stop and moves the focus without the check from an unchecked one.
class TRadioRowKeys : public QObject {
 public:
  TRadioRowKeys(std::vector<QRadioButton*> row, QObject* parent)
      : QObject(parent), row_(std::move(row)) {
    for (QRadioButton* button : row_) {
      button->installEventFilter(this);
      connect(button, &QRadioButton::toggled, this, [this] { SetTabStop(); });
    }
    SetTabStop();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A focused button takes the Tab stop from Qt; leaving it gives the stop
    // back to the checked one.
    if (event->type() == QEvent::FocusOut) SetTabStop();
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    int step = 0;
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Up) step = -1;
    if (key->key() == Qt::Key_Right || key->key() == Qt::Key_Down) step = 1;
    if (step == 0) return false;
    Move(static_cast<QRadioButton*>(watched), step);
    return true;
  }

 private:
  void Move(QRadioButton* from, int step) {
    const int count = static_cast<int>(row_.size());
    int at = static_cast<int>(std::find(row_.begin(), row_.end(), from) - row_.begin());
    for (int tries = 1; tries < count; ++tries) {
      at = (at + step + count) % count;
      QRadioButton* to = row_[at];
      if (!to->isEnabled()) continue;
      to->setChecked(true);
      to->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      return;
    }
  }

  void SetTabStop() {
    QRadioButton* stop = row_.front();
    for (QRadioButton* button : row_)
      if (button->isChecked()) stop = button;
    for (QRadioButton* button : row_) {
      const Qt::FocusPolicy policy = button->focusPolicy();
      button->setFocusPolicy(button == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                            : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
  }

  std::vector<QRadioButton*> row_;
};

}  // namespace

TNewGameDialog::TNewGameDialog(QWidget* parent)
    : QDialog(parent, plat::kDialogFlags), ui_(std::make_unique<Ui::TNewGameDialog>()) {
  setWindowTitle(QCoreApplication::translate("TNewGameDialog", "New Game Setup"));
  setFont(plat::MakeQFont(plat::TFont{}));
  setFixedSize(355, 235);
  plat::RefuseMinimiseWhileModal(this);
}

// The controls are made when first needed, which keeps them off the start-up
// path; nothing can see the dialog before then.
void TNewGameDialog::EnsureControls() {
  if (edits_[0]) return;
  ui_->setupUi(this);
  edits_ = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4};
  radios_ = {ui_->RadioButton1, ui_->RadioButton2,  ui_->RadioButton3,  ui_->RadioButton4,
             ui_->RadioButton5, ui_->RadioButton6,  ui_->RadioButton7,  ui_->RadioButton8,
             ui_->RadioButton9, ui_->RadioButton10, ui_->RadioButton11, ui_->RadioButton12};
  connect(ui_->OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(ui_->CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
  FormCreate();
  for (int seat = 0; seat < 4; ++seat)
    new TRadioRowKeys({Radio(seat, 0), Radio(seat, 1), Radio(seat, 2)}, this);
}

TNewGameDialog::~TNewGameDialog() = default;

void TNewGameDialog::FormCreate() {
  ui_->RadioButton1->setChecked(true);
  ui_->RadioButton5->setChecked(true);
  ui_->RadioButton9->setChecked(true);
  ui_->RadioButton12->setChecked(true);
}

void TNewGameDialog::OKBtnClick() {
  Confirmed = true;
  done(QDialog::Accepted);
}

void TNewGameDialog::CancelBtnClick() {
  Confirmed = false;
  done(QDialog::Rejected);
}

// Esc and the window manager's close land here: both count as Cancel.
void TNewGameDialog::reject() {
  CancelBtnClick();
}

void TNewGameDialog::ShowModal() {
  EnsureControls();
  exec();
}

QLineEdit* TNewGameDialog::Edit(int seat) {
  EnsureControls();
  return edits_[seat];
}

QRadioButton* TNewGameDialog::Radio(int seat, int column) {
  EnsureControls();
  return radios_[seat * 3 + column];
}

void TNewGameDialog::showEvent(QShowEvent* event) {
  EnsureControls();
  QDialog::showEvent(event);
  CentreOnScreen(*this);
  ui_->Edit1->setFocus();
}

}  // namespace vorlik
