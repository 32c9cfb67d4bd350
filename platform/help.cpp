// SPDX-License-Identifier: MIT
#include "platform/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVBoxLayout>
#include <map>

#include "platform/helpview.h"
#include "platform/language.h"
#include "platform/msgbox.h"

namespace plat {

namespace {

std::vector<std::string>& SearchPathOverride() {
  static std::vector<std::string> dirs;
  return dirs;
}

std::vector<std::string> HelpSearchPath() {
  if (!SearchPathOverride().empty()) return SearchPathOverride();
  const QString exeDir = QCoreApplication::applicationDirPath();
  const QString exeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return {QDir::cleanPath(exeDir + QLatin1String("/../share/") + exeName).toStdString(),
          exeDir.toStdString()};
}

// Open help windows by document name, case ignored: "VORLIK.HLP",
// "vorlik.hlp" and "vorlik.html" get the same window.
std::map<QString, QPointer<QWidget>>& Windows() {
  static std::map<QString, QPointer<QWidget>> windows;
  return windows;
}

// "name.hlp" -> "name.html"; a name without an extension gets ".html".
QString DocumentName(const QString& helpFile) {
  const int slash = static_cast<int>(helpFile.lastIndexOf(QLatin1Char('/')));
  const QString base = helpFile.mid(slash + 1);
  if (base.endsWith(QLatin1String(".hlp"), Qt::CaseInsensitive))
    return helpFile.left(helpFile.size() - 4) + QLatin1String(".html");
  if (!base.contains(QLatin1Char('.'))) return helpFile + QLatin1String(".html");
  return helpFile;
}

QString WindowKey(const std::string& helpFile) {
  return DocumentName(QString::fromStdString(helpFile)).toLower();
}

// The document a missing help file stands for: the untranslated one, in the
// first folder searched.
QString ExpectedDocument(const std::string& helpFile) {
  const QString name = DocumentName(QString::fromStdString(helpFile));
  const std::vector<std::string> path = HelpSearchPath();
  if (name.contains(QLatin1Char('/')) || path.empty()) return QFileInfo(name).absoluteFilePath();
  return QDir::cleanPath(QDir(QString::fromStdString(path.front())).filePath(name));
}

// The document in the interface language first, then the English one:
// "name.html" in "pt_BR" is looked for as "name.pt_BR.html", "name.pt.html"
// and "name.html".
QStringList LocalisedNames(const QString& name) {
  QStringList names;
  const QString language = QString::fromStdString(UiLanguage());
  const int slash = static_cast<int>(name.lastIndexOf(QLatin1Char('/')));
  const int dot = static_cast<int>(name.lastIndexOf(QLatin1Char('.')));
  if (!language.isEmpty() && dot > slash) {
    const QString stem = name.left(dot + 1);
    const QString extension = name.mid(dot);
    names << stem + language + extension;
    const int underscore = static_cast<int>(language.indexOf(QLatin1Char('_')));
    if (underscore > 0) names << stem + language.left(underscore) + extension;
  }
  names << name;
  return names;
}

QString FindDocument(const std::string& helpFile) {
  for (const QString& name : LocalisedNames(DocumentName(QString::fromStdString(helpFile)))) {
    if (name.contains(QLatin1Char('/'))) {
      const QFileInfo info(name);
      if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
      continue;
    }
    for (const std::string& dir : HelpSearchPath()) {
      const QFileInfo info(QDir(QString::fromStdString(dir)), name);
      if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
    }
  }
  return QString();
}

// Closes the help window when its owner's window is closed or hidden by the
// program. Qt leaves child windows open then; minimizing (a spontaneous hide)
// does not count.
class TOwnerWatch : public QObject {
 public:
  TOwnerWatch(QWidget* ownerWindow, QWidget* helpWindow) : QObject(helpWindow), help_(helpWindow) {
    ownerWindow->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && !event->spontaneous()) help_->close();
    return false;
  }

 private:
  QWidget* help_;
};

// fallbackTitle: shown when the document has none, "<help file's base name> Help".
QWidget* MakeWindow(QWidget* owner, const QString& document, const QString& fallbackTitle) {
  auto* window = new THelpWindow(owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (owner) new TOwnerWatch(owner->window(), window);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* browser = new THelpView(window);
  browser->setOpenExternalLinks(true);
  layout->addWidget(browser);

  const auto retitle = [window, browser, fallbackTitle] {
    const QString title = browser->documentTitle();
    window->setWindowTitle(title.isEmpty() ? fallbackTitle : title);
  };
  QObject::connect(browser, &QTextBrowser::sourceChanged, window, retitle);
  browser->setSource(QUrl::fromLocalFile(document));
  retitle();
  window->resize(600, 500);
  return window;
}

}  // namespace

void SetHelpSearchPath(std::vector<std::string> dirs) {
  SearchPathOverride() = std::move(dirs);
}

QWidget* HelpWindow(const std::string& helpFile) {
  const auto it = Windows().find(WindowKey(helpFile));
  if (it == Windows().end() || !it->second || !it->second->isVisible()) return nullptr;
  return it->second;
}

bool WinHelp(QWidget* owner, const std::string& helpFile, unsigned command) {
  if (command == HELP_QUIT) {
    const auto it = Windows().find(WindowKey(helpFile));
    if (it != Windows().end()) {
      if (it->second) it->second->close();
      Windows().erase(it);
    }
    return true;
  }
  if (command != HELP_CONTENTS) return false;

  const QString document = FindDocument(helpFile);
  if (document.isEmpty()) {
    WarningBox(owner, FillIn(QCoreApplication::translate("THelpWindow",
                                                         "The help file %1 could not be found."),
                             ExpectedDocument(helpFile).toStdString()));
    return false;
  }
  QPointer<QWidget>& window = Windows()[WindowKey(helpFile)];
  if (!window) {
    const QString base =
        QFileInfo(DocumentName(QString::fromStdString(helpFile))).completeBaseName();
    window =
        //: The help window's title when the document has none; %1 is the document's name.
        MakeWindow(owner, document,
                   QCoreApplication::translate("THelpWindow", "%1 Help").arg(base));
  } else if (auto* browser = window->findChild<QTextBrowser*>()) {
    // Back to the contents, picking up a document that changed meanwhile.
    browser->setSource(QUrl::fromLocalFile(document));
    browser->reload();
  }
  window->show();
  window->raise();
  window->activateWindow();
  return true;
}

}  // namespace plat
