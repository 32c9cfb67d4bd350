// SPDX-License-Identifier: MIT
#include "phones/qr.h"

#include <qrencode.h>

#include <QPainter>
#include <memory>

namespace vorlik {

// Encodes the text with libqrencode and paints each dark module as a square of module pixels on
// white. A failed encoding or a module below 1 gives a null image.
QImage QrCode(const QByteArray& text, int module) {
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
  if (!code || module < 1) return {};
  const int width = code->width;
  // The light border, in modules, that scanners need around a code. A code 21 wide at 4 pixels
  // makes (21 + 8) * 4 = 116 pixels a side.
  const int quiet = 4;
  const int side = (width + 2 * quiet) * module;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int y = 0; y < width; ++y)
    for (int x = 0; x < width; ++x)
      // Bit 0 of each byte is the module's colour: 1 is dark.
      if (code->data[y * width + x] & 1)
        painter.fillRect((x + quiet) * module, (y + quiet) * module, module, module, Qt::black);
  return image;
}

}  // namespace vorlik
