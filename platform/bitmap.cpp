// SPDX-License-Identifier: MIT
#include "platform/bitmap.h"

#include <QString>

namespace plat {

bool TBitmap::LoadFromResourceID(int id) {
  // Bitmaps are loaded for each draw, so read straight from the resource
  // without probing other formats.
  image_ = QImage(QStringLiteral(":/bitmaps/%1.bmp").arg(id), "BMP");
  return !image_.isNull();
}

}  // namespace plat
