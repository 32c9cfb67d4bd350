// SPDX-License-Identifier: MIT
#include "setup/info.h"

#include "platform/canvas.h"
#include "platform/dialog.h"
#include "setup/centre.h"
#include "ui_info.h"

namespace vorlik {

// Builds the box once and hides it on OK instead of destroying it, so one object serves every
// showing, centred anew each time.
TInfoDialog::TInfoDialog(QWidget* parent)
    : QDialog(parent, plat::kDialogFlags), ui_(std::make_unique<Ui::TInfoDialog>()) {
  ui_->setupUi(this);
  setFont(plat::MakeQFont(plat::TFont{}));
  setFixedSize(313, 214);
  setModal(false);
  connect(ui_->OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  FormCreate();
}

// Defined here because unique_ptr can delete the Ui type only where ui_info.h has completed it.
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
