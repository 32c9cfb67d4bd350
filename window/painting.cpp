// SPDX-License-Identifier: MIT
// The table, the dice, the call box and the scoreboard, drawn on the canvas.

#include <QCoreApplication>
#include <string>

#include "core/table.h"
#include "platform/bitmap.h"
#include "platform/colors.h"
#include "window/columns.h"
#include "window/vorlik95.h"

namespace vorlik {

namespace {

// Paints the window from the shared Table and keeps no game state here. FormPaint builds the whole
// picture: dice and call box while a game runs, then the scoreboard's green ground and edges, then
// its text. DrawTable and DrawScoreboard each end by reporting to access_, so the accessible
// picture follows the drawn one.
constexpr int kHiddenDieBitmap = 299;
constexpr int kTopEdgeBitmap = 306;
constexpr int kBottomEdgeBitmap = 307;
constexpr int kLeftEdgeBitmap = 308;
constexpr int kRightEdgeBitmap = 309;

}  // namespace

void TForm1::DrawBitmap(int x, int y, int id) {
  plat::TBitmap bitmap;
  // When the bitmap cannot be loaded, nothing is drawn and the old pixels stay.
  if (bitmap.LoadFromResourceID(id)) Canvas().Draw(x, y, bitmap);
}

void TForm1::FormPaint() {
  plat::TCanvas& canvas = Canvas();
  if (Table.Running) DrawTable();
  canvas.Brush.Color = plat::clGreen;
  // Must come before the four edges, which lie within this rectangle and would be painted over.
  canvas.FillRect({10, 350, 620, 430});
  DrawBitmap(13, 349, kTopEdgeBitmap);
  DrawBitmap(13, 420, kBottomEdgeBitmap);
  DrawBitmap(13, 355, kLeftEdgeBitmap);
  DrawBitmap(611, 355, kRightEdgeBitmap);
  DrawScoreboard();
  access_.Repainted();
}

void TForm1::DrawTable() {
  const plat::TClientArea::TDrawStep step(ClientArea());
  plat::TCanvas& canvas = Canvas();
  canvas.Brush.Color = plat::clGreen;
  for (int i = 0; i < 2; ++i) {
    switch (Table.Show[i]) {
      case dsFace:
        // Face bitmaps follow the hidden one: face 1 is 299 + 1 = 300, face 6 is 305, just below
        // the top edge's 306.
        DrawBitmap(Table.DieX[i], Table.DieY[i], kHiddenDieBitmap + Table.Die[i]);
        break;
      case dsHidden:
        DrawBitmap(Table.DieX[i], Table.DieY[i], kHiddenDieBitmap);
        break;
      case dsCleared:
        canvas.FillRect(
            {Table.DieX[i], Table.DieY[i], Table.DieX[i] + kDieSize, Table.DieY[i] + kDieSize});
        break;
    }
  }
  canvas.FillRect({490, 290, 620, 320});
  canvas.Brush.Color = plat::clBlack;
  canvas.FillRect({510, 295, 512, 317});
  canvas.FillRect({510, 317, 602, 319});
  canvas.Brush.Color = plat::clLime;
  canvas.FillRect({510, 295, 602, 297});
  canvas.FillRect({602, 295, 604, 317});
  canvas.Brush.Color = plat::clGreen;

  canvas.Font.Size = 11;
  canvas.Font.Name = "Arial";
  //: Drawn in Arial 11 from x 515 over the call box: must end before x 604,
  //: about 89 pixels, no wider than the English text.
  canvas.TextOut(515, 270, QCoreApplication::translate("TForm1", "Points to top:").toStdString());
  const std::string value = std::to_string(Table.CallValue);
  // Centred on 557, the middle of the box from 510 to 604: a value 16 pixels wide starts at 549.
  canvas.TextOut(557 - canvas.TextWidth(value) / 2, 298, value);
  access_.TableDrawn();
}

void TForm1::DrawScoreboard() {
  const plat::TClientArea::TDrawStep step(ClientArea());
  plat::TCanvas& canvas = Canvas();
  canvas.Brush.Color = plat::clGreen;
  // Ends at x 610, so a redraw leaves the right edge, drawn from 611, untouched.
  canvas.FillRect({20, 361, 610, 409});
  canvas.Font.Color = plat::clBlack;
  canvas.Font.Size = 12;
  canvas.Font.Name = "Arial";
  for (int i = 0; i < kSeats; ++i) {
    if (Table.Kind[i] == skNone) continue;
    canvas.Font.Color = i == Table.Current ? plat::clWhite : plat::clBlack;
    const int x = SeatColumnCentre(i);
    canvas.TextOut(x - canvas.TextWidth(Table.Name[i]) / 2, 360, Table.Name[i]);
    const std::string points = std::to_string(Table.Points[i]);
    canvas.TextOut(x - canvas.TextWidth(points) / 2, 380, points);
    // DrawTable sets no font colour of its own, so white must not be left behind.
    canvas.Font.Color = plat::clBlack;
  }
  access_.ScoreboardDrawn();
}

}  // namespace vorlik
