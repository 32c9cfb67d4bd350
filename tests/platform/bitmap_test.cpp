// SPDX-License-Identifier: MIT
#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using plat::DecodePaletteBmp;

// A file that can't be opened comes back as an empty array, so the tests check the bytes or the
// decoded image before relying on them.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage Decode(const QByteArray& bytes) {
  return DecodePaletteBmp(reinterpret_cast<const uchar*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
}

// Stores the value low byte first, as BMP header fields are laid out: 60 becomes 3C 00 00 00. It
// overwrites bytes in place, so at + 3 must lie inside the array.
void Put32(QByteArray& bytes, int at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// Every bitmap the program ships comes out as Qt's own reader reads it.
TEST(PaletteBmp, ShippedBitmapsReadAsQtReadsThem) {
  const QDir dir(QStringLiteral(VORLIK_BITMAP_DIR));
  const QStringList names = dir.entryList({QStringLiteral("*.bmp")}, QDir::Files);
  // The fixed count keeps a wrong or empty folder from passing with nothing compared.
  ASSERT_EQ(names.size(), 11);
  for (const QString& name : names) {
    const QByteArray bytes = ReadFile(dir.filePath(name));
    const QImage ours = Decode(bytes);
    ASSERT_FALSE(ours.isNull()) << name.toStdString() << " takes the direct path";
    // QImage equality also compares the pixel format, and Qt may read a palette file as an indexed
    // image, so its result is brought to RGB32 first.
    const QImage qts = QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(ours, qts) << name.toStdString();
  }
}

// A file stored top row first reads the same as the usual bottom-up one.
TEST(PaletteBmp, TopDownRowsReadInTheirOrder) {
  const QByteArray bottomUp = ReadFile(QStringLiteral(VORLIK_BITMAP_DIR "/308.bmp"));
  ASSERT_FALSE(bottomUp.isEmpty());
  const QImage upright = Decode(bottomUp);
  ASSERT_GT(upright.height(), 1);
  QByteArray topDown = bottomUp;
  const int height = upright.height();
  // The height field at byte 22 is signed, and a negative value marks rows stored from the top.
  Put32(topDown, 22, static_cast<std::uint32_t>(-height));
  const int pixelsAt = static_cast<uchar>(bottomUp[10]) | static_cast<uchar>(bottomUp[11]) << 8;
  // Dividing the pixel bytes by the rows counts each row's padding too. It holds as long as
  // nothing sizeable follows the pixels.
  const int stride = static_cast<int>(bottomUp.size() - pixelsAt) / height;
  // With 3 rows, row 0 takes row 2, row 1 takes itself and row 2 takes row 0. The source is the
  // unchanged array, so no row is overwritten before it is read.
  for (int y = 0; y < height; ++y)
    std::memcpy(topDown.data() + pixelsAt + y * stride,
                bottomUp.constData() + pixelsAt + (height - 1 - y) * stride, stride);
  EXPECT_EQ(Decode(topDown), upright);
}

// Damaged or other kinds of file give no image and read nothing out of bounds.
TEST(PaletteBmp, DamagedOrOtherFilesGiveNoImage) {
  const QByteArray good = ReadFile(QStringLiteral(VORLIK_BITMAP_DIR "/299.bmp"));
  // If the undamaged file did not decode, every case below would pass without testing its damage.
  ASSERT_FALSE(Decode(good).isNull());
  struct TCase {
    const char* what;
    std::function<void(QByteArray&)> damage;
  };
  // The numbers are byte offsets into the BMP headers. Those take 14 + 40 = 54 bytes, so a pixel
  // start of 60 falls in the palette, and 17 colours is one more than 4 bits can index.
  const std::vector<TCase> cases{
      {"empty", [](QByteArray& b) { b.clear(); }},
      {"no signature", [](QByteArray& b) { b[0] = 'X'; }},
      {"header cut short", [](QByteArray& b) { b.truncate(30); }},
      {"last row cut short", [](QByteArray& b) { b.chop(1); }},
      {"pixels said to start past the end", [](QByteArray& b) { Put32(b, 10, 1u << 20); }},
      {"pixels said to start inside the palette", [](QByteArray& b) { Put32(b, 10, 60); }},
      {"another header size", [](QByteArray& b) { Put32(b, 14, 108); }},
      {"run-length compressed", [](QByteArray& b) { Put32(b, 30, 2); }},
      {"24 bits a pixel", [](QByteArray& b) { b[28] = 24; }},
      {"two planes", [](QByteArray& b) { b[26] = 2; }},
      {"no width", [](QByteArray& b) { Put32(b, 18, 0); }},
      {"negative width", [](QByteArray& b) { Put32(b, 18, static_cast<std::uint32_t>(-50)); }},
      {"no height", [](QByteArray& b) { Put32(b, 22, 0); }},
      {"huge width", [](QByteArray& b) { Put32(b, 18, 1u << 30); }},
      {"more colours than the bits hold", [](QByteArray& b) { Put32(b, 46, 17); }},
  };
  for (const TCase& c : cases) {
    QByteArray bytes = good;
    c.damage(bytes);
    EXPECT_TRUE(Decode(bytes).isNull()) << c.what;
  }
}

}  // namespace
