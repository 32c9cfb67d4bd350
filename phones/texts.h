// SPDX-License-Identifier: MIT
#pragma once
// The page's texts in a phone's language, from the program's catalogues.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <memory>

class QTranslator;

namespace vorlik {

class TPageTexts {
 public:
  // The first language of an Accept-Language header, by its weights, that
  // the program speaks; English ("en") when none is.
  static QString LanguageOf(const QByteArray& acceptLanguage);
  // The texts of language ("en", "de", "pt_BR"); English where the
  // catalogue is missing.
  static const TPageTexts& Of(const QString& language);

  const QString& Language() const { return language_; }
  // A text of the program's catalogues in this language.
  QString Tr(const char* context, const char* text) const;
  // The texts hello carries, by key.
  QJsonObject HelloTexts() const;

  explicit TPageTexts(const QString& language);
  ~TPageTexts();

 private:
  QString language_;
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace vorlik
