// SPDX-License-Identifier: MIT
#pragma once
// The secret in each link: 256 bits from the system's generator.

#include <QByteArray>

namespace vorlik {

inline constexpr int kTokenBytes = 32;
inline constexpr int kTokenChars = 43;  // base64url without padding

// A fresh token, kTokenChars characters of base64url.
QByteArray NewToken();

// Whether two tokens are equal, in a time that does not depend on where
// they differ.
bool SameToken(const QByteArray& a, const QByteArray& b);

}  // namespace vorlik
