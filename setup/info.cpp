// SPDX-License-Identifier: MIT
#include "setup/info.h"

#include "platform/canvas.h"
#include "setup/centre.h"
#include "ui_info.h"

namespace vorlik {

TInfoDialog::TInfoDialog(QWidget* parent)
    // A title and a close button only: with a close button X11 window
    // managers are told the buttons too, and so offer no minimise or maximise.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      ui_(std::make_unique<Ui::TInfoDialog>()) {
  ui_->setupUi(this);
  setFont(plat::MakeQFont(plat::TFont{}));
  setFixedSize(313, 214);
  setModal(false);
  connect(ui_->OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  FormCreate();
}

TInfoDialog::~TInfoDialog() = default;

void TInfoDialog::FormCreate() {
  hide();
}

void TInfoDialog::OKBtnClick() {
  hide();
}

void TInfoDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
}

}  // namespace vorlik
