// SPDX-License-Identifier: MIT
#include "setup/newgame.h"

#include <QCoreApplication>

#include "platform/canvas.h"
#include "platform/dialog.h"
#include "setup/centre.h"
#include "ui_newgame.h"

namespace vorlik {

TNewGameDialog::TNewGameDialog(QWidget* parent)
    // A title and a close button only: with a close button X11 window
    // managers are told the buttons too, and so offer no minimise or maximise.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::TNewGameDialog>()) {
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
}

TNewGameDialog::~TNewGameDialog() = default;

void TNewGameDialog::FormCreate() {
  ui_->RadioButton1->setChecked(true);
  ui_->RadioButton5->setChecked(true);
  ui_->RadioButton9->setChecked(true);
  ui_->RadioButton12->setChecked(true);
}

void TNewGameDialog::OKBtnClick() {
  Accepted = 1;
  done(QDialog::Accepted);
}

void TNewGameDialog::CancelBtnClick() {
  Accepted = 0;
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
