// SPDX-License-Identifier: MIT
#include "setup/lifecycle.h"

#include <QCoreApplication>

#include "core/round.h"
#include "core/strong.h"
#include "core/table.h"
#include "core/window_ops.h"
#include "platform/help.h"
#include "platform/msgbox.h"
#include "setup/info.h"
#include "setup/newgame.h"
#include "setup/settings.h"

namespace vorlik {

namespace {

// These are the main window's commands: their texts are in its context.
constexpr const char* kCancelQuestion =
    QT_TRANSLATE_NOOP("TForm1", "Do you want to cancel the current game ?");
constexpr const char* kDefaultNames[kSeats] = {"Oskel", "Vinta", "Parvo", "Tuvek"};

bool AskCancelGame(QWidget* owner) {
  return plat::MessageBox(owner,
                          QCoreApplication::translate("TForm1", kCancelQuestion).toStdString(), "",
                          plat::MB_YESNO | plat::MB_ICONQUESTION) == plat::IDYES;
}

}  // namespace

void NewGameCommand(QWidget* owner, TNewGameDialog& dialog) {
  // A name the player leaves as it was shown is kept as stored, byte for
  // byte: a box shows invalid UTF-8 as U+FFFD, which must not be written back.
  std::string stored[kSeats];
  QString shown[kSeats];
  for (int i = 0; i < kSeats; ++i) {
    stored[i] = ReadPlayerName(i);
    shown[i] = QString::fromStdString(stored[i]);
    dialog.Edit(i)->setText(shown[i]);
  }
  if (Table.Running && !AskCancelGame(owner)) return;
  dialog.ShowModal();
  if (!dialog.Confirmed) return;

  for (int i = 0; i < kSeats; ++i) {
    const QString typed = dialog.Edit(i)->text();
    if (typed == shown[i] && !stored[i].empty()) {
      Table.Name[i] = stored[i];
      continue;
    }
    const std::string text = FirstChars(typed.toStdString(), kNameMaxChars);
    if (text.empty()) {
      Table.Name[i] = kDefaultNames[i];
    } else {
      Table.Name[i] = text;
      WritePlayerName(i, text);
    }
  }
  for (int i = 0; i < kSeats; ++i) {
    Table.Kind[i] = dialog.Radio(i, 0)->isChecked()   ? skHuman
                    : dialog.Radio(i, 1)->isChecked() ? skCpu
                                                      : skNone;
  }
  int empty = 0;
  for (TSeatKind kind : Table.Kind) empty += kind == skNone ? 1 : 0;
  Table.Running = empty < 3;
  if (!Table.Running) {
    plat::WarningBox(
        owner,
        //: Shown over the main window when the setup leaves fewer than two seats.
        QCoreApplication::translate("TForm1", "You need at least two players").toStdString());
    // A dropped game may have left play buttons on over a table that may have
    // no live seat: switch them all off and redraw the table as it now is.
    DisableAllButtons();
    Window().InvalidateWindow();
  }
  if (Table.Running) StartGame();
}

void StoreOnClose() {
  StoreOptions();
}

bool CloseQuery(QWidget* owner) {
  StoreOnClose();
  if (!Table.Running) return true;
  if (!AskCancelGame(owner)) return false;
  plat::WinHelp(owner, kHelpDocument, plat::HELP_QUIT);
  return true;
}

void HelpContentsCommand(QWidget* owner) {
  plat::WinHelp(owner, kHelpDocument, plat::HELP_CONTENTS);
}

void AboutCommand(TInfoDialog& info) {
  info.show();
  info.raise();
}

}  // namespace vorlik
