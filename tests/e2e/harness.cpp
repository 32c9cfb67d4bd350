// SPDX-License-Identifier: MIT
#include "harness.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <thread>

// Runs helper programs as child processes and uses them to start an X server, launch the game,
// send it input and read the screen. Process spawns and reaps a child, Run adds a pipe that
// collects a command's output, and XServer, WindowManager and Game each keep a long-lived Process.
// Input goes out through xdotool commands, and screenshots come back as Screen objects. Client
// coordinates mean something only once Game's constructor has found the window and the height of
// its menu bar. Failures are recorded with ADD_FAILURE rather than thrown, so callers carry on and
// must check what they get back.
extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Gives the next poll a moment; the X server and the program need the CPU.
void Breathe() {
  std::this_thread::sleep_for(20ms);
}

// An inherited entry is dropped when extra names it: with DISPLAY=:5 in extra, an inherited
// DISPLAY=:0 does not reach the child. A name given twice within extra is passed on twice.
std::vector<std::string> MergedEnvironment(const Env& extra) {
  std::vector<std::string> out;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& [k, v] : extra) replaced |= k == name;
    if (!replaced) out.push_back(entry);
  }
  for (const auto& [k, v] : extra) out.push_back(k + "=" + v);
  return out;
}

// The pointers lead into the caller's strings, which must stay alive and unchanged while the array
// is in use. The closing null marks the end for the spawn call.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Follows the shell's convention: a child killed by SIGKILL (9) gives 137, so a signal cannot be
// mistaken for exit status 0.
int Decode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Process

Process::Process(const std::vector<std::string>& argv, const Env& env, int stdoutFd) {
  // The spawn call wants writable char pointers, so it gets copies that live until it returns.
  std::vector<std::string> args = argv;
  std::vector<std::string> envs = MergedEnvironment(env);
  std::vector<char*> cargs = CStrings(args);
  std::vector<char*> cenv = CStrings(envs);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 is not close-on-exec, so the child keeps its stdout while a
  // close-on-exec original disappears.
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
  const int rc = posix_spawnp(&pid_, cargs[0], &actions, nullptr, cargs.data(), cenv.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself. Resetting pid_ to -1 makes Running false, so
  // Stop never signals a child that did not start.
  if (rc != 0) {
    ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(rc);
    pid_ = -1;
  }
}

Process::~Process() {
  Stop();
}

// Also reaps the child. The status is kept from then on, because the system may give a reaped pid
// to another process.
bool Process::Running() {
  if (pid_ < 0 || status_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = Decode(status);
    return false;
  }
  return true;
}

// Running is asked before the clock, so even a zero timeout notices a child that has ended. A
// child that never started gives nullopt at once, the same answer as a timeout.
std::optional<int> Process::Wait(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (Running()) {
    if (Clock::now() > deadline) return std::nullopt;
    Breathe();
  }
  return status_;
}

// An unreaped child still owns its pid, so checking Running first keeps the signals from reaching
// a stranger. The last Wait reaps the killed child.
void Process::Stop() {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  if (Wait(3s)) return;
  kill(pid_, SIGKILL);
  Wait(3s);
}

// A non-zero exit status does not fail the test; it is only handed out through exitCode, as -1 if
// the child has not ended in time.
std::string Run(const std::vector<std::string>& argv, const Env& env, int* exitCode) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return {};
  }
  Process p(argv, env, fds[1]);
  // The parent's write end must be closed, or read would never see the end of the output.
  close(fds[1]);
  std::string out;
  const auto deadline = Clock::now() + 20s;
  char buf[65536];
  for (;;) {
    pollfd pfd{fds[0], POLLIN, 0};
    // Recomputed on each turn, so the 20 s cover the whole command and a slow trickle of output
    // cannot stretch them.
    const int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
    if (left <= 0 || poll(&pfd, 1, left) <= 0) {
      ADD_FAILURE() << argv[0] << " did not finish";
      break;
    }
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  // Output can end before the process does, hence a further wait. A child that is still running is
  // stopped by p's destructor.
  const std::optional<int> status = p.Wait(5s);
  if (exitCode) *exitCode = status.value_or(-1);
  return out;
}

// ---------------------------------------------------------------------------
// XServer

XServer::XServer() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return;
  }
  // Xvfb writes the display number it took to the descriptor -displayfd names;
  // that descriptor alone must survive the exec.
  const int writeFd = fcntl(fds[1], F_DUPFD, 10);
  close(fds[1]);
  // An X server resets when its last client leaves, and drops every
  // connection still being set up as it does: a program that connects just as
  // a short-lived client (xprop, xdotool) disconnects is refused. -noreset
  // keeps the server as it is from start to end.
  process_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(writeFd),
                                            "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                            "-noreset"},
                   Env{});
  // With this copy closed, an Xvfb that dies early ends the pipe, and the loop below stops without
  // using up its 20 s.
  close(writeFd);
  std::string number;
  const auto deadline = Clock::now() + 20s;
  // The number may arrive in pieces: "1" followed by "2\n" means display 12, so only the newline
  // completes it.
  while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
    pollfd pfd{fds[0], POLLIN, 0};
    if (poll(&pfd, 1, 200) <= 0) continue;
    char c[16];
    const ssize_t n = read(fds[0], c, sizeof c);
    if (n <= 0) break;
    number.append(c, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (number.find('\n') == std::string::npos) {
    ADD_FAILURE() << "Xvfb did not report a display";
    return;
  }
  // Xvfb listens before it reports the number: a client that comes before it
  // is ready waits in the socket's queue.
  display_ = ":" + number.substr(0, number.find('\n'));
}

// ---------------------------------------------------------------------------
// WindowManager

WindowManager::WindowManager(const XServer& x) {
  // mkdtemp writes the final name over the X's, so this must be a writable array.
  char tmpl[] = "/tmp/e2e-openbox-XXXXXX";
  if (!mkdtemp(tmpl)) {
    ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
    return;
  }
  configHome_ = tmpl;
  Env env = x.BaseEnv();
  env.push_back({"XDG_CONFIG_HOME", configHome_});
  process_.emplace(std::vector<std::string>{"openbox"}, env);
  // An EWMH window manager names its check window on the root window.
  const auto deadline = Clock::now() + 20s;
  while (Clock::now() < deadline) {
    const std::string root = Run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, env);
    if (root.find("window id") != std::string::npos) return;
    // An openbox that has already exited will not announce itself, so the wait ends early.
    if (!process_->Running()) break;
    Breathe();
  }
  ADD_FAILURE() << "openbox did not start";
}

WindowManager::~WindowManager() {
  // The process ends before its folder is removed; left to member destruction, it would still be
  // running during the removal.
  process_.reset();
  if (!configHome_.empty()) {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(configHome_, ec);
  }
}

// ---------------------------------------------------------------------------
// Screen

unsigned Screen::At(int x, int y) const {
  const int sx = origin_.X + x;
  const int sy = origin_.Y + y;
  // One above the largest 24-bit colour. The mask below strips alpha, so pixels compare directly
  // with 0xRRGGBB values.
  if (!image_.valid(sx, sy)) return 0x1000000;
  return image_.pixel(sx, sy) & 0xFFFFFFu;
}

// Right and bottom are exclusive: left 10, right 13, top 0, bottom 2 covers 6 pixels.
int Screen::Count(Colour c, int left, int top, int right, int bottom) const {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += At(x, y) == c;
  return n;
}

int Screen::CountDark(int left, int top, int right, int bottom) const {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      const unsigned p = At(x, y);
      // The first test keeps out pixels beyond the screen, whose value has zero in all three
      // channels and would otherwise count as black.
      n += p < 0x1000000 && ((p >> 16) & 0xFF) < 80 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
    }
  return n;
}

// A pixel outside the screen makes this false; an empty rectangle gives true.
bool Screen::All(Colour c, int left, int top, int right, int bottom) const {
  return Count(c, left, top, right, bottom) == (right - left) * (bottom - top);
}

bool Screen::Matches(const QImage& bitmap, int x, int y) const {
  // A few scattered pixels first: most places fail there.
  for (int i = 0; i < 7; ++i) {
    // The modulo keeps the probes inside small bitmaps, and needs a bitmap that is not empty.
    const int bx = (i * 17 + 5) % bitmap.width();
    const int by = (i * 23 + 11) % bitmap.height();
    if (At(x + bx, y + by) != (bitmap.pixel(bx, by) & 0xFFFFFFu)) return false;
  }
  for (int by = 0; by < bitmap.height(); ++by)
    for (int bx = 0; bx < bitmap.width(); ++bx)
      if (At(x + bx, y + by) != (bitmap.pixel(bx, by) & 0xFFFFFFu)) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Game

WindowBox Geometry(const Env& env, unsigned long id) {
  WindowBox w;
  w.Id = id;
  // xwininfo rather than xdotool getwindowgeometry, which counts the frame
  // of a window manager twice.
  std::istringstream in(Run({"xwininfo", "-id", std::to_string(id)}, env));
  for (std::string line; std::getline(in, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const auto start = line.find_first_not_of(' ');
    // A line "  Width: 800" gives the key "Width" and the value 800. Fields that are not found
    // stay 0.
    const std::string key = line.substr(start, colon - start);
    const int value = std::atoi(line.c_str() + colon + 1);
    if (key.rfind("Absolute upper-left X", 0) == 0) w.X = value;
    if (key.rfind("Absolute upper-left Y", 0) == 0) w.Y = value;
    if (key.rfind("Width", 0) == 0) w.Width = value;
    if (key.rfind("Height", 0) == 0) w.Height = value;
  }
  return w;
}

Game::Game(const XServer& x, const std::string& configHome, const std::string& program,
           const Env& extraEnv)
    : env_(x.BaseEnv()) {
  env_.push_back({"XDG_CONFIG_HOME", configHome});
  env_.push_back({"XDG_RUNTIME_DIR", configHome});
  env_.push_back({"QT_QPA_PLATFORM", "xcb"});
  env_.insert(env_.end(), kEnglish.begin(), kEnglish.end());
  for (const auto& [key, value] : extraEnv) {
    auto same = [&key = key](const auto& kv) { return kv.first == key; };
    const auto it = std::find_if(env_.begin(), env_.end(), same);
    // Replacing in place avoids duplicate names and keeps DISPLAY at the front, where RootShot
    // reads it.
    if (it != env_.end())
      it->second = value;
    else
      env_.push_back({key, value});
  }
  process_.emplace(std::vector<std::string>{program}, env_);

  // One deadline covers both the window's appearance and its first paint.
  const auto deadline = Clock::now() + kPatience;
  std::vector<WindowBox> found;
  while ((found = Windows("^TALVO! Vorlik$")).empty() && Clock::now() < deadline) Breathe();
  if (found.empty()) {
    ADD_FAILURE() << "the main window did not appear";
    return;
  }
  window_ = found.front();
  // The client area starts below the menu bar: find the scoreboard frame's
  // top edge (black, lime, ..., black rows from client y 349) in the window.
  while (Clock::now() < deadline) {
    const QImage shot = RootShot();
    // Tries each height against the same screenshot. At dy 22, the probe at client row 348 reads
    // row 370 of the window. Height 0 stands for not found.
    for (int dy = 0; dy < 80 && menuHeight_ == 0; ++dy) {
      const Screen s(shot, {window_.X, window_.Y + dy});
      if (s.At(300, 348) == kGreen && s.At(300, 349) == kBlack && s.At(300, 350) == kLime &&
          s.At(12, 360) == kGreen && s.At(13, 360) == kBlack)
        menuHeight_ = dy;
    }
    if (menuHeight_ > 0) break;
    Breathe();
  }
  if (menuHeight_ == 0) ADD_FAILURE() << "the scoreboard frame was never drawn";
  origin_ = {window_.X, window_.Y + menuHeight_};
}

Game::~Game() {
  process_->Stop();
}

QImage Game::RootShot() const {
  const std::string ppm =
      Run({"import", "-display", env_.front().second, "-window", "root", "ppm:-"}, env_);
  QImage image;
  image.loadFromData(QByteArray(ppm.data(), static_cast<qsizetype>(ppm.size())), "PPM");
  return image.convertToFormat(QImage::Format_RGB32);
}

Screen Game::Shot() const {
  return Screen(RootShot(), origin_);
}

std::optional<Screen> Game::WaitFor(const std::function<bool(const Screen&)>& ok,
                                    const std::string& what,
                                    std::chrono::milliseconds timeout) const {
  // The condition is tried at least once, and a success is accepted even if the deadline passed
  // during the screenshot. The screenshot returned is the one that satisfied it.
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    Screen s = Shot();
    if (Watch) Watch(s);
    if (ok(s)) return s;
    if (Clock::now() > deadline) {
      ADD_FAILURE() << "timed out waiting for " << what;
      return std::nullopt;
    }
    Breathe();
  }
}

// Returns when xdotool ends, which says nothing about the program having handled the click; follow
// with WaitFor or Settle.
void Game::Click(int x, int y) const {
  Run({"xdotool", "mousemove", std::to_string(origin_.X + x), std::to_string(origin_.Y + y),
       "click", "1"},
      env_);
}

// Button 1 stays down until Release, which lets go wherever the pointer then is.
void Game::Press(int x, int y) const {
  Run({"xdotool", "mousemove", std::to_string(origin_.X + x), std::to_string(origin_.Y + y),
       "mousedown", "1"},
      env_);
}

void Game::Release() const {
  Run({"xdotool", "mouseup", "1"}, env_);
}

void Game::Key(const std::string& keys) const {
  Run({"xdotool", "key", keys}, env_);
}

void Game::ClickMenuTitle(int x) const {
  Run({"xdotool", "mousemove", std::to_string(window_.X + x),
       std::to_string(window_.Y + menuHeight_ / 2), "click", "1"},
      env_);
}

std::optional<WindowBox> Game::WaitForWindow(const std::string& titleRegex,
                                             const std::string& what) const {
  // Holds the latest search result, so it is still empty after a timeout. The screenshot is
  // ignored; WaitFor supplies the polling and the failure message.
  std::vector<WindowBox> found;
  WaitFor(
      [&](const Screen&) {
        found = Windows(titleRegex);
        return !found.empty();
      },
      what.empty() ? "a window titled " + titleRegex : what);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::vector<WindowBox> Game::Windows(const std::string& titleRegex) const {
  std::vector<WindowBox> out;
  std::istringstream in(Run({"xdotool", "search", "--onlyvisible", "--name", titleRegex}, env_));
  for (unsigned long id; in >> id;) out.push_back(Geometry(env_, id));
  return out;
}

std::optional<WindowBox> Game::Menu() const {
  std::istringstream in(
      Run({"xdotool", "search", "--onlyvisible", "--classname", "^vorlik$"}, env_));
  for (unsigned long id; in >> id;) {
    if (id == window_.Id) continue;
    const WindowBox w = Geometry(env_, id);
    // A menu is told from other windows by its top edge, which lies on the first client row:
    // window at 100, bar of 22, menu at 122.
    if (w.Y == origin_.Y) return w;
  }
  return std::nullopt;
}

// --sync waits for the focus to change, so keys sent next go to this window.
void Game::Focus(const WindowBox& w) const {
  Run({"xdotool", "windowfocus", "--sync", std::to_string(w.Id)}, env_);
}

bool Game::Settle() const {
  // An open menu highlights its title in the menu bar.
  const auto titleLit = [this](const Screen& s) {
    const QImage& img = s.Image();
    // Image() is the raw root screenshot, so these are root coordinates, not client ones.
    const int y = window_.Y + menuHeight_ / 2;
    for (int x = window_.X + kHelpTitle - 10; x < window_.X + kHelpTitle + 10; ++x) {
      const QRgb p = img.pixel(x, y);
      // The margin rules out greys, where blue and red are about equal.
      if (qBlue(p) > qRed(p) + 80) return true;  // the style's highlight is blue
    }
    return false;
  };
  ClickMenuTitle(kHelpTitle);
  bool boxUp = false;
  const auto opened = WaitFor(
      [&](const Screen& s) {
        // Checked first, so the window search runs only while the title is unlit.
        if (titleLit(s)) return true;
        boxUp = !Windows("^ $").empty();
        return boxUp;
      },
      "the Help menu to open");
  // A timeout has already failed the test, while a message box only returns false.
  if (!opened || boxUp) return false;
  ClickMenuTitle(kHelpTitle);
  return WaitFor([&](const Screen& s) { return !titleLit(s); }, "the Help menu to close")
      .has_value();
}

}  // namespace e2e
