// SPDX-License-Identifier: MIT
// "Liar!" or "Sorry!" blinking under the seat that lost the point.

#include <QCoreApplication>

#include "platform/colors.h"
#include "window/columns.h"
#include "window/vorlik95.h"

namespace vorlik {

namespace {
constexpr int kBlinkTicks = 20;
}

void TForm1::StartChallengeMessage(bool liar, int seat) {
  blink_.BlinkSeat = seat;
  blink_.BlinkLiar = liar;
  access_.ChallengeStarted(liar, seat);
  // A blink already running goes on with the new text and its count.
  timer1_.SetEnabled(true);
}

void TForm1::Timer1Timer() {
  plat::TCanvas& canvas = Canvas();
  blink_.BlinkTicks += 1;
  // Only the text shown is looked up.
  QString shown;
  if (blink_.BlinkLiar) {
    //: Blinks under the name of the seat that lied: drawn in Arial 11 or 12,
    //: centred in the seat's 160-pixel column, and must fit that column (and,
    //: for the outer seats, the scoreboard's frame, x 20 to 610) in Liberation
    //: Sans and in DejaVu Sans.
    shown = QCoreApplication::translate("TForm1", "Liar!");
  } else {
    //: Blinks under the name of the seat that doubted an honest call: drawn in
    //: Arial 11 or 12, centred in the seat's 160-pixel column, and must fit it
    //: as "Liar!" does.
    shown = QCoreApplication::translate("TForm1", "Sorry!");
  }
  const std::string text = shown.toStdString();
  const int w = canvas.TextWidth(text);
  canvas.Font.Color = blink_.BlinkOn ? plat::clRed : plat::clGreen;
  canvas.TextOut(SeatColumnCentre(blink_.BlinkSeat) - w / 2, 400, text);
  canvas.Font.Color = plat::clBlack;
  blink_.BlinkOn = !blink_.BlinkOn;
  if (blink_.BlinkTicks == kBlinkTicks) {
    timer1_.SetEnabled(false);
    blink_.BlinkTicks = 0;
    access_.ChallengeEnded();
  }
}

}  // namespace vorlik
