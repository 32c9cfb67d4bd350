// SPDX-License-Identifier: MIT
// The real program in the language of its environment: the setup dialog and
// the help window, reached through the menus' translated mnemonics.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using e2e::Game;
using e2e::Screen;
using e2e::WindowBox;

struct TLanguageCase {
  const char* Name;      // the test's
  const char* Language;  // the catalogue it shows, "" for English
  e2e::Env Env;
  // The patterns are anchored with ^ and $, so a longer title that merely contains the words does
  // not match.
  std::string GameMenu, NewItem, SetupTitle;  // keys, then a title pattern
  std::string HelpMenu, ContentsItem, HelpTitle;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TLanguageCase. Failure messages then show the title pattern in place of the struct's raw bytes.
void PrintTo(const TLanguageCase& c, std::ostream* os) {
  *os << c.SetupTitle;
}

class LanguageTest : public ::testing::TestWithParam<TLanguageCase> {};

// Names the test after its row, as in Environments/LanguageTest.SetupAndHelpInTheLanguage/German.
// GoogleTest wants these names unique and without spaces or punctuation, hence BrazilianPortuguese
// in one word.
std::string CaseName(const ::testing::TestParamInfo<TLanguageCase>& info) {
  return info.param.Name;
}

// xdotool matches titles in a locale that may not be installed, where a
// letter outside ASCII does not read as itself: each such letter matches any
// run of characters.
std::string TitlePattern(const std::string& title) {
  std::string pattern;
  for (std::size_t i = 0; i < title.size(); ++i) {
    if (static_cast<unsigned char>(title[i]) < 0x80) {
      pattern += title[i];
      continue;
    }
    while (i + 1 < title.size() && (static_cast<unsigned char>(title[i + 1]) & 0xC0) == 0x80) ++i;
    pattern += ".+";
  }
  return pattern;
}

// Opens a menu by its Alt mnemonic and picks an item by its letter; returns
// the window whose title matches once it shows.
std::vector<WindowBox> Command(Game& game, const std::string& menu, const std::string& item,
                               const std::string& titleText) {
  const std::string title = TitlePattern(titleText);
  game.FocusMain();
  game.Key(menu);
  game.WaitFor([&](const Screen&) { return game.Menu().has_value(); }, "the menu " + menu);
  game.Key(item);
  std::vector<WindowBox> windows;
  game.WaitFor(
      [&](const Screen&) {
        windows = game.Windows(title);
        return !windows.empty();
      },
      "a window titled " + title);
  return windows;
}

TEST_P(LanguageTest, SetupAndHelpInTheLanguage) {
  const TLanguageCase& c = GetParam();
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  e2e::XServer x;
  Game game(x, config.path().toStdString(), VORLIK_BINARY, c.Env);
  EXPECT_FALSE(game.Windows("^TALVO! Vorlik$").empty());

  const std::vector<WindowBox> setup = Command(game, c.GameMenu, c.NewItem, c.SetupTitle);
  ASSERT_FALSE(setup.empty());
  game.Focus(setup.front());
  game.Key("Escape");
  game.WaitFor([&](const Screen&) { return game.Windows(TitlePattern(c.SetupTitle)).empty(); },
               "the setup dialog to close");

  EXPECT_FALSE(Command(game, c.HelpMenu, c.ContentsItem, c.HelpTitle).empty());
  EXPECT_TRUE(game.Windows("^ $").empty()) << "a message box instead of the help";
}

// Each case: the menus' mnemonics and the titles in its language. The same
// language may come from more than one environment.
const TLanguageCase kCases[] = {
    {"German",
     "de",
     {{"LC_ALL", "de_DE.UTF-8"}},
     "alt+s",
     "n",
     "^Neues Spiel$",
     "alt+h",
     "i",
     "^Hilfe zu TALVO! Vorlik$"},
    {"French",
     "fr",
     {{"LC_ALL", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}},
     "alt+p",
     "n",
     "^Nouvelle partie$",
     "alt+a",
     "s",
     "^Aide de TALVO! Vorlik$"},
    {"BrazilianPortuguese",
     "pt_BR",
     {{"LC_ALL", "pt_BR.UTF-8"}},
     "alt+j",
     "n",
     "^Nova partida$",
     "alt+a",
     "c",
     "^Ajuda do TALVO! Vorlik$"},
    // Portuguese without a territory is Brazilian.
    {"Portuguese",
     "pt_BR",
     {{"LC_ALL", "de_DE.UTF-8"}, {"LANGUAGE", "pt"}},
     "alt+j",
     "n",
     "^Nova partida$",
     "alt+a",
     "c",
     "^Ajuda do TALVO! Vorlik$"},
    {"Spanish",
     "es",
     {{"LC_ALL", "es_ES.UTF-8"}},
     "alt+j",
     "n",
     "^Nueva partida$",
     "alt+a",
     "c",
     "^Ayuda de TALVO! Vorlik$"},
    {"Italian",
     "it",
     {{"LC_ALL", "it_IT.UTF-8"}},
     "alt+p",
     "n",
     "^Nuova partita$",
     "alt+a",
     "s",
     "^Guida di TALVO! Vorlik$"},
    {"Dutch",
     "nl",
     {{"LC_ALL", "nl_NL.UTF-8"}},
     "alt+s",
     "n",
     "^Nieuw spel$",
     "alt+h",
     "i",
     "^Hulp bij TALVO! Vorlik$"},
    // The C locale passes over LANGUAGE.
    {"C",
     "",
     {{"LC_ALL", "C"}, {"LANGUAGE", "de"}},
     "alt+g",
     "n",
     "^New Game Setup$",
     "alt+h",
     "c",
     "^TALVO! Vorlik Help$"},
};

INSTANTIATE_TEST_SUITE_P(Environments, LanguageTest, ::testing::ValuesIn(kCases), CaseName);

// Every language the build lists (VORLIK_LANGUAGES) has a case here.
TEST(LanguageCases, OnePerListedLanguage) {
  const std::string listed = VORLIK_LANGUAGES;
  std::size_t from = 0;
  while (from <= listed.size()) {
    const std::size_t to = std::min(listed.find('|', from), listed.size());
    const std::string code = listed.substr(from, to - from);
    from = to + 1;
    if (code.empty()) continue;
    EXPECT_TRUE(std::any_of(std::begin(kCases), std::end(kCases),
                            [&](const TLanguageCase& c) { return c.Language == code; }))
        << code << " is listed in VORLIK_LANGUAGES but has no case here";
  }
}

}  // namespace
