// SPDX-License-Identifier: MIT
#include "phones/links.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "phones/qr.h"
#include "phones/server.h"

namespace vorlik {

namespace {

// Builds the dialog's rows once, hidden, and fills them again for each server it is given.
// ShowLinks keeps the server pointer and sets names, links and codes; UpdateJoined reads that same
// pointer later for the status lines alone. The pointer is not owned, so ShowLinks(nullptr) has to
// come before the server it was last given is deleted. Texts are looked up in the "TPhoneLinks"
// context, the one each QT_TRANSLATE_NOOP mark names.
QString Tr(const char* text) {
  return QCoreApplication::translate("TPhoneLinks", text);
}

}  // namespace

TPhoneLinks::TPhoneLinks(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("TPhoneLinks", "Play on Phones")));
  setAccessibleName(windowTitle());
  setModal(false);
  auto* outer = new QVBoxLayout(this);
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  note_->setText(Tr(QT_TRANSLATE_NOOP(
      "TPhoneLinks",
      "Each player opens their own link on a phone on this network, or scans its code. "
      "A link is as private as the dice it shows: give it to its player only.")));
  note_->setAccessibleName(note_->text());
  outer->addWidget(note_);
  auto* area = new QScrollArea(this);
  area->setWidgetResizable(true);
  area->setAccessibleName(Tr(QT_TRANSLATE_NOOP("TPhoneLinks", "Links")));
  auto* inner = new QWidget(area);
  auto* grid = new QGridLayout(inner);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    rows_[i] = MakeRow(inner);
    grid->addWidget(rows_[i].Box, static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
  watch_ = MakeRow(inner);
  grid->addWidget(watch_.Box, 2, 0, 1, 2);
  area->setWidget(inner);
  outer->addWidget(area);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so the box emits rejected. Hiding keeps the dialog and its rows,
  // ready for the next ShowLinks.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  outer->addWidget(buttons);
  resize(640, 700);
}

// The returned row holds plain pointers; the widgets belong to Box, and Box to parent. Hiding Box
// therefore hides the whole row.
TPhoneLinks::TRow TPhoneLinks::MakeRow(QWidget* parent) {
  TRow row;
  row.Box = new QWidget(parent);
  auto* layout = new QVBoxLayout(row.Box);
  row.Name = new QLabel(row.Box);
  QFont bold = row.Name->font();
  bold.setBold(true);
  row.Name->setFont(bold);
  row.Code = new QLabel(row.Box);
  row.Code->setAlignment(Qt::AlignCenter);
  row.Link = new QLineEdit(row.Box);
  row.Link->setReadOnly(true);
  row.Status = new QLabel(row.Box);
  row.Name->setBuddy(row.Link);
  for (QWidget* w : {static_cast<QWidget*>(row.Name), static_cast<QWidget*>(row.Code),
                     static_cast<QWidget*>(row.Link), static_cast<QWidget*>(row.Status)})
    layout->addWidget(w);
  // Stays hidden until Fill gets a link for it, so a seat without one never shows an empty row.
  row.Box->hide();
  return row;
}

// The link alone decides whether the row shows. An empty one hides it and returns before the texts
// and the code are touched, so they keep their last values.
void TPhoneLinks::Fill(TRow& row, const QString& name, const QUrl& link) {
  row.Box->setVisible(!link.isEmpty());
  if (link.isEmpty()) return;
  const QString text = link.toString();
  row.Name->setText(name);
  row.Name->setAccessibleName(name);
  row.Code->setPixmap(QPixmap::fromImage(QrCode(text.toUtf8(), 4)));
  //: %1 is a player's name, or the watch link's title.
  row.Code->setAccessibleName(
      Tr(QT_TRANSLATE_NOOP("TPhoneLinks", "QR code of the link for %1")).arg(name));
  row.Code->setAccessibleDescription(text);
  row.Link->setText(text);
  row.Link->setAccessibleName(Tr(QT_TRANSLATE_NOOP("TPhoneLinks", "Link for %1")).arg(name));
}

void TPhoneLinks::ShowLinks(const TPhoneServer* server) {
  // Set before UpdateJoined runs below, which reads it. With no server every row gets an empty
  // link, and so all of them are hidden.
  server_ = server;
  for (int seat = 0; seat < kSeats; ++seat)
    Fill(rows_[static_cast<std::size_t>(seat)], QString::fromUtf8(Table.Name[seat]),
         server ? server->SeatLink(seat) : QUrl());
  Fill(watch_, Tr(QT_TRANSLATE_NOOP("TPhoneLinks", "Watching the table")),
       server ? server->WatchLink() : QUrl());
  watch_.Status->setText(Tr(QT_TRANSLATE_NOOP(
      "TPhoneLinks", "For a friend who is not in the room: the table as the room sees it.")));
  watch_.Status->setAccessibleName(watch_.Status->text());
  UpdateJoined();
}

// Changes only the status labels, so a phone joining does not redraw the codes. Without a server
// each seat reads as not joined.
void TPhoneLinks::UpdateJoined() {
  for (int seat = 0; seat < kSeats; ++seat) {
    QLabel* status = rows_[static_cast<std::size_t>(seat)].Status;
    status->setText(server_ && server_->Joined(seat)
                        ? Tr(QT_TRANSLATE_NOOP("TPhoneLinks", "A phone has joined."))
                        : Tr(QT_TRANSLATE_NOOP("TPhoneLinks", "No phone has joined yet.")));
    // The accessible name is a copy, not bound to the text, so it has to be set again after each
    // change.
    status->setAccessibleName(status->text());
  }
}

}  // namespace vorlik
