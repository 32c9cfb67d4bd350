// SPDX-License-Identifier: MIT
#include "platform/bitmap.h"

#include <QResource>
#include <QString>
#include <cstdint>
#include <unordered_map>

namespace plat {

namespace {

std::uint32_t Le32(const uchar* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t Le16(const uchar* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

QImage DecodePaletteBmp(const uchar* data, std::size_t size) {
  constexpr std::size_t kFileHeader = 14, kInfoHeader = 40;
  if (size < kFileHeader + kInfoHeader || data[0] != 'B' || data[1] != 'M') return {};
  const uchar* info = data + kFileHeader;
  const std::uint32_t headerSize = Le32(info);
  const auto width = static_cast<std::int32_t>(Le32(info + 4));
  const auto height = static_cast<std::int32_t>(Le32(info + 8));
  const std::uint16_t bits = Le16(info + 14);
  const std::uint32_t compression = Le32(info + 16);
  if (headerSize != kInfoHeader || Le16(info + 12) != 1 || compression != 0) return {};
  if (bits != 1 && bits != 4 && bits != 8) return {};
  // A negative height is stored top row first; the usual positive one bottom row first.
  if (width <= 0 || width > 4096 || height == 0 || height < -4096 || height > 4096) return {};
  const int rows = height < 0 ? -height : height;
  const std::uint32_t used = Le32(info + 32);
  const std::uint32_t colours = used != 0 ? used : 1u << bits;
  if (colours > (1u << bits)) return {};
  const std::size_t paletteAt = kFileHeader + kInfoHeader;
  const std::size_t pixelsAt = Le32(data + 10);
  const std::size_t stride = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  if (paletteAt + colours * 4 > pixelsAt || pixelsAt + stride * rows > size) return {};

  QRgb palette[256];
  for (std::uint32_t i = 0; i < colours; ++i) {
    const uchar* entry = data + paletteAt + 4 * i;  // blue, green, red, reserved
    palette[i] = qRgb(entry[2], entry[1], entry[0]);
  }
  // An index past the palette is black, as a missing entry reads.
  for (std::uint32_t i = colours; i < 256; ++i) palette[i] = qRgb(0, 0, 0);
  QImage image(width, rows, QImage::Format_RGB32);
  if (image.isNull()) return {};
  for (int y = 0; y < rows; ++y) {
    const uchar* src = data + pixelsAt + stride * (height < 0 ? y : rows - 1 - y);
    auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
    switch (bits) {
      case 1:
        for (int x = 0; x < width; ++x) dst[x] = palette[src[x / 8] >> (7 - x % 8) & 1];
        break;
      case 4:
        for (int x = 0; x < width; ++x) dst[x] = palette[x % 2 ? src[x / 2] & 15 : src[x / 2] >> 4];
        break;
      default:
        for (int x = 0; x < width; ++x) dst[x] = palette[src[x]];
    }
  }
  return image;
}

bool TBitmap::LoadFromResourceID(int id) {
  // Bitmaps are loaded for each draw: each resource is decoded once and kept.
  // A QImage copy shares the decoded pixels.
  static std::unordered_map<int, QImage> decoded;
  auto it = decoded.find(id);
  if (it == decoded.end()) {
    // Kept in the canvas's own format, so a draw copies pixels rather than
    // converting each one from the file's palette every time. The program's
    // bitmaps are uncompressed palette files, read directly; anything else
    // goes to Qt's reader.
    const QString path = QStringLiteral(":/bitmaps/%1.bmp").arg(id);
    const QResource resource(path);
    const QByteArray bytes = resource.isValid() ? resource.uncompressedData() : QByteArray();
    QImage image = DecodePaletteBmp(reinterpret_cast<const uchar*>(bytes.constData()),
                                    static_cast<std::size_t>(bytes.size()));
    if (image.isNull()) image = QImage(path, "BMP").convertToFormat(QImage::Format_RGB32);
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
