// SPDX-License-Identifier: MIT
// The program in each of its languages, and unchanged in the C and English
// locales: the language taken from the environment, every text of the
// windows, menus and message boxes, the drawn texts and where they fit, Qt's
// own buttons, the help document and the translation sources themselves.

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QXmlStreamReader>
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

// Every language the program speaks: its catalogue's name, a locale that
// picks it, Qt's Yes and No in it, and the quotes its messages put around
// what the user typed.
struct TLanguage {
  std::string Language;
  std::string Locale;
  QString Yes, No;
  QString Open, Close;
};

void PrintTo(const TLanguage& l, std::ostream* os) {
  *os << l.Language;
}

const TLanguage kLanguages[] = {
    {"de", "de_DE.UTF-8", QStringLiteral("&Ja"), QStringLiteral("&Nein"), QStringLiteral("„"),
     QStringLiteral("“")},
    {"fr", "fr_FR.UTF-8", QStringLiteral("&Oui"), QStringLiteral("&Non"), QStringLiteral("«\u00a0"),
     QStringLiteral("\u00a0»")},
    {"es", "es_ES.UTF-8", QStringLiteral("&Sí"), QStringLiteral("&No"), QStringLiteral("«"),
     QStringLiteral("»")},
    {"it", "it_IT.UTF-8", QStringLiteral("&Sì"), QStringLiteral("&No"), QStringLiteral("«"),
     QStringLiteral("»")},
    {"nl", "nl_NL.UTF-8", QStringLiteral("&Ja"), QStringLiteral("&Nee"), QStringLiteral("‘"),
     QStringLiteral("’")},
    {"pt_BR", "pt_BR.UTF-8", QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("“"),
     QStringLiteral("”")},
};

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

// Words that are spelt the same in English and in that language.
bool IsSameWord(const std::string& language, const QString& english) {
  static const std::vector<std::pair<std::string, QString>> kSame = {
      {"de", QStringLiteral("OK")},      {"fr", QStringLiteral("OK")},
      {"de", QStringLiteral("Name")},    {"fr", QStringLiteral("&Options")},
      {"fr", QStringLiteral("Options")}, {"fr", QStringLiteral("Menu")},
      {"fr", QStringLiteral("Table")},   {"it", QStringLiteral("OK")},
      {"it", QStringLiteral("CPU")},     {"nl", QStringLiteral("OK")},
      {"pt_BR", QStringLiteral("OK")}};
  for (const auto& [lang, word] : kSame)
    if (lang == language && word == english) return true;
  return false;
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
    } else if (!IsSameWord(language, text)) {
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

// The translated documents are whole documents of their language, each with
// the same sections as the English one.
TEST(HelpDocuments, EachLanguageHasAFullDocument) {
  const QString english = ReadText(QStringLiteral(VORLIK_HELP_DIR "/vorlik.html"));
  const QRegularExpression heading(QStringLiteral("<h[1-6][ >]"));
  const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
  ASSERT_GT(english.count(heading), 2);
  for (const TLanguage& l : kLanguages) {
    const std::string& language = l.Language;
    const QString doc = ReadText(QStringLiteral(VORLIK_HELP_DIR "/vorlik.") +
                                 QString::fromStdString(language) + QStringLiteral(".html"));
    ASSERT_FALSE(doc.isEmpty()) << language;
    // HTML names a territory with a hyphen: "pt-BR".
    const QString tag =
        QString::fromStdString(language).replace(QLatin1Char('_'), QLatin1Char('-'));
    EXPECT_TRUE(doc.contains(QStringLiteral("<html lang=\"") + tag + QLatin1Char('"'))) << language;
    EXPECT_EQ(doc.count(heading), english.count(heading)) << language;
    EXPECT_NE(doc, english);
    // Every link into the document finds its target.
    for (auto it = link.globalMatch(doc); it.hasNext();) {
      const QString target = it.next().captured(1);
      EXPECT_TRUE(doc.contains(QStringLiteral("name=\"") + target + QLatin1Char('"')) ||
                  doc.contains(QStringLiteral("id=\"") + target + QLatin1Char('"')))
          << language << " #" << target.toStdString();
    }
  }
}

// The sources of the translations are complete and up to date: the code and
// layouts hold no text that a catalogue lacks, none is unfinished or left
// over, and each translation keeps its placeholder and its mnemonic.
TEST(TranslationSources, CompleteAndUpToDate) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const TLanguage& l : kLanguages) {
    const char* language = l.Language.c_str();
    const QString name =
        QStringLiteral("vorlik_") + QLatin1String(language) + QStringLiteral(".ts");
    const QString source = ResourcesDir() + QStringLiteral("/translations/") + name;
    const QString copy = dir.path() + QLatin1Char('/') + name;
    ASSERT_TRUE(QFile::copy(source, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QStringList args = QStringLiteral(VORLIK_LUPDATE_ARGS).split(QLatin1Char('|'));
    args << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(VORLIK_LUPDATE), args);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const std::vector<TMessage> kept = ReadCatalogue(source);
    const std::vector<TMessage> fresh = ReadCatalogue(copy);
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(fresh.size(), kept.size()) << language << ": run the update_translations target";
    for (const TMessage& m : fresh) {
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
      if (m.Source.contains(QStringLiteral("'%1'"))) {
        EXPECT_TRUE(m.Translation.contains(l.Open + QStringLiteral("%1") + l.Close))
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

// Each context of the catalogues is a class of the program, named as the code
// names it, or Qt's command line parser, to whose texts the program adds its
// own: "vorlik::TForm1" beside "TForm1", or a class that does not exist, would
// split or misname the texts of one window.
TEST(TranslationSources, OneContextPerClass) {
  QString code;
  for (const char* folder : {"/../window", "/../setup", "/../platform", "/../phones"}) {
    const QDir dir(ResourcesDir() + QLatin1String(folder));
    for (const QString& file : dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}))
      code += ReadText(dir.filePath(file));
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
  for (const TLanguage& l : kLanguages) {
    const char* language = l.Language.c_str();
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
