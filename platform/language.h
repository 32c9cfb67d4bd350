// SPDX-License-Identifier: MIT
#pragma once
// The language of the user interface, taken from the environment, and the
// translations loaded for it.

#include <functional>
#include <string>
#include <vector>

class QString;

namespace plat {

using TGetEnv = std::function<const char*(const char* name)>;

// The message languages the environment asks for, best first, in the order
// gettext reads them: the locale of messages is the first non-empty one of
// LC_ALL, LC_MESSAGES and LANG; in the C or POSIX locale (or with none set)
// the list is empty and LANGUAGE is ignored; otherwise a non-empty LANGUAGE,
// a colon-separated list, takes the locale's place. Entries keep language and
// territory ("de", "pt_BR"); codeset and modifier are dropped.
std::vector<std::string> MessageLanguages(const TGetEnv& getEnv);
std::vector<std::string> MessageLanguages();

// The first wanted language that is English (the source texts: "" is
// returned) or that has a translation among the languages of the catalogues
// ("de", "pt_BR"): "pt_BR" is tried as itself and then as "pt"; a language
// with no catalogue of its own then takes one of its territories, so that
// "pt" and "pt_PT" get "pt_BR" rather than English. "" when none fits.
std::string ChooseLanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string>& catalogues);

// Chooses the language from the environment among the catalogues
// "<dir>/<name>_<language>.qm" and installs that catalogue together with
// Qt's own one of the same language, replacing what an earlier call
// installed. Ours is asked first, so that the texts of Qt's own classes it
// carries (the command line's) win over Qt's. Returns the language, "" for
// the untranslated texts.
std::string InstallTranslations(const QString& dir, const QString& name);

// The language the last InstallTranslations chose; "" for English.
const std::string& UiLanguage();

// A translated pattern with its "%1" replaced by text, whose bytes are kept
// as they are (QString::arg would turn bytes that are not UTF-8 into U+FFFD).
std::string FillIn(const QString& pattern, const std::string& text);

}  // namespace plat
