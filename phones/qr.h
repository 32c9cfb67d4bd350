// SPDX-License-Identifier: MIT
#pragma once
// A link drawn as a QR code.

#include <QByteArray>
#include <QImage>

namespace vorlik {

// Black modules on white, each module pixels wide, with the four-module
// quiet zone; a null image if the text does not fit a code.
QImage QrCode(const QByteArray& text, int module);

}  // namespace vorlik
