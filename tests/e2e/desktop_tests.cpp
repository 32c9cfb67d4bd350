// SPDX-License-Identifier: MIT
// The real program under a real X11 window manager (openbox) and under a
// Wayland compositor (weston): what it tells the window manager about its
// dialogs, its keyboard shortcuts, and what it leaves in the settings folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "core/challenge.h"
#include "harness.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Buttons in client coordinates: Throw Dice and Liar !.
constexpr Point kThrow{556, 52};
constexpr Point kLiar{556, 132};

// An enabled button writes its caption in black; a disabled one in grey.
bool Enabled(const Screen& s, Point centre) {
  return s.CountDark(centre.X - 55, centre.Y - 15, centre.X + 55, centre.Y + 15) > 8;
}

std::string Prop(const Env& env, unsigned long id, const std::string& name) {
  return Run({"xprop", "-id", std::to_string(id), name}, env);
}

// _MOTIF_WM_HINTS as its five numbers: flags, functions, decorations, ...
std::vector<unsigned long> MotifHints(const Env& env, unsigned long id) {
  std::string text = Prop(env, id, "_MOTIF_WM_HINTS");
  std::vector<unsigned long> out;
  const auto eq = text.find('=');
  if (eq == std::string::npos) return out;
  std::istringstream in(text.substr(eq + 1));
  for (std::string item; std::getline(in, item, ',');) out.push_back(std::stoul(item, nullptr, 0));
  return out;
}

constexpr unsigned long kMwmHintsDecorations = 0x2;
constexpr unsigned long kMwmDecorMinimize = 0x20;
constexpr unsigned long kMwmDecorMaximize = 0x40;
constexpr unsigned long kMwmFuncMinimize = 0x8;
constexpr unsigned long kMwmFuncMaximize = 0x10;

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    ASSERT_TRUE(runtime.isValid());
    ASSERT_FALSE(x.Display().empty());
    wm.emplace(x);
  }

  // The settings folder and the runtime folder apart, as on a desktop.
  Game& Start() {
    game.emplace(x, config.path().toStdString(), VORLIK_BINARY,
                 Env{{"XDG_RUNTIME_DIR", runtime.path().toStdString()}});
    return *game;
  }
  Env XEnv() const { return x.BaseEnv(); }

  void WaitForNoWindow(const std::string& title) {
    game->WaitFor([&](const Screen&) { return game->Windows(title).empty(); },
                  "no window titled " + title);
  }
  // Keys to the main window, as a person would press them there.
  void KeyToMain(const std::string& keys) {
    game->FocusMain();
    game->Key(keys);
  }
  bool Iconic(unsigned long id) {
    return Prop(XEnv(), id, "WM_STATE").find("Iconic") != std::string::npos;
  }

  // The dialog is transient for the main window, typed a dialog, and its
  // hints ask for a title bar without minimise or maximise.
  // The main window's id as xprop prints it.
  std::string MainId() const {
    std::ostringstream main;
    main << "# 0x" << std::hex << game->Window().Id << "\n";
    return main.str();
  }
  void ExpectDialogHints(const WindowBox& dialog) {
    EXPECT_NE(Prop(XEnv(), dialog.Id, "WM_TRANSIENT_FOR").find(MainId()), std::string::npos)
        << Prop(XEnv(), dialog.Id, "WM_TRANSIENT_FOR") << " main " << MainId();
    EXPECT_NE(Prop(XEnv(), dialog.Id, "_NET_WM_WINDOW_TYPE").find("= _NET_WM_WINDOW_TYPE_DIALOG"),
              std::string::npos);
    const std::vector<unsigned long> mwm = MotifHints(XEnv(), dialog.Id);
    ASSERT_GE(mwm.size(), 3u) << Prop(XEnv(), dialog.Id, "_MOTIF_WM_HINTS");
    EXPECT_TRUE(mwm[0] & kMwmHintsDecorations) << "the decorations are left to the window manager";
    EXPECT_EQ(mwm[1] & (kMwmFuncMinimize | kMwmFuncMaximize), 0u);
    EXPECT_EQ(mwm[2] & (kMwmDecorMinimize | kMwmDecorMaximize), 0u);
    const std::string allowed = Prop(XEnv(), dialog.Id, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_EQ(allowed.find("MAXIMIZE"), std::string::npos) << allowed;
    EXPECT_NE(allowed.find("_NET_WM_ACTION_CLOSE"), std::string::npos) << allowed;
  }

  QTemporaryDir config;
  QTemporaryDir runtime;
  XServer x;
  std::optional<WindowManager> wm;
  std::optional<Game> game;
};

// openbox offers minimise on every dialog whatever its hints, and minimises
// the owner with it: the program undoes that while the setup is up.
TEST_F(Desktop, SetupDialogIsADialogThatStaysUpAndClosesAsCancel) {
  Start();
  KeyToMain("ctrl+n");
  const auto dialog = game->WaitForWindow("^New Game Setup$");
  ASSERT_TRUE(dialog);
  ExpectDialogHints(*dialog);

  e2e::Run({"xdotool", "windowminimize", std::to_string(dialog->Id)}, XEnv());
  // Minimised for a moment, then back: wait until both are up again, and
  // make sure they stay so.
  game->WaitFor([&](const Screen&) { return !Iconic(dialog->Id) && !Iconic(game->Window().Id); },
                "the setup dialog and the main window back on screen");
  std::this_thread::sleep_for(500ms);
  EXPECT_FALSE(Iconic(dialog->Id));
  EXPECT_FALSE(Iconic(game->Window().Id));
  EXPECT_FALSE(game->Windows("^New Game Setup$").empty());

  // The window manager's close (openbox: Alt+F4) counts as Cancel.
  game->Focus(*dialog);
  game->Key("alt+F4");
  WaitForNoWindow("^New Game Setup$");
  ASSERT_TRUE(game->Settle());
  EXPECT_FALSE(Enabled(game->Shot(), kThrow)) << "no game after a closed setup";
}

TEST_F(Desktop, AboutBoxIsADialogOfTheMainWindow) {
  Start();
  KeyToMain("alt+h");
  game->WaitFor([&](const Screen&) { return game->Menu().has_value(); }, "the Help menu");
  game->Key("a");
  const auto about = game->WaitForWindow("^Information$");
  ASSERT_TRUE(about);
  ExpectDialogHints(*about);
}

// The window manager gets the icon in the small sizes of menus and title
// bars as drawn, not scaled down from a large one. It comes just after the
// window's first picture.
TEST_F(Desktop, WindowIconComesInTheDrawnSizes) {
  Start();
  std::string icons;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while ((icons = Prop(XEnv(), game->Window().Id, "_NET_WM_ICON")).find("Icon (") ==
             std::string::npos &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(20ms);
  for (int size : {16, 22, 24, 32, 48, 64}) {
    const std::string entry = "Icon (" + std::to_string(size) + " x " + std::to_string(size) + ")";
    EXPECT_NE(icons.find(entry), std::string::npos) << entry;
  }
}

// F1, Ctrl+N and Ctrl+Q do what Help Contents, Game New and Game End do,
// End's question over a running game included.
TEST_F(Desktop, ShortcutsRunTheirMenuCommands) {
  Start();
  KeyToMain("F1");
  EXPECT_TRUE(game->WaitForWindow("^TALVO! Vorlik Help$"));

  KeyToMain("ctrl+n");
  const auto dialog = game->WaitForWindow("^New Game Setup$");
  ASSERT_TRUE(dialog);
  game->Focus(*dialog);
  game->Key("Return");
  game->WaitFor([](const Screen& s) { return Enabled(s, kThrow) && !Enabled(s, kLiar); },
                "the new game");

  KeyToMain("ctrl+q");
  auto box = game->WaitForWindow("^ $");
  ASSERT_TRUE(box) << "Ctrl+Q over a game asks first";
  // Modal for the whole program, yet the main window's own box.
  EXPECT_NE(Prop(XEnv(), box->Id, "_NET_WM_STATE").find("_NET_WM_STATE_MODAL"), std::string::npos);
  EXPECT_NE(Prop(XEnv(), box->Id, "WM_TRANSIENT_FOR").find(MainId()), std::string::npos);
  game->Focus(*box);
  game->Key("Escape");  // No
  WaitForNoWindow("^ $");
  ASSERT_TRUE(game->Settle());
  EXPECT_TRUE(game->Program().Running());
  EXPECT_TRUE(Enabled(game->Shot(), kThrow));

  KeyToMain("ctrl+q");
  box = game->WaitForWindow("^ $");
  ASSERT_TRUE(box);
  game->Focus(*box);
  game->Key("Return");  // Yes
  EXPECT_EQ(game->Program().Wait(kPatience), std::optional<int>(0));
}

// After a game and a close, the settings folder holds the settings file and
// its lock, and nothing else of the program's.
TEST_F(Desktop, SettingsFolderHoldsOnlyTheSettingsFileAndItsLock) {
  Start();
  KeyToMain("ctrl+n");
  const auto dialog = game->WaitForWindow("^New Game Setup$");
  ASSERT_TRUE(dialog);
  game->Focus(*dialog);
  for (const char* key : {"n", "a", "m", "e", "d", "Return"}) game->Key(key);  // seat 1, OK
  game->WaitFor([](const Screen& s) { return Enabled(s, kThrow); }, "the new game");
  KeyToMain("ctrl+q");
  const auto box = game->WaitForWindow("^ $");
  ASSERT_TRUE(box);
  game->Focus(*box);
  game->Key("Return");
  ASSERT_EQ(game->Program().Wait(kPatience), std::optional<int>(0));

  const QStringList entries =
      QDir(config.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  EXPECT_EQ(entries.join(u' ').toStdString(), ".vorlik.ini.lock vorlik.ini");
}

// The phone door's module, and the network libraries with it, are loaded
// only when Play on Phones is on: a game without phones never maps them.
TEST_F(Desktop, TheNetworkIsLoadedOnlyWithPlayOnPhonesOn) {
  struct TCase {
    const char* Settings;
    bool Loaded;
  } cases[] = {{"", false}, {"[Game]\nPhones=0\n", false}, {"[Game]\nPhones=1\n", true}};
  for (const TCase& c : cases) {
    std::ofstream(config.filePath("vorlik.ini").toStdString()) << c.Settings;
    Start();
    ASSERT_TRUE(game->Settle()) << c.Settings;
    std::ifstream in("/proc/" + std::to_string(game->Program().Pid()) + "/maps");
    const std::string maps((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(maps.find("libQt6Widgets"), std::string::npos);
    EXPECT_EQ(maps.find("/phones.so") != std::string::npos, c.Loaded) << c.Settings;
    EXPECT_EQ(maps.find("libQt6Network") != std::string::npos, c.Loaded) << c.Settings;
    EXPECT_EQ(maps.find("libqrencode") != std::string::npos, c.Loaded) << c.Settings;
    game.reset();
  }
}

// ---------------------------------------------------------------------------
// Wayland: weston's headless backend, looked at and driven through the
// accessibility bus, as there is no X server to ask.

bool WaitForFile(const QString& path) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!QFileInfo::exists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

class Wayland : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(config.isValid());
    ASSERT_TRUE(prefix.isValid());
    const std::string dir = runtime.path().toStdString();
    weston.emplace(std::vector<std::string>{"weston", "--backend=headless-backend.so",
                                            "--socket=wayland-vorlik", "--no-config",
                                            "--width=1024", "--height=768",
                                            // Drawn in memory, for screenshots.
                                            "--use-pixman", "--debug"},
                   Env{{"XDG_RUNTIME_DIR", dir}, {"WAYLAND_DISPLAY", ""}, {"DISPLAY", ""}});
    ASSERT_TRUE(WaitForFile(runtime.filePath(QStringLiteral("wayland-vorlik"))))
        << "weston did not start";
    bus.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--nofork",
                                         "--address=unix:path=" + dir + "/bus"},
                Env{{"XDG_RUNTIME_DIR", dir}});
    ASSERT_TRUE(WaitForFile(runtime.filePath(QStringLiteral("bus"))));
    env = {{"XDG_RUNTIME_DIR", dir},
           {"WAYLAND_DISPLAY", "wayland-vorlik"},
           {"DISPLAY", ""},
           {"QT_QPA_PLATFORM", "wayland"},
           {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir + "/bus"},
           {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
           {"XDG_CONFIG_HOME", config.path().toStdString()}};
    env.insert(env.end(), kEnglish.begin(), kEnglish.end());
    // The accessibility bus up before the program looks for it.
    int rc = -1;
    e2e::Run({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
              "org.a11y.Bus.GetAddress"},
             env, &rc);
    ASSERT_EQ(rc, 0) << "no accessibility bus";
  }

  // Top-level windows as role|name|showing|labels lines.
  std::string Windows() { return e2e::Run({DESKTOP_ATSPI_PROBE, "vorlik", "windows"}, env); }
  // A command of the accessibility probe on the program; its exit status.
  int Probe(std::vector<std::string> args) {
    args.insert(args.begin(), {DESKTOP_ATSPI_PROBE, "vorlik"});
    int rc = -1;
    e2e::Run(args, env, &rc);
    return rc;
  }
  bool WaitForWindows(const std::string& line, std::chrono::milliseconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
      const std::string now = Windows();
      if (now.find(line) != std::string::npos) return true;
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "no window " << line << " among:\n" << now;
        return false;
      }
      std::this_thread::sleep_for(100ms);
    }
  }

  // The compositor's output; weston's screenshooter writes it into the
  // folder it runs in.
  QImage Screenshot() {
    QDir shots(runtime.filePath(QStringLiteral("shots")));
    shots.mkpath(QStringLiteral("."));
    for (const QString& f : shots.entryList(QDir::Files)) shots.remove(f);
    e2e::Run({"sh", "-c", "cd \"$0\" && exec weston-screenshooter", shots.path().toStdString()},
             env);
    const QStringList files = shots.entryList({QStringLiteral("*.png")}, QDir::Files);
    if (files.isEmpty()) return {};
    return QImage(shots.filePath(files.first())).convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir runtime;
  QTemporaryDir config;
  QTemporaryDir prefix;
  Env env;
  std::optional<Process> weston;
  std::optional<Process> bus;
};

// The program starts on Wayland and shows its window; a message box comes
// up decorated (a copy of the program without its help document makes Help,
// Contents warn).
TEST_F(Wayland, WindowAndADecoratedMessageBoxAppear) {
  const QString program = prefix.filePath(QStringLiteral("vorlik"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(VORLIK_BINARY), program));
  Process game({program.toStdString()}, env);
  ASSERT_TRUE(WaitForWindows("frame|TALVO! Vorlik|1"));
  EXPECT_TRUE(game.Running());

  ASSERT_EQ(Probe({"press", "Contents"}), 0);
  const QString document = QDir::cleanPath(prefix.path() + "/../share/vorlik/vorlik.html");
  EXPECT_TRUE(
      WaitForWindows("alert| |1|The help file " + document.toStdString() + " could not be found."));

  // The box's warning icon on screen, and above it the box's title bar: a
  // window-modal box would come as a bare sheet, its edge just above.
  QRect icon;
  QImage shot;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (icon.isEmpty() && std::chrono::steady_clock::now() < deadline) {
    shot = Screenshot();
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QRgb p = shot.pixel(x, y);
        if (qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80) icon |= QRect(x, y, 1, 1);
      }
  }
  ASSERT_FALSE(icon.isEmpty()) << "no warning icon on screen";
  const auto light = [](QRgb p) {
    const int hi = std::max({qRed(p), qGreen(p), qBlue(p)});
    const int lo = std::min({qRed(p), qGreen(p), qBlue(p)});
    return lo >= 200 && hi - lo <= 24;
  };
  const int x = icon.right() + 25;
  int lightRows = 0;
  for (int y = icon.top() - 1; y >= 0 && light(shot.pixel(x, y)); --y) ++lightRows;
  EXPECT_GE(lightRows, 30) << "the box has no title bar above its content";
  EXPECT_TRUE(game.Running());
}

// The setup dialog on Wayland, with the focus in its first name field (Qt's
// text input, which weston's headless backend offers without a seat), then
// a whole game of four computer seats to the winner's box, and End.
TEST_F(Wayland, SetupDialogOpensAndAGameOfComputersPlaysToItsEnd) {
  {
    QFile ini(config.filePath(QStringLiteral("vorlik.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Game]\nDelay=0\n");  // Show Computer off: only the reveals wait
  }
  Process game({VORLIK_BINARY}, env);
  ASSERT_TRUE(WaitForWindows("frame|TALVO! Vorlik|1"));
  ASSERT_EQ(Probe({"press", "New"}), 0);
  ASSERT_TRUE(WaitForWindows("dialog|New Game Setup|1"));
  // Painted with the focus in a name field: a crash would come here.
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(game.Running()) << "the setup dialog's name field crashed the program";
  for (int seat = 1; seat <= 4; ++seat)
    ASSERT_EQ(Probe({"click", "radio button", "Player " + std::to_string(seat) + ": Computer"}), 0);
  ASSERT_EQ(Probe({"click", "push button", "OK"}), 0);
  // About twenty reveals of two seconds each.
  const std::string winner = vorlik::kWinnerPattern;
  ASSERT_TRUE(WaitForWindows("alert| |1|" + winner.substr(0, winner.find("%1")),
                             std::chrono::minutes(3)));
  ASSERT_EQ(Probe({"click", "push button", "OK"}), 0);
  ASSERT_TRUE(WaitForWindows("frame|TALVO! Vorlik|1"));
  EXPECT_EQ(Windows().find("alert|"), std::string::npos);
  // No game runs any more: End closes without a question.
  ASSERT_EQ(Probe({"press", "End"}), 0);
  EXPECT_EQ(game.Wait(kPatience), std::optional<int>(0));
}

}  // namespace
}  // namespace e2e
