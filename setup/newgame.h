// SPDX-License-Identifier: MIT
#pragma once
// The new game setup dialog: a name and a seat kind for each of four seats.

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <memory>

namespace Ui {
class TNewGameDialog;
}

namespace vorlik {

class TNewGameDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TNewGameDialog(QWidget* parent = nullptr);
  ~TNewGameDialog() override;

  // Whether the last setup was confirmed: true after OK, false after Cancel
  // or any other way of closing, and false before the first.
  bool Confirmed = false;

  void FormCreate();
  void OKBtnClick();
  void CancelBtnClick();
  // Shows the dialog modally; returns once it is closed.
  void ShowModal();

  QLineEdit* Edit(int seat);
  // column 0 Human, 1 CPU, 2 None.
  QRadioButton* Radio(int seat, int column);
  // Makes the controls and sets their start state, once.
  void EnsureControls();

 protected:
  void reject() override;
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TNewGameDialog> ui_;
  std::array<QLineEdit*, 4> edits_{};
  std::array<QRadioButton*, 12> radios_{};
};

}  // namespace vorlik
