// SPDX-License-Identifier: MIT
#include "window/phone_module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace vorlik {

namespace {

TOpenPhoneDoor linked = nullptr;

}  // namespace

TOpenPhoneDoor PhoneDoorOpener(QString* error) {
  if (linked) return linked;
  static TOpenPhoneDoor opener = nullptr;
  if (opener) return opener;
  static QLibrary module;
  // The installed folder comes last, so its reason is the one told.
  for (const QString& dir :
       {QCoreApplication::applicationDirPath(), QString::fromUtf8(VORLIK_MODULE_DIR)}) {
    module.setFileName(dir + QLatin1String("/" VORLIK_PHONES_MODULE));
    // Every symbol the door takes from the program is bound now, so a
    // mismatch is found here and not in the middle of a game.
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (module.load()) {
      opener = reinterpret_cast<TOpenPhoneDoor>(module.resolve(kOpenPhoneDoor));
      if (opener) return opener;
    }
    if (error) *error = module.errorString();
    module.unload();
  }
  return nullptr;
}

void SetPhoneDoorOpener(TOpenPhoneDoor open) {
  linked = open;
}

}  // namespace vorlik
