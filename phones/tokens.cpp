// SPDX-License-Identifier: MIT
#include "phones/tokens.h"

#include <QRandomGenerator>
#include <array>

namespace vorlik {

// Makes the random tokens for links and compares two of them without stopping at the first
// difference.
QByteArray NewToken() {
  std::array<quint32, kTokenBytes / 4> words{};
  QRandomGenerator::system()->fillRange(words.data(), words.size());
  const QByteArray raw(reinterpret_cast<const char*>(words.data()), kTokenBytes);
  return raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

bool SameToken(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // Differences are gathered with OR, so the loop runs to the end even when the first byte
  // differs.
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace vorlik
