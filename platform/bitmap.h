// SPDX-License-Identifier: MIT
#pragma once
// A bitmap loaded from the program's embedded resources.

#include <QImage>

namespace plat {

class TBitmap {
 public:
  // Loads the resource ":/bitmaps/<id>.bmp", decoded on its first load only.
  // On failure the bitmap is left empty (0 x 0) and false is returned.
  bool LoadFromResourceID(int id);
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

}  // namespace plat
