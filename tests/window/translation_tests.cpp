// SPDX-License-Identifier: MIT
// The program in each of its languages, and unchanged in the C and English
// locales: the language taken from the environment, every text of the
// windows, menus and message boxes, the drawn texts and where they fit, Qt's
// own buttons, the help document and the translation sources themselves.

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/challenge.h"
#include "fixture.h"
#include "platform/canvas.h"
#include "platform/help.h"
#include "platform/language.h"
#include "setup/lifecycle.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace vorlik::test {
namespace {

using TEnv = std::map<std::string, std::string>;

const char* const kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// A row for each language the program speaks: its catalogue's name, a
// locale that picks it, Qt's Yes and No as Qt's own catalogue gives them
// (English where Qt has none for the language), the quotes its messages put
// around what the user typed, and the texts it spells as English does.
struct TLanguage {
  std::string Language;
  std::string Locale;
  QString Yes, No;
  QString Open, Close;
  std::vector<QString> SameAsEnglish;
};

void PrintTo(const TLanguage& l, std::ostream* os) {
  *os << l.Language;
}

const TLanguage kLanguageRows[] = {
    {"de",
     "de_DE.UTF-8",
     QStringLiteral("&Ja"),
     QStringLiteral("&Nein"),
     QStringLiteral("„"),
     QStringLiteral("“"),
     {QStringLiteral("OK"), QStringLiteral("Name")}},
    {"fr",
     "fr_FR.UTF-8",
     QStringLiteral("&Oui"),
     QStringLiteral("&Non"),
     QStringLiteral("«\u00a0"),
     QStringLiteral("\u00a0»"),
     {QStringLiteral("OK"), QStringLiteral("&Options"), QStringLiteral("Options"),
      QStringLiteral("Menu"), QStringLiteral("Table")}},
    {"es",
     "es_ES.UTF-8",
     QStringLiteral("&Sí"),
     QStringLiteral("&No"),
     QStringLiteral("«"),
     QStringLiteral("»"),
     {}},
    {"it",
     "it_IT.UTF-8",
     QStringLiteral("&Sì"),
     QStringLiteral("&No"),
     QStringLiteral("«"),
     QStringLiteral("»"),
     {QStringLiteral("OK"), QStringLiteral("CPU")}},
    {"nl",
     "nl_NL.UTF-8",
     QStringLiteral("&Ja"),
     QStringLiteral("&Nee"),
     QStringLiteral("‘"),
     QStringLiteral("’"),
     {QStringLiteral("OK")}},
    {"pt_BR",
     "pt_BR.UTF-8",
     QStringLiteral("&Sim"),
     QStringLiteral("&Não"),
     QStringLiteral("“"),
     QStringLiteral("”"),
     {QStringLiteral("OK")}},
};

// The languages the build lists (VORLIK_LANGUAGES).
std::vector<std::string> ListedLanguages() {
  std::vector<std::string> codes;
  for (const QString& code :
       QStringLiteral(VORLIK_LANGUAGES).split(QLatin1Char('|'), Qt::SkipEmptyParts))
    codes.push_back(code.toStdString());
  return codes;
}

// The row of each listed language that has one; LanguageRows.OnePerListedLanguage
// fails for the others.
std::vector<TLanguage> Languages() {
  std::vector<TLanguage> languages;
  for (const std::string& code : ListedLanguages())
    for (const TLanguage& l : kLanguageRows)
      if (l.Language == code) languages.push_back(l);
  return languages;
}

const std::vector<TLanguage> kLanguages = Languages();

// "C" and the locale of each language.
std::vector<std::string> Locales() {
  std::vector<std::string> locales = {"C"};
  for (const TLanguage& l : kLanguages) locales.push_back(l.Locale);
  return locales;
}

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

QString ResourcesDir() {
  return QStringLiteral(VORLIK_RESOURCES_DIR);
}

// One entry of a catalogue.
struct TMessage {
  QString Context;
  QString Source;
  QString Translation;
  QString Type;  // "unfinished", "obsolete", "vanished" or empty
};

std::vector<TMessage> ReadCatalogue(const QString& path) {
  std::vector<TMessage> messages;
  const QString text = ReadText(path);
  QXmlStreamReader xml(text);
  QString context;
  TMessage message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
        message.Context = context;
        messages.push_back(message);
        message = TMessage{};
      }
      continue;
    }
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      message.Source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      message.Type = xml.attributes().value(QLatin1String("type")).toString();
      message.Translation = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

// "Window/Control.property" -> text, for every non-empty text of a layout.
std::map<std::string, QString> LayoutTexts(const QString& uiFile) {
  std::map<std::string, QString> texts;
  QXmlStreamReader xml(ReadText(ResourcesDir() + QLatin1Char('/') + uiFile));
  std::vector<QString> names;  // the widget or action each property belongs to
  QString window;
  QString property;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("widget") || name == QLatin1String("action")) {
        names.push_back(xml.attributes().value(QLatin1String("name")).toString());
        if (window.isEmpty()) window = names.back();
      } else if (name == QLatin1String("property")) {
        property = xml.attributes().value(QLatin1String("name")).toString();
      } else if (name == QLatin1String("string") && !names.empty()) {
        const QString value = xml.readElementText();
        if (!value.isEmpty() && property != QLatin1String("shortcut"))
          texts[(window + QLatin1Char('/') + names.back() + QLatin1Char('.') + property)
                    .toStdString()] = value;
      }
    } else if (xml.isEndElement() &&
               (xml.name() == QLatin1String("widget") || xml.name() == QLatin1String("action"))) {
      names.pop_back();
    }
  }
  return texts;
}

// What the game's name and the numbers are: the same in every language.
bool IsNameOrNumber(const QString& english) {
  static const QRegularExpression kNameOrNumber(
      QStringLiteral("^(TALVO! Vorlik( V[0-9.]+)?|Vorlik \\(21\\)|[0-9]+)$"));
  return kNameOrNumber.match(english).hasMatch();
}

class TranslationTest : public WindowFixture {
 protected:
  void SetUp() override {
    for (const char* name : kLocaleVariables) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    WindowFixture::SetUp();
    plat::SetHelpSearchPath({VORLIK_HELP_DIR});
  }

  void TearDown() override {
    plat::WinHelp(form.get(), "vorlik.hlp", plat::HELP_QUIT);
    plat::SetHelpSearchPath({});
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    UseEnvironment({});  // back to the untranslated texts
    WindowFixture::TearDown();
  }

  // Sets the locale variables to env alone, installs the translations they
  // choose and makes the windows anew. Returns the language chosen.
  std::string UseEnvironment(const TEnv& env) {
    for (const char* name : kLocaleVariables) unsetenv(name);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    const std::string language =
        plat::InstallTranslations(QStringLiteral(":/translations"), QStringLiteral("vorlik"));
    MakeWindow();
    return language;
  }

  // Every text of the three windows and of the game's message boxes.
  std::map<std::string, QString> ShownTexts() {
    std::map<std::string, QString> texts;
    newGame->Edit(0);  // the setup dialog makes its controls when first needed
    for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(newGame.get()),
                            static_cast<QWidget*>(info.get())}) {
      const std::string prefix = window->objectName().toStdString() + "/";
      texts[prefix + window->objectName().toStdString() + ".windowTitle"] = window->windowTitle();
      for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;  // Qt's own parts
        const std::string at = prefix + w->objectName().toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
          texts[at + ".text"] = b->text();
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
          texts[at + ".text"] = l->text();
        if (auto* m = qobject_cast<QMenu*>(w)) texts[at + ".title"] = m->title();
        if (!w->accessibleName().isEmpty()) texts[at + ".accessibleName"] = w->accessibleName();
        if (!w->accessibleDescription().isEmpty())
          texts[at + ".accessibleDescription"] = w->accessibleDescription();
      }
      for (QAction* a : window->findChildren<QAction*>())
        if (!a->objectName().isEmpty() && !a->text().isEmpty())
          texts[prefix + a->objectName().toStdString() + ".text"] = a->text();
    }

    // What a screen reader reads of the table, and of a challenge's outcome.
    StartTable({skHuman, skCpu});
    const auto readTable = [&](const std::string& when) {
      const TTableAccess& table = form->TableAccess();
      texts["table" + when + ".name"] = table.Name();
      texts["table" + when + ".description"] = table.Description();
      for (int part = 0; part < kTablePartCount; ++part) {
        const QString text = table.Text(static_cast<TTablePart>(part));
        if (!text.isEmpty()) texts["table" + when + "." + std::to_string(part)] = text;
      }
    };
    readTable("");
    form->StartChallengeMessage(true, 1);
    readTable(" after a challenge");
    while (form->Timer1().Enabled()) form->Timer1Timer();

    boxes.clear();
    answers = {plat::IDNO};
    StartTable({skHuman, skCpu});
    form->New1Click();  // the question over a running game, answered No
    Table.Running = false;
    NewGameCommandWithOneSeat();
    for (int i = 1; i < kSeats; ++i) Table.Points[i] = 0;
    CheckForWinner();
    plat::SetHelpSearchPath({QDir::tempPath().toStdString() + "/no such folder"});
    form->Contents1Click();
    plat::SetHelpSearchPath({VORLIK_HELP_DIR});
    for (std::size_t i = 0; i < boxes.size(); ++i)
      texts["box" + std::to_string(i)] = QString::fromStdString(boxes[i].Text);
    return texts;
  }

  // Game, New with the OK button pressed on a setup of one player.
  void NewGameCommandWithOneSeat() {
    QTimer::singleShot(0, form.get(), [this] {
      for (int i = 0; i < kSeats; ++i) newGame->Radio(i, i == 0 ? 0 : 2)->setChecked(true);
      newGame->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    NewGameCommand(form.get(), *newGame);
  }

  // The canvas pixels of a rectangle.
  std::vector<plat::TColor> Region(int left, int top, int right, int bottom) const {
    std::vector<plat::TColor> pixels;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) pixels.push_back(Pixel(x, y));
    return pixels;
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The language each environment gives, with German, French and Brazilian
// Portuguese on offer.
TEST(LanguageChoice, FollowsTheEnvironmentInGettextOrder) {
  const struct {
    TEnv Env;
    std::string Language;
  } cases[] = {
      {{}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "de_AT.ISO-8859-15@euro"}}, "de"},
      {{{"LANG", "en_GB.UTF-8"}}, ""},
      {{{"LANG", "it_IT.UTF-8"}}, ""},
      {{{"LANG", "C"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US"}}, "fr"},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, ""},
      {{{"LC_MESSAGES", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, ""},
      // LANGUAGE comes first, but not in the C locale (where Qt's own reading
      // of the environment would still take it).
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de:fr"}}, "de"},
      {{{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, ""},
      {{{"LANGUAGE", "fr"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", ""}}, "de"},
      // The first language that is English or translated wins; one without a
      // translation is passed over, and a territory falls back to its language.
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:de"}}, ""},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:fr_CA:de"}}, "fr"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::it"}}, ""},
      // A territory's catalogue serves its language: Portuguese without a
      // territory, or of Portugal, is Brazilian rather than English.
      {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR"}}, "pt_BR"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt"}}, "pt_BR"},
      {{{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "de_BR:fr"}}, "de"},
  };
  const std::vector<std::string> available = {"de", "fr", "pt_BR"};
  for (const auto& c : cases) {
    const auto getEnv = [&](const char* name) -> const char* {
      const auto it = c.Env.find(name);
      return it == c.Env.end() ? nullptr : it->second.c_str();
    };
    std::string env;
    for (const auto& [name, value] : c.Env) env += name + "=" + value + " ";
    EXPECT_EQ(plat::ChooseLanguage(plat::MessageLanguages(getEnv), available), c.Language) << env;
  }
  const TEnv env = {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR.UTF-8:sr@latin:de"}};
  EXPECT_EQ(plat::MessageLanguages([&](const char* name) -> const char* {
              const auto it = env.find(name);
              return it == env.end() ? nullptr : it->second.c_str();
            }),
            (std::vector<std::string>{"pt_BR", "sr", "de"}));
}

// In the C locale and English ones every text is the one of the layouts and
// the code, whatever LANGUAGE says.
TEST_F(TranslationTest, CAndEnglishLocalesKeepEveryText) {
  const TEnv envs[] = {{{"LANG", "C"}, {"LANGUAGE", "de"}},
                       {{"LANG", "en_US.UTF-8"}},
                       {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}},
                       {{"LC_ALL", "POSIX"}, {"LANG", "fr_FR.UTF-8"}}};
  std::map<std::string, QString> layouts;
  for (const char* ui : {"vorlik95.ui", "newgame.ui", "info.ui"})
    layouts.merge(LayoutTexts(QString::fromLatin1(ui)));
  ASSERT_GT(layouts.size(), 30u);
  const std::vector<TMessage> sources =
      ReadCatalogue(ResourcesDir() + QStringLiteral("/translations/vorlik_de.ts"));
  ASSERT_FALSE(sources.empty());

  for (const TEnv& env : envs) {
    const std::string where = env.begin()->first + "=" + env.begin()->second;
    EXPECT_EQ(UseEnvironment(env), "") << where;
    const std::map<std::string, QString> shown = ShownTexts();
    for (const auto& [key, text] : layouts) {
      const auto it = shown.find(key);
      ASSERT_NE(it, shown.end()) << key;
      EXPECT_EQ(it->second, text) << key << " " << where;
    }
    for (const TMessage& m : sources)
      EXPECT_EQ(QCoreApplication::translate(m.Context.toUtf8().constData(),
                                            m.Source.toUtf8().constData()),
                m.Source)
          << m.Source.toStdString() << " " << where;
    ASSERT_EQ(boxes.size(), 4u) << where;
    EXPECT_EQ(boxes[0].Text, "Do you want to cancel the current game ?");
    EXPECT_EQ(boxes[1].Text, "You need at least two players");
    EXPECT_EQ(boxes[2].Text, WinnerText(Table.Name[0]));
  }
}

class TranslatedTest : public TranslationTest, public ::testing::WithParamInterface<TLanguage> {};

// Every text but the game's name and the numbers differs from the English one.
TEST_P(TranslatedTest, NoEnglishLeftInWindowsMenusAndMessages) {
  const std::string& language = GetParam().Language;
  const std::string& lang = GetParam().Locale;
  const std::vector<QString>& same = GetParam().SameAsEnglish;
  ASSERT_EQ(UseEnvironment({{"LANG", "C"}}), "");
  const std::map<std::string, QString> english = ShownTexts();
  ASSERT_EQ(UseEnvironment({{"LANG", lang}}), language);
  const std::map<std::string, QString> shown = ShownTexts();

  ASSERT_EQ(shown.size(), english.size());
  ASSERT_EQ(boxes.size(), 4u);
  for (const auto& [key, text] : english) {
    const auto it = shown.find(key);
    ASSERT_NE(it, shown.end()) << key;
    if (IsNameOrNumber(text)) {
      EXPECT_EQ(it->second, text) << key;
    } else if (std::find(same.begin(), same.end(), text) == same.end()) {
      EXPECT_NE(it->second, text) << key << " is left in English";
    }
  }
  // The winner's name keeps its bytes inside the translated sentence.
  EXPECT_NE(boxes[2].Text.find(Table.Name[0]), std::string::npos) << boxes[2].Text;
  EXPECT_NE(boxes[3].Text.find("vorlik.html"), std::string::npos) << boxes[3].Text;
}

// Qt's own texts come in the same language: the Yes and No of a question.
TEST_P(TranslatedTest, StandardButtonsAreTranslated) {
  plat::SetMessageBoxHook({});
  const auto buttonTexts = [this] {
    QStringList texts;
    QTimer::singleShot(0, form.get(), [&texts] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      texts << box->button(QMessageBox::Yes)->text() << box->button(QMessageBox::No)->text();
      box->button(QMessageBox::No)->click();
    });
    plat::MessageBox(form.get(), "?", "", plat::MB_YESNO | plat::MB_ICONQUESTION);
    return texts;
  };
  UseEnvironment({{"LANG", "C"}});
  EXPECT_EQ(buttonTexts(), (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
  UseEnvironment({{"LANG", GetParam().Locale}});
  EXPECT_EQ(buttonTexts(), (QStringList{GetParam().Yes, GetParam().No}));
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& p) { return p.param.Language; });

// The face the texts are drawn in: Liberation Sans, which the package
// depends on, or, in the run that hides it (tests/window/CMakeLists.txt), the
// fallback named by VORLIK_FALLBACK_FONT. The English texts are laid out for
// Liberation and may overflow in the fallback; a translation must fit in
// both.
QString ExpectedFace() {
  const char* fallback = std::getenv("VORLIK_FALLBACK_FONT");
  return fallback ? QString::fromUtf8(fallback) : QStringLiteral("Liberation Sans");
}

bool MustFit() {
  return !plat::UiLanguage().empty() || !std::getenv("VORLIK_FALLBACK_FONT");
}

TEST(DrawnFont, IsTheOneExpected) {
  for (const char* name : {"Arial", "MS Sans Serif"})
    EXPECT_EQ(QFontInfo(plat::MakeQFont(plat::TFont{name, 11})).family(), ExpectedFace())
        << name << ": install fonts-liberation2";
}

class DrawnTextTest : public TranslationTest, public ::testing::WithParamInterface<std::string> {};

// The caption over the call box is drawn in the language and, like the
// English one, ends over the box, whose right edge is at x 604.
TEST_P(DrawnTextTest, CallBoxCaptionIsTranslatedAndFits) {
  UseEnvironment({{"LANG", GetParam()}});
  StartTable({skHuman, skHuman});
  const QString caption = QCoreApplication::translate("TForm1", "Points to top:");
  if (!plat::UiLanguage().empty()) {
    EXPECT_NE(caption, QStringLiteral("Points to top:"));
  }
  plat::TCanvas& canvas = form->Canvas();
  canvas.Font.Name = "Arial";
  canvas.Font.Size = 11;
  const std::vector<plat::TColor> drawn = Region(490, 266, 632, 290);
  const TBox ink = FindColour(form->Canvas(), plat::clBlack, 490, 266, 632, 290);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GE(ink.Left, 515);
  if (MustFit()) {
    EXPECT_LT(ink.Right, 604) << caption.toStdString();
    EXPECT_LE(515 + canvas.TextWidth(caption.toStdString()), 604) << caption.toStdString();
  }
  form->FillGreen(490, 266, 632, 290);
  canvas.TextOut(515, 270, caption.toStdString());
  EXPECT_TRUE(Region(490, 266, 632, 290) == drawn) << "the caption drawn is not the translation";
}

// "Liar!" and "Sorry!" in either font the blink may find (Arial 11 after the
// table, 12 after the scoreboard) stay in their seat's column, inside the
// scoreboard's frame.
TEST_P(DrawnTextTest, ChallengeMessagesAreTranslatedAndFitTheirColumn) {
  UseEnvironment({{"LANG", GetParam()}});
  StartTable({skHuman, skHuman, skHuman, skHuman});
  for (bool liar : {true, false}) {
    const QString text = liar ? QCoreApplication::translate("TForm1", "Liar!")
                              : QCoreApplication::translate("TForm1", "Sorry!");
    if (!plat::UiLanguage().empty()) {
      EXPECT_NE(text, liar ? QStringLiteral("Liar!") : QStringLiteral("Sorry!"));
    }
    for (int size : {11, 12}) {
      for (int seat = 0; seat < kSeats; ++seat) {
        const std::string where =
            text.toStdString() + " size " + std::to_string(size) + " seat " + std::to_string(seat);
        Repaint();
        if (size == 11) form->DrawTable();
        ASSERT_TRUE(form->Blink().BlinkOn);
        form->StartChallengeMessage(liar, seat);
        form->Timer1Timer();  // the first tick draws in red
        const TBox red = FindColour(form->Canvas(), plat::clRed, 0, 340, 632, 435);
        ASSERT_FALSE(red.Empty()) << where;
        const int centre = 160 * seat + 75;
        if (MustFit()) {
          EXPECT_GE(red.Left, std::max(20, centre - 80)) << where;
          EXPECT_LT(red.Right, std::min(610, centre + 80)) << where;
        }

        // The same pixels as the translation drawn there.
        const std::vector<plat::TColor> drawn = Region(0, 395, 632, 425);
        plat::TCanvas& canvas = form->Canvas();
        canvas.Font.Color = plat::clRed;
        canvas.TextOut(centre - canvas.TextWidth(text.toStdString()) / 2, 400, text.toStdString());
        canvas.Font.Color = plat::clBlack;
        EXPECT_TRUE(Region(0, 395, 632, 425) == drawn) << where << ": not the translation";
        while (form->Blink().BlinkTicks != 0) form->Timer1Timer();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DrawnTextTest, ::testing::ValuesIn(Locales()),
                         [](const auto& p) { return p.param.substr(0, p.param.find('.')); });

// Buttons and the setup's column heads hold their translated text: no
// button text wider than the button, no head running into the next one.
TEST_F(TranslationTest, TranslatedControlsHoldTheirText) {
  for (const std::string& lang : Locales()) {
    UseEnvironment({{"LANG", lang}});
    const bool mustFit = MustFit();
    newGame->Edit(0);
    for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(newGame.get()),
                            static_cast<QWidget*>(info.get())})
      for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        if (mustFit) {
          EXPECT_LE(b->fontMetrics().horizontalAdvance(text) + 8, b->width())
              << lang << " " << b->objectName().toStdString() << " " << text.toStdString();
        }
      }
    // The heads "Name", "Human", "CPU", "None" stand in a row.
    std::vector<QLabel*> heads;
    for (const char* name : {"Label4", "Label1", "Label2", "Label3"})
      heads.push_back(newGame->findChild<QLabel*>(QString::fromLatin1(name)));
    for (std::size_t i = 0; i < heads.size(); ++i) {
      ASSERT_TRUE(heads[i]);
      const int room = i + 1 < heads.size() ? heads[i + 1]->x() - heads[i]->x() - 4
                                            : newGame->width() - heads[i]->x();
      if (mustFit) {
        EXPECT_LE(heads[i]->fontMetrics().horizontalAdvance(heads[i]->text()), room)
            << lang << " " << heads[i]->text().toStdString();
      }
    }
  }
}

// The letter a text's mnemonic gives, folded; none for a text without one.
std::optional<QString> MnemonicOf(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;  // "&&" is a plain ampersand
      continue;
    }
    return QString(text[i + 1]).toCaseFolded();
  }
  return std::nullopt;
}

// No two items that one press of Alt and a letter can reach share that
// letter, in any language: the menu bar with the main window's buttons, the
// items of each menu, and the controls of each dialog.
TEST_F(TranslationTest, NoTwoItemsShareAMnemonic) {
  for (const std::string& lang : Locales()) {
    UseEnvironment({{"LANG", lang}});
    newGame->Edit(0);
    std::vector<std::pair<std::string, QStringList>> groups;
    QStringList bar;
    for (QMenuBar* b : form->findChildren<QMenuBar*>())
      for (QAction* a : b->actions()) bar << a->text();
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) bar << b->text();
    groups.emplace_back("the menu bar and buttons", bar);
    for (QMenu* menu : form->findChildren<QMenu*>()) {
      QStringList items;
      for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text();
      groups.emplace_back(menu->objectName().toStdString(), items);
    }
    for (QWidget* dialog :
         {static_cast<QWidget*>(newGame.get()), static_cast<QWidget*>(info.get())}) {
      QStringList controls;
      for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) controls << b->text();
      for (QLabel* l : dialog->findChildren<QLabel*>())
        if (l->buddy()) controls << l->text();
      groups.emplace_back(dialog->objectName().toStdString(), controls);
    }
    ASSERT_GE(groups.size(), 6u) << lang;
    for (const auto& [group, texts] : groups) {
      std::map<QString, QString> taken;  // letter -> the first text with it
      for (const QString& text : texts) {
        const std::optional<QString> letter = MnemonicOf(text);
        if (!letter) continue;
        const auto [it, fresh] = taken.emplace(*letter, text);
        EXPECT_TRUE(fresh) << lang << ", " << group << ": \"" << it->second.toStdString()
                           << "\" and \"" << text.toStdString() << "\" share Alt+"
                           << letter->toStdString();
      }
    }
  }
}

// The help shows the document of the language, else the English one.
TEST_F(TranslationTest, HelpDocumentFollowsTheLanguage) {
  QTemporaryDir englishOnly;
  ASSERT_TRUE(QFile::copy(QStringLiteral(VORLIK_HELP_DIR "/vorlik.html"),
                          englishOnly.path() + QStringLiteral("/vorlik.html")));
  const struct {
    std::string Lang;
    std::string Dir;
    QString Document;
  } cases[] = {
      {"C", VORLIK_HELP_DIR, QStringLiteral("vorlik.html")},
      {"de_DE.UTF-8", VORLIK_HELP_DIR, QStringLiteral("vorlik.de.html")},
      {"fr_CA.UTF-8", VORLIK_HELP_DIR, QStringLiteral("vorlik.fr.html")},
      {"pt_BR.UTF-8", VORLIK_HELP_DIR, QStringLiteral("vorlik.pt_BR.html")},
      {"pt_PT.UTF-8", VORLIK_HELP_DIR, QStringLiteral("vorlik.pt_BR.html")},
      {"nl_BE.UTF-8", VORLIK_HELP_DIR, QStringLiteral("vorlik.nl.html")},
      {"de_DE.UTF-8", englishOnly.path().toStdString(), QStringLiteral("vorlik.html")},
  };
  for (const auto& c : cases) {
    UseEnvironment({{"LANG", c.Lang}});
    plat::SetHelpSearchPath({c.Dir});
    form->Contents1Click();
    QWidget* window = plat::HelpWindow("vorlik.hlp");
    ASSERT_TRUE(window) << c.Lang;
    auto* browser = window->findChild<QTextBrowser*>();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->source().fileName(), c.Document) << c.Lang << " " << c.Dir;
    plat::WinHelp(form.get(), "vorlik.hlp", plat::HELP_QUIT);
  }
  EXPECT_TRUE(boxes.empty());
}

// The text of each paragraph and list item of a help document.
std::set<QString> Paragraphs(const QString& doc) {
  static const QRegularExpression kParagraph(QStringLiteral("<(p|li)>(.*?)</\\1>"),
                                             QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression kTag(QStringLiteral("<[^>]*>"));
  std::set<QString> paragraphs;
  for (auto it = kParagraph.globalMatch(doc); it.hasNext();)
    paragraphs.insert(it.next().captured(2).remove(kTag).simplified());
  return paragraphs;
}

// The translated documents are whole documents of their language, each with
// the same sections as the English one and none of its paragraphs left in
// English.
TEST(HelpDocuments, EachLanguageHasAFullDocument) {
  const QString english = ReadText(QStringLiteral(VORLIK_HELP_DIR "/vorlik.html"));
  const QRegularExpression heading(QStringLiteral("<h[1-6][ >]"));
  const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
  ASSERT_GT(english.count(heading), 2);
  const std::set<QString> englishParagraphs = Paragraphs(english);
  ASSERT_GT(englishParagraphs.size(), 10u);
  for (const std::string& language : ListedLanguages()) {
    const QString doc = ReadText(QStringLiteral(VORLIK_HELP_DIR "/vorlik.") +
                                 QString::fromStdString(language) + QStringLiteral(".html"));
    ASSERT_FALSE(doc.isEmpty()) << language;
    // HTML names a territory with a hyphen: "pt-BR".
    const QString tag =
        QString::fromStdString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
    EXPECT_TRUE(doc.contains(QStringLiteral("<html lang=\"") + tag + QLatin1Char('"'))) << language;
    EXPECT_EQ(doc.count(heading), english.count(heading)) << language;
    for (const QString& p : Paragraphs(doc)) {
      EXPECT_FALSE(englishParagraphs.count(p) &&
                   p.contains(QRegularExpression(QStringLiteral("[a-z]{4}"))))
          << language << " left in English: " << p.toStdString();
    }
    // Every link into the document finds its target.
    for (auto it = link.globalMatch(doc); it.hasNext();) {
      const QString target = it.next().captured(1);
      EXPECT_TRUE(doc.contains(QStringLiteral("name=\"") + target + QLatin1Char('"')) ||
                  doc.contains(QStringLiteral("id=\"") + target + QLatin1Char('"')))
          << language << " #" << target.toStdString();
    }
  }
}

// Runs lupdate as update_translations does on a copy of a catalogue, in dir,
// and returns the copy's path.
QString UpdatedCopy(const QTemporaryDir& dir, const QString& source) {
  const QString copy = dir.path() + QLatin1Char('/') + QFileInfo(source).fileName();
  QFile::remove(copy);
  EXPECT_TRUE(QFile::copy(source, copy)) << source.toStdString();
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  QStringList args = QStringLiteral(VORLIK_LUPDATE_ARGS).split(QLatin1Char('|'));
  args << QStringLiteral("-ts") << copy;
  QProcess lupdate;
  lupdate.start(QStringLiteral(VORLIK_LUPDATE), args);
  EXPECT_TRUE(lupdate.waitForFinished(60000));
  EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
  return copy;
}

QString CataloguePath(const std::string& language) {
  return ResourcesDir() + QStringLiteral("/translations/vorlik_") +
         QString::fromStdString(language) + QStringLiteral(".ts");
}

// An entry whose text the code no longer has, kept for its translators.
bool IsLeftOver(const TMessage& m) {
  return m.Type == QLatin1String("vanished") || m.Type == QLatin1String("obsolete");
}

// Every language the build lists has its row here, and every row is a
// language the build lists.
TEST(LanguageRows, OnePerListedLanguage) {
  const std::vector<std::string> listed = ListedLanguages();
  ASSERT_FALSE(listed.empty());
  for (const std::string& code : listed) {
    EXPECT_TRUE(std::any_of(std::begin(kLanguageRows), std::end(kLanguageRows),
                            [&](const TLanguage& l) { return l.Language == code; }))
        << code << " is listed in VORLIK_LANGUAGES but has no row in kLanguageRows";
  }
  for (const TLanguage& l : kLanguageRows)
    EXPECT_NE(std::find(listed.begin(), listed.end(), l.Language), listed.end())
        << l.Language << " has a row but is not listed in VORLIK_LANGUAGES";
}

// The sources of the translations are complete and up to date: the code and
// layouts hold no text that a catalogue lacks, none is unfinished, and each
// translation keeps its placeholder and its mnemonic. Entries the code no
// longer has may stay for the translators; they are not shown.
TEST(TranslationSources, CompleteAndUpToDate) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const std::string& code : ListedLanguages()) {
    const char* language = code.c_str();
    const auto row = std::find_if(std::begin(kLanguageRows), std::end(kLanguageRows),
                                  [&](const TLanguage& l) { return l.Language == code; });
    const QString source = CataloguePath(code);
    const QString copy = UpdatedCopy(dir, source);

    const std::vector<TMessage> kept = ReadCatalogue(source);
    const std::vector<TMessage> fresh = ReadCatalogue(copy);
    ASSERT_FALSE(fresh.empty()) << language;
    EXPECT_EQ(fresh.size(), kept.size()) << language << ": run the update_translations target";
    for (const TMessage& m : fresh) {
      if (IsLeftOver(m)) continue;
      const std::string where = std::string(language) + " " + m.Context.toStdString() + " \"" +
                                m.Source.toStdString() + "\"";
      EXPECT_TRUE(m.Type.isEmpty()) << where << " is " << m.Type.toStdString();
      EXPECT_FALSE(m.Translation.isEmpty()) << where;
      for (const char* placeholder : {"%1", "%2", "%3"})
        EXPECT_EQ(m.Translation.count(QLatin1String(placeholder)),
                  m.Source.count(QLatin1String(placeholder)))
            << where << " " << placeholder;
      EXPECT_EQ(m.Translation.count(QLatin1Char('&')), m.Source.count(QLatin1Char('&'))) << where;
      // What the user typed stands in the quotes of the language.
      if (row != std::end(kLanguageRows) && m.Source.contains(QStringLiteral("'%1'"))) {
        EXPECT_TRUE(m.Translation.contains(row->Open + QStringLiteral("%1") + row->Close))
            << where << ": " << m.Translation.toStdString();
      }
      // Errors begin with a capital, as the parser's own do.
      if (m.Context == QLatin1String("QCommandLineParser") && m.Source.endsWith(QLatin1Char('.')) &&
          m.Source.front().isUpper()) {
        EXPECT_TRUE(m.Translation.front().isUpper()) << where;
      }
    }
  }
}

// A text that leaves the code (changed or dropped) stays in the catalogue,
// translation and all, marked as vanished.
TEST(TranslationSources, TextsGoneFromTheCodeStayForTheTranslators) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString text = ReadText(CataloguePath("de"));
  const QString gone = QStringLiteral(
      "    <message>\n        <source>A text the code no longer has</source>\n"
      "        <translation>Ein Text, den der Code nicht mehr hat</translation>\n    </message>\n");
  const qsizetype at = text.indexOf(QStringLiteral("</context>"));
  ASSERT_GT(at, 0);
  text.insert(at, gone);
  const QString changed = dir.path() + QStringLiteral("/changed/vorlik_de.ts");
  ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/changed")));
  QFile file(changed);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  file.close();

  const std::vector<TMessage> fresh = ReadCatalogue(UpdatedCopy(dir, changed));
  const auto it = std::find_if(fresh.begin(), fresh.end(), [](const TMessage& m) {
    return m.Source == QLatin1String("A text the code no longer has");
  });
  ASSERT_NE(it, fresh.end()) << "lupdate dropped a text the code no longer has";
  EXPECT_TRUE(IsLeftOver(*it)) << it->Type.toStdString();
  EXPECT_EQ(it->Translation, QStringLiteral("Ein Text, den der Code nicht mehr hat"));
}

// The folders and files lupdate reads, from its arguments.
std::vector<QString> TextSources() {
  std::vector<QString> sources;
  for (const QString& arg : QStringLiteral(VORLIK_LUPDATE_ARGS).split(QLatin1Char('|')))
    if (QFileInfo::exists(arg) && QDir(arg) != QDir(QStringLiteral(VORLIK_SOURCE_DIR)))
      sources.push_back(QFileInfo(arg).canonicalFilePath());
  return sources;
}

// Every file of the program that holds a text to translate is one lupdate
// reads; only the tests, the benchmarks and the tools are left out.
TEST(TranslationSources, LupdateReadsEveryFileWithTexts) {
  const std::vector<QString> sources = TextSources();
  ASSERT_FALSE(sources.empty());
  static const QRegularExpression kMarked(QStringLiteral(
      "\\b(tr|QT_TR_NOOP|QT_TRANSLATE_NOOP|VORLIK_TRANSLATE_NOOP|translate)\\s*\\(\\s*\""));
  const QDir top(QStringLiteral(VORLIK_SOURCE_DIR));
  int marked = 0;
  for (const QString& name : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (name == QLatin1String("tests") || name == QLatin1String("bench") ||
        name == QLatin1String("tools") ||
        !QFileInfo::exists(top.filePath(name) + QStringLiteral("/CMakeLists.txt")))
      continue;
    QDirIterator it(top.filePath(name), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = QFileInfo(it.next()).canonicalFilePath();
      if (!ReadText(path).contains(kMarked)) continue;
      ++marked;
      EXPECT_TRUE(std::any_of(sources.begin(), sources.end(),
                              [&](const QString& source) {
                                return path == source || path.startsWith(source + QLatin1Char('/'));
                              }))
          << path.toStdString() << " holds texts that lupdate does not read";
    }
  }
  EXPECT_GT(marked, 5);
}

// Where a text breaks its language's rule for the space before "!", "?",
// ":" and ";": French puts a no-break space there (and inside « »), the
// others no space at all. Returns the offending part, or nothing. (\\s and
// \\S take the no-break spaces for spaces.)
std::optional<QString> PunctuationFault(const std::string& language, const QString& text) {
  static const QRegularExpression kFrench(QStringLiteral("(\\S|[ \\t\\n])[:;!?»]|«(\\S|[ \\t\\n])"),
                                          QRegularExpression::UseUnicodePropertiesOption);
  static const QRegularExpression kOthers(QStringLiteral("\\s[:;!?]"),
                                          QRegularExpression::UseUnicodePropertiesOption);
  static const QRegularExpression kName(QStringLiteral("TALVO!"));
  QString plain = text;
  plain.remove(kName);
  const QRegularExpression& rule = language == "fr" ? kFrench : kOthers;
  for (auto it = rule.globalMatch(plain); it.hasNext();) {
    const auto m = it.next();
    // "...!" and "?!" need no space between their marks.
    if (language == "fr" && QStringLiteral(".!?").contains(plain[m.capturedStart(0)])) continue;
    return plain.mid(std::max<qsizetype>(0, m.capturedStart(0) - 12), 24);
  }
  return std::nullopt;
}

// The texts of a help document as they read: tags dropped, no-break spaces
// as characters, other entities as a letter.
QString HelpText(const QString& html) {
  QString text = html;
  text.replace(QRegularExpression(QStringLiteral("&(nbsp|#160|#[xX]0*[aA]0);")),
               QString(QChar(0x00a0)));
  text.replace(QRegularExpression(QStringLiteral("&(#8239|#[xX]202[fF]);")),
               QString(QChar(0x202f)));
  text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  text.replace(QRegularExpression(QStringLiteral("&(#?[0-9a-zA-Z]+);")), QStringLiteral("x"));
  return text;
}

// Every text of a language, each with where it stands: its catalogue's
// translations, its help document's text, and its desktop entry and
// metainfo fields.
std::vector<std::pair<std::string, QString>> LanguageTexts(const std::string& language) {
  const QString code = QString::fromStdString(language);
  std::vector<std::pair<std::string, QString>> texts;
  for (const TMessage& m : ReadCatalogue(CataloguePath(language)))
    if (!IsLeftOver(m)) texts.emplace_back("\"" + m.Source.toStdString() + "\"", m.Translation);
  texts.emplace_back("help", HelpText(ReadText(QStringLiteral(VORLIK_HELP_DIR "/vorlik.") + code +
                                               QStringLiteral(".html"))));
  const QString entry =
      ReadText(ResourcesDir() + QStringLiteral("/desktop/org.talvo.Vorlik.desktop"));
  // Keywords are a list with ";" between its words.
  const QRegularExpression field(
      QStringLiteral("^(?!Keywords)\\w+\\[") + code + QStringLiteral("\\]=(.*)$"),
      QRegularExpression::MultilineOption);
  for (auto it = field.globalMatch(entry); it.hasNext();)
    texts.emplace_back("desktop entry", it.next().captured(1));
  const QString info =
      ReadText(ResourcesDir() + QStringLiteral("/desktop/org.talvo.Vorlik.metainfo.xml"));
  const QRegularExpression element(QStringLiteral("xml:lang=\"") + code +
                                   QStringLiteral("\">([^<]*)<"));
  for (auto it = element.globalMatch(info); it.hasNext();)
    texts.emplace_back("metainfo", it.next().captured(1));
  return texts;
}

// Every translation, help document and desktop text keeps its language's
// spacing before punctuation.
TEST(TranslationSources, SpacesBeforePunctuationFollowTheLanguage) {
  for (const std::string& language : ListedLanguages()) {
    const auto texts = LanguageTexts(language);
    ASSERT_GT(texts.size(), 10u) << language;
    for (const auto& [where, text] : texts) {
      const std::optional<QString> fault = PunctuationFault(language, text);
      EXPECT_FALSE(fault) << language << " " << where << ": \""
                          << fault.value_or(QString()).toStdString() << "\"";
    }
  }
}

// Each language keeps the words its texts agreed on, in new texts too: one
// word for the dice and the faces, one form of address, the default named
// apart from the call box.
TEST(TranslationSources, EachLanguageKeepsItsWords) {
  const struct {
    std::string Language;
    QString Wrong;  // a pattern
    std::string Right;
  } words[] = {
      {"de", QStringLiteral("\\bAugen\\b"), "Augenzahlen for the faces"},
      {"de", QStringLiteral("stehenden? Ansage"), "aktuelle Ansage"},
      {"de", QStringLiteral("\\bVorgaben?\\b(?!:)"),
       "Standard for the default; Vorgabe: is the box"},
      {"it",
       QStringLiteral("\\b(vostr[aoie]|vi viene|potete|volete|dovete|tenete|scegliete|credete)\\b"),
       "tu, not voi"},
      {"it", QStringLiteral("\\b[Ii] suoi dadi\\b"), "tu, not Lei: i tuoi dadi"},
      {"it", QStringLiteral("\\bturno di gioco\\b"), "mano for the round"},
      {"fr", QStringLiteral("\\bUn tour\\b|\\btour suivant\\b"), "manche for the round"},
      {"nl", QStringLiteral("\\b[Ss]tenen\\b|\\bverdekt\\b"), "dobbelstenen, bedekt"},
      {"pt_BR", QStringLiteral("Jogar dados|, na vez\\b"), "Lançar dados, da vez"},
  };
  for (const auto& w : words) {
    if (std::find(ListedLanguages().begin(), ListedLanguages().end(), w.Language) ==
        ListedLanguages().end())
      continue;
    const QRegularExpression wrong(w.Wrong, QRegularExpression::UseUnicodePropertiesOption);
    ASSERT_TRUE(wrong.isValid()) << w.Wrong.toStdString();
    for (const auto& [where, text] : LanguageTexts(w.Language)) {
      const QRegularExpressionMatch m = wrong.match(text);
      EXPECT_FALSE(m.hasMatch())
          << w.Language << " " << where << ": \""
          << text.mid(std::max<qsizetype>(0, m.capturedStart() - 20), 50).simplified().toStdString()
          << "\", use " << w.Right;
    }
  }
}

// Each context of the catalogues is a class of the program, named as the code
// names it, or Qt's command line parser, to whose texts the program adds its
// own: "vorlik::TForm1" beside "TForm1", or a class that does not exist, would
// split or misname the texts of one window.
TEST(TranslationSources, OneContextPerClass) {
  QString code;
  for (const QString& source : TextSources()) {
    if (QFileInfo(source).isFile()) code += ReadText(source);
    QDirIterator it(source, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) code += ReadText(it.next());
  }
  ASSERT_FALSE(code.isEmpty());
  std::set<QString> contexts;
  for (const TMessage& m :
       ReadCatalogue(ResourcesDir() + QStringLiteral("/translations/vorlik_de.ts")))
    contexts.insert(m.Context);
  ASSERT_GT(contexts.size(), 3u);
  for (const QString& context : contexts) {
    if (context == QLatin1String("QCommandLineParser")) continue;
    const QRegularExpression declared(QStringLiteral("\\b(?:class|struct) ") +
                                      QRegularExpression::escape(context) +
                                      QStringLiteral("\\b[^;{]*\\{"));
    EXPECT_TRUE(code.contains(declared)) << context.toStdString() << " is no class of the program";
  }
}

// The desktop entry and the metainfo carry each translated field in every
// language.
TEST(DesktopFiles, TranslatedIntoEachLanguage) {
  const QString entry =
      ReadText(ResourcesDir() + QStringLiteral("/desktop/org.talvo.Vorlik.desktop"));
  const QString info =
      ReadText(ResourcesDir() + QStringLiteral("/desktop/org.talvo.Vorlik.metainfo.xml"));
  ASSERT_FALSE(entry.isEmpty());
  ASSERT_FALSE(info.isEmpty());
  for (const std::string& code : ListedLanguages()) {
    const char* language = code.c_str();
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
      EXPECT_TRUE(entry.contains(QLatin1String(key) + QLatin1Char('[') + QLatin1String(language) +
                                 QStringLiteral("]=")))
          << key << "[" << language << "]";
    }
    // Every translatable element of the metainfo: as many in the language as
    // in English.
    for (const char* element : {"summary", "p", "li", "keyword"}) {
      const QRegularExpression any(QStringLiteral("<") + QLatin1String(element) +
                                   QStringLiteral("(>| xml:lang=\"(\\w+)\">)"));
      int untagged = 0, tagged = 0;
      for (auto it = any.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(2).isEmpty())
          ++untagged;
        else if (m.captured(2) == QLatin1String(language))
          ++tagged;
      }
      EXPECT_GT(untagged, 0) << element;
      EXPECT_EQ(tagged, untagged) << element << " in " << language;
    }
  }
}

}  // namespace
}  // namespace vorlik::test
