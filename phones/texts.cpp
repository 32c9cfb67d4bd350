// SPDX-License-Identifier: MIT
#include "phones/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/challenge.h"
#include "platform/language.h"

namespace vorlik {

namespace {

// Picks the language of a phone's page from the Accept-Language header and supplies the page's
// texts in it. LanguageOf turns the header into tags ordered by weight and has
// plat::ChooseLanguage match them against the catalogues found under this resource path; the code
// it returns is in the form Of takes. Of loads a language on first request and keeps it in a
// static map, so later requests share one object. Tr looks a text up there and falls back to the
// English source, and HelloTexts runs the table of page keys through Tr.
const QString kCatalogues = QStringLiteral(":/translations");

// The languages of the program's catalogues: "de", "pt_BR".
const std::vector<std::string>& CatalogueLanguages() {
  // The directory is listed once, on the first call, and the result is kept for the life of the
  // program.
  static const std::vector<std::string> languages = [] {
    std::vector<std::string> found;
    const QString prefix = QStringLiteral("vorlik_");
    // The 3 is the length of ".qm": "vorlik_pt_BR.qm" has 15 characters, and less 7 for the prefix
    // and 3 for the ending, the 5 from position 7 are "pt_BR".
    for (const QString& file :
         QDir(kCatalogues).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
      found.push_back(file.mid(prefix.size(), file.size() - prefix.size() - 3).toStdString());
    return found;
  }();
  return languages;
}

// Key names the text in the JSON object; Context and Text together find its translation.
struct TKeyText {
  const char* Key;
  const char* Context;
  // In English, and shown as it is when there is no translation; it must match the catalogue's
  // source text exactly, or the lookup finds nothing.
  const char* Text;
};

// The page's own texts; the buttons' captions are the table's.
const TKeyText kHelloTexts[] = {
    {"title", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "TALVO! Vorlik")},
    {"throw", "TForm1", "Throw Dice"},
    {"show", "TForm1", "Show Dice"},
    {"liar", "TForm1", "Liar !"},
    {"top", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "Vorlik (21)")},
    {"yourTurn", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "Your turn")},
    //: %1 is a player's name.
    {"turnOf", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "%1 to play")},
    //: %1 is a call such as 52.
    {"standing", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "Standing call: %1")},
    {"noCall", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "No call yet")},
    {"points", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "%1 points")},
    {"yourDice", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "Your dice: %1 and %2")},
    {"diceHidden", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "Your dice are face down")},
    {"shown", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "On the table: %1 and %2")},
    {"calls", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "Call")},
    {"scoreboard", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "Scoreboard")},
    {"you", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "You: %1")},
    {"watching", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "Watching the table")},
    {"taken", "TPageTexts",
     QT_TRANSLATE_NOOP("TPageTexts", "This link was opened on another device.")},
    {"offline", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "Connection lost; reconnecting…")},
    {"over", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "The game is over.")},
    {"closed", "TPageTexts",
     QT_TRANSLATE_NOOP("TPageTexts", "The table has stopped playing on phones.")},
    {"winner", "TForm1", kWinnerPattern},
    {"noGame", "TPageTexts", QT_TRANSLATE_NOOP("TPageTexts", "No game is running.")},
};

}  // namespace

QString TPageTexts::LanguageOf(const QByteArray& acceptLanguage) {
  // "de-CH, fr;q=0.8, en;q=0.5": the weights decide, ties keep their order.
  struct TWanted {
    double Weight;
    std::string Tag;
  };
  std::vector<TWanted> wanted;
  // At most 512 bytes and 16 items are read, which bounds the work however long the header is.
  const QList<QByteArray> items = acceptLanguage.left(512).split(',');
  for (const QByteArray& item : items.mid(0, 16)) {
    const QList<QByteArray> parts = item.split(';');
    QByteArray tag = parts.value(0).trimmed();
    if (tag.isEmpty() || tag == "*" || tag.size() > 16) continue;
    // An item without a weight counts as 1.0, so "en;q=0.5, pt-BR" yields "pt_BR" before "en".
    double weight = 1.0;
    for (const QByteArray& p : parts.mid(1)) {
      const QByteArray param = p.trimmed();
      if (param.startsWith("q=")) {
        bool ok = false;
        weight = param.mid(2).toDouble(&ok);
        // An unreadable weight becomes 0, which drops the item below.
        if (!ok) weight = 0;
      }
    }
    // A weight of 0 says the language is not wanted, so it must not stay in the list even as the
    // last choice.
    if (weight <= 0) continue;
    // "pt-BR" is the catalogues' "pt_BR".
    tag.replace('-', '_');
    // The part before the first separator goes to lower case and the rest to upper, as in the
    // catalogues' names: "PT-br" becomes "pt_BR", and "DE", which has no separator, becomes "de".
    const qsizetype cut = tag.indexOf('_');
    std::string norm = tag.left(cut < 0 ? tag.size() : cut).toLower().toStdString();
    if (cut >= 0) norm += "_" + tag.mid(cut + 1).toUpper().toStdString();
    wanted.push_back({weight, norm});
  }
  std::stable_sort(wanted.begin(), wanted.end(),
                   [](const TWanted& a, const TWanted& b) { return a.Weight > b.Weight; });
  std::vector<std::string> tags;
  for (const TWanted& w : wanted) tags.push_back(w.Tag);
  const std::string chosen = plat::ChooseLanguage(tags, CatalogueLanguages());
  return chosen.empty() ? QStringLiteral("en") : QString::fromStdString(chosen);
}

const TPageTexts& TPageTexts::Of(const QString& language) {
  // At most one per language the program speaks.
  static std::map<QString, std::unique_ptr<TPageTexts>> loaded;
  // A new language gets an empty pointer here, filled on the next line. The map holds pointers,
  // and entries are not removed, so references handed out stay valid as it grows.
  std::unique_ptr<TPageTexts>& texts = loaded[language];
  if (!texts) texts = std::make_unique<TPageTexts>(language);
  return *texts;
}

TPageTexts::TPageTexts(const QString& language)
    : language_(language), translator_(std::make_unique<QTranslator>()) {
  // English needs no catalogue: its translator stays empty, finds nothing, and Tr returns the
  // source text. A failed load ends the same way, through the null pointer.
  if (language != QLatin1String("en") &&
      !translator_->load(QStringLiteral("vorlik_") + language, kCatalogues))
    translator_.reset();
}

// Defined here because the header only forward-declares QTranslator, and deleting it needs the
// full type.
TPageTexts::~TPageTexts() = default;

QString TPageTexts::Tr(const char* context, const char* text) const {
  if (translator_) {
    // Asks this object's own translator, not the application's, so pages in different languages
    // can be served side by side.
    const QString t = translator_->translate(context, text);
    if (!t.isEmpty()) return t;
  }
  return QString::fromUtf8(text);
}

QJsonObject TPageTexts::HelloTexts() const {
  QJsonObject texts;
  // Patterns such as "%1 points" are inserted with their placeholders unfilled.
  for (const TKeyText& t : kHelloTexts) texts.insert(QLatin1String(t.Key), Tr(t.Context, t.Text));
  return texts;
}

}  // namespace vorlik
