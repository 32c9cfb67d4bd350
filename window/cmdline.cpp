// SPDX-License-Identifier: MIT
#include "window/cmdline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "platform/language.h"

namespace vorlik {

namespace {

// The options QGuiApplication, QApplication and the xcb platform take for
// themselves, and whether each takes a value. They are known here only so
// that they are not unknown; the parser hides them from the help.
struct TQtOption {
  const char* Name;
  bool Value;
};
constexpr TQtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"geometry", true},
    {"title", true},           {"icon", true},
    {"display", true},         {"name", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"reverse", false},        {"widgetcount", false},
    {"testability", false},    {"sync", false},
    {"nograb", false},         {"dograb", false},
    {"visual", true},          {"ncols", true},
    {"cmap", false},
};

// The parser's own texts, which our catalogues carry in every language: Qt's
// catalogues lack some (French has no line for -h and --help-all) and quote
// their arguments in another style than ours. Ours is asked first
// (platform/language.cpp); lupdate takes the texts from here.
[[maybe_unused]] constexpr const char* kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    //: %1 is what the user typed, in the quotes of the language.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    //: %1 is a comma-separated list of what the user typed.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    //: %1 is an option, in the quotes of the language.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    //: %1 is an option, in the quotes of the language.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

void Print(std::FILE* to, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
  std::fflush(to);
}

// Reads the command line; with print false it only tells whether anything
// would be printed (a value) or the game starts (none).
std::optional<int> Read(int argc, char** argv, bool print) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  if (args.isEmpty()) args << QStringLiteral("vorlik");
  const QString program = QFileInfo(args.first()).fileName();

  QCommandLineParser parser;
  // Qt's own options come with one dash: "-style fusion".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QCoreApplication::translate(
      "QCommandLineParser",
      "TALVO! Vorlik, a dice bluffing game for up to four players.\n"
      "The standard Qt options, such as -platform and -style, are accepted."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  for (const TQtOption& o : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(o.Name));
    if (o.Value) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  // Usage without an application object names no program; give it ours.
  const auto usage = [&] {
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), program);
    return text;
  };

  if (!parser.parse(args)) {
    if (print)
      Print(stderr,
            program + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + usage());
    return 2;
  }
  if (parser.isSet(help)) {
    if (print) Print(stdout, usage());
    return 0;
  }
  if (parser.isSet(QStringLiteral("help-all"))) {
    QString qt = QLatin1Char('\n') +
                 QCoreApplication::translate("QCommandLineParser", "Qt options:") +
                 QLatin1Char('\n');
    //: Stands for the value an option takes in the list of Qt's options:
    //: "-style <value>".
    const QString value = QCoreApplication::translate("QCommandLineParser", "value");
    for (const TQtOption& o : kQtOptions)
      qt +=
          QStringLiteral("  -%1%2\n")
              .arg(QLatin1String(o.Name), o.Value ? QStringLiteral(" <%1>").arg(value) : QString());
    if (print) Print(stdout, usage() + qt);
    return 0;
  }
  if (parser.isSet(version)) {
    if (print) Print(stdout, program + QStringLiteral(" ") + QStringLiteral(VORLIK_VERSION "\n"));
    return 0;
  }
  if (!parser.positionalArguments().isEmpty()) {
    //: %1 is what the user typed, in the quotes of the language; begins with a
    //: capital as the parser's own errors do.
    const QString error =
        QCoreApplication::translate("QCommandLineParser", "Unexpected argument '%1'.")
            .arg(parser.positionalArguments().first());
    if (print) Print(stderr, program + QStringLiteral(": ") + error + QLatin1Char('\n') + usage());
    return 2;
  }
  return std::nullopt;
}

bool Named(const char* variable) {
  return !qEnvironmentVariableIsEmpty(variable);
}

// Whether the window system Qt is to take has no display to open: X11 or
// Wayland (Qt's own choice when none is asked for) with neither DISPLAY nor
// WAYLAND_DISPLAY set, nor -display given. Qt would abort there. Any other
// platform (offscreen, vnc, ...) is left to Qt.
bool NoDisplay(int argc, char** argv) {
  QByteArray asked = qgetenv("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i) {
    const QByteArray arg(argv[i]);
    if (arg == "-platform" || arg == "--platform") asked = argv[i + 1];
    if (arg == "-display" || arg == "--display") return false;
  }
  bool wayland = asked.isEmpty();
  for (const QByteArray& entry : asked.split(';')) {
    const QByteArray name = entry.split(':').constFirst().trimmed();
    if (name.startsWith("wayland"))
      wayland = true;
    else if (name != "xcb" && !name.isEmpty())
      return false;
  }
  if (Named("DISPLAY") || Named("WAYLAND_DISPLAY")) return false;
  // Qt's Wayland support falls back to the socket wayland-0.
  const QString fallback = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/wayland-0");
  return !(wayland && Named("XDG_RUNTIME_DIR") && QFileInfo::exists(fallback));
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
  // Most command lines only hand options on to Qt: nothing to print, so
  // nothing is made before the game starts.
  const bool answers = argc > 1 && Read(argc, argv, false);
  const bool noDisplay = !answers && NoDisplay(argc, argv);
  if (!answers && !noDisplay) return std::nullopt;
  // The texts speak the user's language, which needs an application object;
  // this one lives only while they are printed, before the program's own. Its
  // one argument is the bare program name, which the usage line shows.
  QByteArray name = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit();
  char* coreArgv[] = {name.data(), nullptr};
  int coreArgc = 1;
  QCoreApplication core(coreArgc, coreArgv);
  plat::InstallTranslations(QStringLiteral(":/translations"), QStringLiteral("vorlik"));
  if (answers) return Read(argc, argv, true);
  //: Printed when the game is started outside a desktop session. DISPLAY and
  //: WAYLAND_DISPLAY are the names of environment variables, kept as they are.
  const QString error = QCoreApplication::translate(
      "QCommandLineParser",
      "No display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
  Print(stderr, QString::fromLocal8Bit(name) + QStringLiteral(": ") + error + QLatin1Char('\n'));
  return kNoDisplayExit;
}

}  // namespace vorlik
