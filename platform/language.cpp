// SPDX-License-Identifier: MIT
#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <memory>

namespace plat {

namespace {

// An unset variable and an empty one both come out as "", so callers can fall through on empty()
// alone. The null check must come first, since a std::string cannot be built from a null pointer.
std::string Value(const TGetEnv& getEnv, const char* name) {
  const char* v = getEnv(name);
  return v ? std::string(v) : std::string();
}

// "de_DE.UTF-8@euro" -> "de_DE".
std::string LanguageOf(const std::string& entry) {
  // With neither mark present the search gives npos, and substr then keeps the whole entry.
  return entry.substr(0, entry.find_first_of(".@"));
}

// The codeset goes first, so "C.UTF-8" counts as the C locale too.
bool IsCLocale(const std::string& locale) {
  const std::string base = LanguageOf(locale);
  return base.empty() || base == "C" || base == "POSIX";
}

// Qt does not take ownership of an installed translator, so this list keeps each one alive while
// Qt may ask it.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

std::string& Chosen() {
  static std::string language;
  return language;
}

QString CatalogueFile(const QString& dir, const QString& name, const std::string& language) {
  return dir + QLatin1Char('/') + name + QLatin1Char('_') + QString::fromStdString(language) +
         QLatin1String(".qm");
}

}  // namespace

std::vector<std::string> MessageLanguages(const TGetEnv& getEnv) {
  std::string locale = Value(getEnv, "LC_ALL");
  if (locale.empty()) locale = Value(getEnv, "LC_MESSAGES");
  if (locale.empty()) locale = Value(getEnv, "LANG");
  if (IsCLocale(locale)) return {};

  const std::string list = Value(getEnv, "LANGUAGE");
  if (list.empty()) return {LanguageOf(locale)};
  std::vector<std::string> languages;
  std::size_t start = 0;
  // Empty pieces are skipped: "pt_BR.UTF-8::de" gives "pt_BR" and "de". A list of colons alone
  // gives no language, and the locale does not step in for it.
  while (start <= list.size()) {
    std::size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    const std::string entry = LanguageOf(list.substr(start, end - start));
    if (!entry.empty()) languages.push_back(entry);
    start = end + 1;
  }
  return languages;
}

std::vector<std::string> MessageLanguages() {
  return MessageLanguages([](const char* name) { return std::getenv(name); });
}

std::string ChooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& catalogues) {
  const auto has = [&](const std::string& language) {
    return std::find(catalogues.begin(), catalogues.end(), language) != catalogues.end();
  };
  for (const std::string& entry : wanted) {
    const std::string language = entry.substr(0, entry.find('_'));
    // Tested before the catalogues, so English ends the search: "en_GB" before "de" gives "" even
    // when there is a German catalogue.
    if (language == "en" || language == "C" || language == "POSIX") return "";
    if (has(entry)) return entry;
    if (has(language)) return language;
    // The underscore keeps "pt" from matching a longer language code, and rfind from position 0
    // tests the prefix only. The first match in the caller's order wins.
    for (const std::string& catalogue : catalogues)
      if (catalogue.rfind(language + "_", 0) == 0) return catalogue;
  }
  return "";
}

std::string InstallTranslations(const QString& dir, const QString& name) {
  // Qt must let go of the old translators before clear() destroys them. Doing so before the choice
  // means a change to English leaves none installed.
  for (const auto& translator : Installed()) QCoreApplication::removeTranslator(translator.get());
  Installed().clear();

  // "vorlik_pt_BR.qm" -> "pt_BR"; sorted, so a choice among territories
  // does not depend on the order of the folder. Matched by hand: a wildcard
  // filter would load the regular expression library at every start.
  std::vector<std::string> catalogues;
  const QString prefix = name + QLatin1Char('_');
  const QLatin1String suffix(".qm");
  // The strict size test demands at least one character of language: "vorlik_de.qm" has 12, less 7
  // and 3 leaves "de", while "vorlik_.qm" is passed over.
  for (const QString& file : QDir(dir).entryList(QDir::Files, QDir::Name))
    if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) &&
        file.endsWith(suffix))
      catalogues.push_back(
          file.mid(prefix.size(), file.size() - prefix.size() - suffix.size()).toStdString());
  Chosen() = ChooseLanguage(MessageLanguages(), catalogues);
  if (Chosen().empty()) return Chosen();

  // Qt's standard buttons and dialogs; missing when its translations are not
  // installed, and then they stay English. Installed first: the one
  // installed last is asked first.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QLatin1String("qtbase_") + QString::fromStdString(Chosen()),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    // Moving the pointer leaves the translator at its address, so the one Qt was just given stays
    // valid.
    Installed().push_back(std::move(qt));
  }
  auto own = std::make_unique<QTranslator>();
  if (own->load(CatalogueFile(dir, name, Chosen()))) {
    QCoreApplication::installTranslator(own.get());
    Installed().push_back(std::move(own));
  }
  return Chosen();
}

const std::string& UiLanguage() {
  return Chosen();
}

std::string FillIn(const QString& pattern, const std::string& text) {
  const std::string utf8 = pattern.toStdString();
  // Only the first "%1" is replaced, and the inserted text is not searched again, so a "%1" inside
  // it stays.
  const std::size_t at = utf8.find("%1");
  if (at == std::string::npos) return utf8;
  return utf8.substr(0, at) + text + utf8.substr(at + 2);
}

}  // namespace plat
