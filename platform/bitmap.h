// SPDX-License-Identifier: MIT
#pragma once
// A bitmap loaded from the program's embedded resources.

#include <QImage>
#include <cstddef>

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

// An uncompressed BMP of 1, 4 or 8 bits a pixel, as RGB32; a null image for
// any other kind and for a damaged file. LoadFromResourceID reads the
// program's bitmaps with it and leaves other kinds to Qt's reader.
QImage DecodePaletteBmp(const uchar* data, std::size_t size);

}  // namespace plat
