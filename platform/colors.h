// SPDX-License-Identifier: MIT
#pragma once
// Colours as 0xRRGGBB values, with conversions to and from Qt.

#include <QColor>
#include <cstdint>

namespace plat {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWindowText = 0x000000;

// Bits above 0xFFFFFF are ignored; the result is opaque.
inline QColor ToQColor(TColor c) {
  return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>(c & 0xFF));
}

// Drops the alpha channel.
inline TColor FromQRgb(QRgb rgb) {
  return static_cast<TColor>(rgb) & 0xFFFFFFu;
}
inline TColor FromQColor(const QColor& c) {
  return FromQRgb(c.rgb());
}

}  // namespace plat
