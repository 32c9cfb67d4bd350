// SPDX-License-Identifier: MIT
#include "platform/bitmap.h"

#include <QString>
#include <unordered_map>

namespace plat {

bool TBitmap::LoadFromResourceID(int id) {
  // Bitmaps are loaded for each draw: each resource is decoded once and kept.
  // A QImage copy shares the decoded pixels.
  static std::unordered_map<int, QImage> decoded;
  auto it = decoded.find(id);
  if (it == decoded.end()) {
    QImage image(QStringLiteral(":/bitmaps/%1.bmp").arg(id), "BMP");
    // A missing resource is not kept: resources may be registered later.
    if (image.isNull()) {
      image_ = QImage();
      return false;
    }
    it = decoded.emplace(id, std::move(image)).first;
  }
  image_ = it->second;
  return true;
}

}  // namespace plat
