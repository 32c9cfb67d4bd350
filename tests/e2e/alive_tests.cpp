// SPDX-License-Identifier: MIT
// The real program stays alive to the window system while the computer plays:
// it answers liveness pings and repaints what a closed dialog uncovers, yet
// clicks and close requests made meanwhile act only once the computer is done.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QTemporaryDir>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <thread>

#include "harness.h"
#include "table.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// A second client on the program's X server that plays the window manager's
// part in the WM_PROTOCOLS conversation.
class WmClient {
 public:
  explicit WmClient(const std::string& display) : c_(xcb_connect(display.c_str(), nullptr)) {
    if (xcb_connection_has_error(c_)) {
      ADD_FAILURE() << "cannot connect to " << display;
      return;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    protocols_ = Atom("WM_PROTOCOLS");
    ping_ = Atom("_NET_WM_PING");
    delete_ = Atom("WM_DELETE_WINDOW");
    // A ping's answer is sent to the root window, for those watching its structure.
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
  }
  ~WmClient() { xcb_disconnect(c_); }
  WmClient(const WmClient&) = delete;
  WmClient& operator=(const WmClient&) = delete;

  // Pings the window; true if it answers within timeout.
  bool Ping(unsigned long window, std::chrono::milliseconds timeout) {
    const std::uint32_t stamp = ++stamp_;
    Send(window, ping_, stamp);
    const auto deadline = Steady::now() + timeout;
    while (Steady::now() < deadline) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        bool answer = false;
        if ((e->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
          const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
          answer = m->type == protocols_ && m->data.data32[0] == ping_ &&
                   m->data.data32[1] == stamp && m->data.data32[2] == window;
        }
        std::free(e);
        if (answer) return true;
      }
      std::this_thread::sleep_for(5ms);
    }
    return false;
  }

  // What the close box of a window manager sends.
  void RequestClose(unsigned long window) {
    Send(window, delete_, static_cast<std::uint32_t>(XCB_CURRENT_TIME));
  }

 private:
  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return atom;
  }
  void Send(unsigned long window, xcb_atom_t protocol, std::uint32_t stamp) {
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = static_cast<xcb_window_t>(window);
    m.type = protocols_;
    m.data.data32[0] = protocol;
    m.data.data32[1] = stamp;
    m.data.data32[2] = static_cast<std::uint32_t>(window);
    xcb_send_event(c_, 0, m.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
    xcb_flush(c_);
  }

  xcb_connection_t* c_;
  xcb_window_t root_ = 0;
  xcb_atom_t protocols_ = 0, ping_ = 0, delete_ = 0;
  std::uint32_t stamp_ = 0;
};

bool OnAButton(int x, int y) {
  for (int n = 1; n <= 24; ++n)
    if (ButtonRect(n).Contains(x, y)) return true;
  return false;
}

// What the buttons show once the person at seat 2 is to act.
enum class Turn {
  kThrown,   // their dice thrown: "Liar !" off, "Show Dice" on
  kTopCall,  // facing Vorlik, the top call, which nobody can beat: "Liar !" alone on
  kOther,
};

Turn PersonsTurn(const Screen& s) {
  if (SeatToAct(s) != 2) return Turn::kOther;
  if (!Enabled(s, 2) && Enabled(s, 3)) return Turn::kThrown;
  bool othersOn = Enabled(s, 1) || Enabled(s, 3);
  for (int call = 4; call <= 24; ++call) othersOn = othersOn || Enabled(s, call);
  return Enabled(s, 2) && !othersOn ? Turn::kTopCall : Turn::kOther;
}

enum Kind { kPerson = 0, kComputer = 1, kEmpty = 2 };

class Alive : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    ASSERT_FALSE(x.Display().empty());
    // Show Computer on, stored rather than the default.
    std::ofstream(config.filePath("vorlik.ini").toStdString()) << "[Game]\nDelay=2\n";
    game.emplace(x, config.path().toStdString());
    ASSERT_TRUE(game->Settle());
  }

  // Game, New with the given seat kinds; returns the dialog, left open.
  std::optional<WindowBox> OpenSetup(const std::array<Kind, 4>& kinds) {
    game->FocusMain();
    game->Key("alt+g");
    game->WaitFor([&](const Screen&) { return game->Menu().has_value(); }, "the Game menu");
    game->Key("n");
    const auto dialog = game->WaitForWindow("^New Game Setup$", "the New Game Setup dialog");
    if (!dialog) return std::nullopt;
    const WindowBox d = *dialog;
    // The radio buttons of seat i stand in a row at dialog y 48 + 32 i:
    // person at x 176, computer at 240, empty at 296.
    for (int i = 0; i < 4; ++i) {
      const Kind k = kinds[static_cast<std::size_t>(i)];
      const int rx = d.X + (k == kPerson ? 176 : k == kComputer ? 240 : 296);
      e2e::Run({"xdotool", "mousemove", std::to_string(rx), std::to_string(d.Y + 48 + 32 * i),
                "click", "1"},
               x.BaseEnv());
    }
    return d;
  }
  void ClickOk(const WindowBox& d) {
    e2e::Run({"xdotool", "mousemove", std::to_string(d.X + 132), std::to_string(d.Y + 208), "click",
              "1"},
             x.BaseEnv());
  }

  // Two computer seats before the person: a click on "Throw Dice" and a close
  // request during their turns wait for the person's turn, then act in order:
  // the person's dice are thrown and the close asks its question. Sets turn to
  // what the buttons show once the question is answered No.
  void ClickAndCloseDuringTheComputersTurns(Turn& turn) {
    WmClient wm(x.Display());
    const auto dialog = OpenSetup({kComputer, kComputer, kPerson, kEmpty});
    ASSERT_TRUE(dialog);
    ClickOk(*dialog);
    // Input sent while the closing dialog's own loop still runs would meet a
    // blocked window; wait until the computer's turns have begun.
    ASSERT_TRUE(game->WaitFor(
        [&](const Screen& s) {
          const int seat = SeatToAct(s);
          return seat == 0 || seat == 1;
        },
        "the computer's turns to begin"));
    // The setup dialog may still be mapped over the table for a moment: a
    // click there would land on it, not on the button.
    ASSERT_TRUE(
        game->WaitFor([&](const Screen&) { return game->Windows("^New Game Setup$").empty(); },
                      "the setup dialog to go"));

    const Rect throwDice = ButtonRect(1);
    game->Click(throwDice.X + throwDice.W / 2, throwDice.Y + throwDice.H / 2);
    wm.RequestClose(game->Window().Id);

    // Until the person is to act, no question is asked. A question asked
    // during the computer's turns would hold them, so the person's turn could
    // not come while it is up. The screenshot is older than the window list,
    // and the table behind a box that has just come up may be repainted a
    // moment later: a box found up is judged on the screens that follow.
    bool boxUp = false;
    const auto personsTurn = game->WaitFor(
        [&](const Screen& s) {
          if (SeatToAct(s) == 2) return true;
          boxUp = !game->Windows("^ $").empty();
          return boxUp;
        },
        "the person's turn", 60s);
    ASSERT_TRUE(personsTurn);
    if (boxUp) {
      ASSERT_TRUE(game->WaitFor([&](const Screen& s) { return SeatToAct(s) == 2; },
                                "the person's turn behind the question"))
          << "the close request acted during the computer's turns";
    }

    std::vector<WindowBox> boxes;
    const auto asked = game->WaitFor(
        [&](const Screen&) {
          boxes = game->Windows("^ $");
          return !boxes.empty();
        },
        "the close question");
    ASSERT_TRUE(asked);
    // Behind the question: the click threw the person's dice first, unless
    // there was nothing to throw. The buttons are repainted once the box's
    // own loop runs.
    EXPECT_TRUE(game->WaitFor([&](const Screen& s) { return PersonsTurn(s) != Turn::kOther; },
                              "the person's buttons behind the question"))
        << "the click did not throw the person's dice before the question";
    ASSERT_FALSE(game->Windows("^ $").empty()) << "the question went by itself";

    game->Focus(boxes.front());
    game->Key("Escape");  // No: the game goes on
    game->WaitFor([&](const Screen&) { return game->Windows("^ $").empty(); },
                  "the question to go");
    EXPECT_TRUE(game->Program().Running());
    // Judged on a screen taken once the box is gone, long after any repaint.
    const Screen after = game->Shot();
    turn = PersonsTurn(after);
    if (turn == Turn::kTopCall) return;
    EXPECT_EQ(SeatToAct(after), 2);
    EXPECT_FALSE(Enabled(after, 2));
    EXPECT_TRUE(Enabled(after, 3));
  }

  QTemporaryDir config;
  XServer x;
  std::optional<Game> game;
};

// Four computer seats with Show Computer on: the whole game runs inside the
// OK of the setup dialog, pausing two seconds before each move.
TEST_F(Alive, PingsAreAnsweredAndTheClosedDialogLeavesNoGhost) {
  WmClient wm(x.Display());
  ASSERT_TRUE(wm.Ping(game->Window().Id, 1s)) << "not even at rest";
  const auto dialog = OpenSetup({kComputer, kComputer, kComputer, kComputer});
  ASSERT_TRUE(dialog);

  // The dialog's face colour: the commonest colour inside it.
  const QImage before = game->RootShot();
  std::map<QRgb, int> colours;
  for (int y = dialog->Y + 5; y < dialog->Y + dialog->Height - 5; y += 2)
    for (int x0 = dialog->X + 5; x0 < dialog->X + dialog->Width - 5; x0 += 2)
      ++colours[before.pixel(x0, y) & 0xFFFFFF];
  QRgb face = 0;
  for (const auto& [c, n] : colours)
    if (n > colours[face]) face = c;
  ASSERT_NE(face, kGreen) << "the dialog was not painted";

  ClickOk(*dialog);
  game->WaitFor([&](const Screen&) { return game->Windows("^New Game Setup$").empty(); },
                "the dialog to close");
  // Under the dialog, off the buttons, nothing of its face may stay.
  const auto ghostPixels = [&](const Screen& s) {
    int n = 0;
    const Point o = s.Origin();
    for (int y = dialog->Y; y < dialog->Y + dialog->Height; ++y)
      for (int x0 = dialog->X; x0 < dialog->X + dialog->Width; ++x0) {
        const int cx = x0 - o.X, cy = y - o.Y;
        if (cx < 0 || cy < 0 || cx >= 620 || cy >= 430 || OnAButton(cx, cy)) continue;
        n += s.At(cx, cy) == face;
      }
    return n;
  };
  int ghost = -1;
  const auto uncovered = game->WaitFor(
      [&](const Screen& s) {
        ghost = ghostPixels(s);
        return ghost == 0;
      },
      "the table under the closed dialog", 3s);
  EXPECT_TRUE(uncovered) << ghost << " pixels of the dialog left";

  // Pings every half second for six seconds, across pauses and moves.
  for (int i = 0; i < 12; ++i) {
    const auto t0 = Steady::now();
    EXPECT_TRUE(wm.Ping(game->Window().Id, 1s)) << "ping " << i;
    std::this_thread::sleep_until(t0 + 500ms);
  }
  // Still the computer's game: nobody but the computer has played.
  EXPECT_TRUE(game->Windows("^ $").empty());
  EXPECT_TRUE(game->Program().Running());
}

// The computer before the person calls Vorlik in about one game in twenty;
// then "Throw Dice" is off by the rules and the click can show nothing of the
// order. Such a game is left and the scenario played in a new program, whose
// generator starts from another second.
TEST_F(Alive, ClickAndCloseDuringTheComputersTurnsActAfterThem) {
  constexpr int kGames = 5;
  for (int n = 1;; ++n) {
    Turn turn = Turn::kOther;
    ClickAndCloseDuringTheComputersTurns(turn);
    if (HasFailure() || turn != Turn::kTopCall) return;
    ASSERT_LT(n, kGames) << "Vorlik was called before the person's turn in " << kGames
                         << " games in a row";
    game.reset();
    game.emplace(x, config.path().toStdString());
    ASSERT_TRUE(game->Settle());
  }
}

}  // namespace
// Show Computer off and Strong Computer on, by the Options menu's letters:
// four computer seats play the whole game inside OK and end with the
// winner's message, each challenge's reveal lasting about two seconds.
TEST_F(Alive, FourStrongComputersPlayToTheWinnersMessage) {
  for (const char* item : {"s", "c"}) {
    game->FocusMain();
    game->Key("alt+o");
    game->WaitFor([&](const Screen&) { return game->Menu().has_value(); }, "the Options menu");
    game->Key(item);
    ASSERT_TRUE(game->Settle());
  }
  // The menu shows the checks: its second item's mark, not the first's.
  game->ClickMenuTitle(Game::kOptionsTitle);
  std::optional<WindowBox> menu;
  const auto shot = game->WaitFor(
      [&](const Screen& s) {
        menu = game->Menu();
        return menu && qGray(s.Image().pixel(menu->X + menu->Width / 2, menu->Y + 2)) > 200;
      },
      "the Options menu");
  ASSERT_TRUE(shot);
  const Screen local(shot->Image(), {menu->X, menu->Y});
  const int half = menu->Height / 2;
  EXPECT_LE(local.CountDark(2, 2, 24, half), 10) << "Show Computer";
  EXPECT_GT(local.CountDark(2, half, 24, menu->Height - 2), 10) << "Strong Computer";
  game->ClickMenuTitle(Game::kOptionsTitle);
  ASSERT_TRUE(game->Settle());

  const auto dialog = OpenSetup({kComputer, kComputer, kComputer, kComputer});
  ASSERT_TRUE(dialog);
  ClickOk(*dialog);
  // At most 19 challenges, each shown for at most two seconds.
  const auto ended = game->WaitFor([&](const Screen&) { return !game->Windows("^ $").empty(); },
                                   "the winner's message", 90s);
  ASSERT_TRUE(ended);
  EXPECT_TRUE(game->Program().Running());
}

}  // namespace e2e
