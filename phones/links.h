// SPDX-License-Identifier: MIT
#pragma once
// The window of links: for each Human seat its name, a QR code, the link as
// text and whether a phone has joined; and the link that watches the table.
// Not modal: the game goes on beside it.

#include <QDialog>
#include <array>

#include "core/table.h"

class QLabel;
class QLineEdit;

namespace vorlik {

class TPhoneServer;

class TPhoneLinks : public QDialog {
  Q_OBJECT

 public:
  explicit TPhoneLinks(QWidget* parent = nullptr);

  // Shows the links of server's game, or none.
  void ShowLinks(const TPhoneServer* server);
  // Whether a phone has joined each seat, as the server has it now.
  void UpdateJoined();

  // Test seams.
  QLineEdit* LinkText(int seat) const { return rows_[static_cast<std::size_t>(seat)].Link; }
  QLabel* Status(int seat) const { return rows_[static_cast<std::size_t>(seat)].Status; }
  QLineEdit* WatchText() const { return watch_.Link; }

 private:
  struct TRow {
    QWidget* Box = nullptr;
    QLabel* Name = nullptr;
    QLabel* Code = nullptr;
    QLineEdit* Link = nullptr;
    QLabel* Status = nullptr;
  };
  TRow MakeRow(QWidget* parent);
  void Fill(TRow& row, const QString& name, const QUrl& link);

  const TPhoneServer* server_ = nullptr;
  std::array<TRow, kSeats> rows_{};
  TRow watch_;
  QLabel* note_ = nullptr;
};

}  // namespace vorlik
