// SPDX-License-Identifier: MIT
#pragma once
// The About box.

#include <QDialog>
#include <memory>

namespace Ui {
// A non-modal dialog whose widgets live in a separately generated Ui class, forward-declared here
// so that includers need not see it.
class TInfoDialog;
}

namespace vorlik {

class TInfoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TInfoDialog(QWidget* parent = nullptr);
  ~TInfoDialog() override;

  void FormCreate();
  void OKBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TInfoDialog> ui_;
};

}  // namespace vorlik
