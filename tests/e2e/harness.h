// SPDX-License-Identifier: MIT
#pragma once
// Drives the real program in its own Xvfb server the way a person would:
// pointer and keys through xdotool, eyes through screenshots of the root
// window. Every wait polls the screen against a deadline.

#include <sys/types.h>

#include <QImage>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

using Env = std::vector<std::pair<std::string, std::string>>;
using Colour = unsigned;  // 0xRRGGBB

inline constexpr Colour kGreen = 0x008000;
inline constexpr Colour kLime = 0x00FF00;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kRed = 0xFF0000;

inline constexpr std::chrono::milliseconds kPatience{15000};

// The program speaks the language of the environment: this pins it to
// English, whose texts the suites look for, whatever the tester's desktop
// speaks. A test of another language replaces it.
inline const Env kEnglish = {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", ""}};

// A child process started with extra environment variables.
class Process {
 public:
  Process(const std::vector<std::string>& argv, const Env& env, int stdoutFd = -1);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running();
  // The exit status (or 128 + signal) once the process ends within timeout.
  std::optional<int> Wait(std::chrono::milliseconds timeout);
  // SIGTERM, then SIGKILL if it lingers.
  void Stop();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Runs a command to its end and returns its standard output; fails the
// current test if it does not end within 20 s.
std::string Run(const std::vector<std::string>& argv, const Env& env, int* exitCode = nullptr);

// An Xvfb server on the first free display number.
class XServer {
 public:
  XServer();
  const std::string& Display() const { return display_; }
  Env BaseEnv() const { return {{"DISPLAY", display_}}; }

 private:
  std::optional<Process> process_;
  std::string display_;
};

// The openbox window manager on an X server, with a settings folder of its
// own; ready once it has announced itself on the root window.
class WindowManager {
 public:
  explicit WindowManager(const XServer& x);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  std::string configHome_;
  std::optional<Process> process_;
};

struct Point {
  int X = 0;
  int Y = 0;
};

// One screenshot, read in the main window's client coordinates.
class Screen {
 public:
  Screen(QImage image, Point origin) : image_(std::move(image)), origin_(origin) {}
  // clBlack-like 0x1000000 outside the screen, so it never equals a colour.
  unsigned At(int x, int y) const;
  int Count(Colour c, int left, int top, int right, int bottom) const;
  int CountDark(int left, int top, int right, int bottom) const;
  bool All(Colour c, int left, int top, int right, int bottom) const;
  // True when the bitmap appears unscaled with its top-left corner at (x, y).
  bool Matches(const QImage& bitmap, int x, int y) const;
  const QImage& Image() const { return image_; }
  Point Origin() const { return origin_; }

 private:
  QImage image_;
  Point origin_;
};

struct WindowBox {
  unsigned long Id = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
};

// The game program on an X server, with its own settings folder.
class Game {
 public:
  // Starts the program and waits for its main window's first paint.
  // extraEnv adds to or replaces the environment the program gets.
  Game(const XServer& x, const std::string& configHome, const std::string& program = VORLIK_BINARY,
       const Env& extraEnv = {});
  ~Game();

  Process& Program() { return *process_; }
  const WindowBox& Window() const { return window_; }

  QImage RootShot() const;
  Screen Shot() const;
  // Polls screenshots until ok holds; fails the test with what otherwise.
  std::optional<Screen> WaitFor(const std::function<bool(const Screen&)>& ok,
                                const std::string& what,
                                std::chrono::milliseconds timeout = kPatience) const;

  // Polls until a visible window of ours has a title matching the regular
  // expression; the first such window, or none (the test has failed).
  std::optional<WindowBox> WaitForWindow(const std::string& titleRegex,
                                         const std::string& what = "") const;

  // Sees every screenshot WaitFor takes, before its condition does.
  std::function<void(const Screen&)> Watch;

  // Client-area coordinates.
  void Click(int x, int y) const;
  void Press(int x, int y) const;
  void Release() const;
  void Key(const std::string& keys) const;
  // A click on a menu bar title, at x from the window's left edge.
  void ClickMenuTitle(int x) const;
  // The visible top-level windows whose title matches the regular expression.
  std::vector<WindowBox> Windows(const std::string& titleRegex) const;
  // The open menu: a window of ours that hangs from the menu bar.
  std::optional<WindowBox> Menu() const;
  void Focus(const WindowBox& w) const;
  // Gives the main window the keyboard (there is no window manager to do it).
  void FocusMain() const { Focus(window_); }

  // Returns once the program has handled every earlier input event and shown
  // the result: the Help menu is opened and closed through the pointer, which
  // the program can only do from its event loop. Gives up early (returning
  // false) when a message box is up, as the main window then ignores input.
  bool Settle() const;

  // Menu bar title positions from the window's left edge.
  static constexpr int kGameTitle = 24;
  static constexpr int kOptionsTitle = 72;
  static constexpr int kHelpTitle = 118;

 private:
  Env env_;
  std::optional<Process> process_;
  WindowBox window_;
  Point origin_;
  int menuHeight_ = 0;
};

WindowBox Geometry(const Env& env, unsigned long id);

}  // namespace e2e
