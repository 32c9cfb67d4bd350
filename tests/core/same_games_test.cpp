// SPDX-License-Identifier: MIT
// Thousands of seeded games, some with people, traced call by call: what each
// draw put on the table, every outcome, and every change of a button's state.
// The digest of the trace was taken from the core as it stood before its fast
// paths (rank lookup, direct standard generator), so they play exactly the
// same games. The trace window keeps its buttons' states itself and traces
// only changes, as the main window does.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "common/fake_seams.h"
#include "core/calls.h"
#include "core/challenge.h"
#include "core/clock.h"
#include "core/round.h"
#include "core/strong.h"
#include "core/table.h"
#include "core/window_ops.h"

namespace vorlik::test {
namespace {

// Hashes each call, with what it shows of the table, into a 64-bit FNV-1a.
class TTraceWindow final : public TWindowOps {
 public:
  void SetButtonEnabled(int button, bool enabled) override {
    const char want = enabled ? '+' : '.';
    if (button < 1 || button > kButtonCount) {
      Add("bad button " + std::to_string(button));
    } else if (state[button] != want) {
      state[button] = want;
      ++changes;
      Add("B" + std::to_string(button) + want);
    }
  }
  void DrawTable() override {
    Add("T" + std::to_string(Table.Show[0]) + std::to_string(Table.Show[1]) + " " +
        std::to_string(Table.Die[0]) + std::to_string(Table.Die[1]) + " " +
        std::to_string(Table.DieX[0]) + "," + std::to_string(Table.DieY[0]) + " " +
        std::to_string(Table.DieX[1]) + "," + std::to_string(Table.DieY[1]) + " " +
        std::to_string(Table.CallRank) + "/" + std::to_string(Table.CallValue));
  }
  void DrawScoreboard() override {
    std::string s = "S" + std::to_string(Table.Current);
    for (int p : Table.Points) s += " " + std::to_string(p);
    Add(s);
  }
  void FillGreen(int left, int top, int right, int bottom) override {
    Add("F" + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
        std::to_string(bottom));
  }
  void InvalidateWindow() override { Add("I"); }
  void StartChallengeMessage(bool liar, int seat) override {
    Add(std::string(liar ? "L" : "H") + std::to_string(seat));
  }
  void ShowWarning(const std::string& text) override {
    ++warnings;
    Add("W" + text);
  }

  void Add(const std::string& line) {
    for (char c : line) Mix(static_cast<unsigned char>(c));
    Mix('\n');
    ++lines;
  }

  std::uint64_t digest = 14695981039346656037ull;
  long lines = 0;
  long changes = 0;  // those that changed the button
  int warnings = 0;
  char state[kButtonCount + 1] = {};

 private:
  void Mix(unsigned char c) {
    digest ^= c;
    digest *= 1099511628211ull;
  }
};

constexpr int kGames = 2000;

// Plays kGames games with the generator drawing from source (nullptr: the
// standard one), seeded once, and returns the window that traced them.
TTraceWindow PlayGames(TRandomSource* source) {
  TTraceWindow window;
  TNeverWaitingClock clock(20240600);
  SetClock(&clock);
  SetWindowOps(&window);
  SetRandomSource(source);
  SeedRandom();

  std::mt19937 layout(7);
  for (int game = 0; game < kGames; ++game) {
    const bool withPeople = game % 4 == 0;
    Table = TTableState{};
    Table.Delay = game % 2 == 0 ? 0 : 2;
    int seated = 0;
    while (seated < 2) {
      seated = 0;
      for (int i = 0; i < kSeats; ++i) {
        const auto r = static_cast<unsigned>(layout() % (withPeople ? 3u : 2u));
        Table.Kind[i] = r == 0 ? skCpu : r == 1 ? skNone : skHuman;
        seated += Table.Kind[i] != skNone ? 1 : 0;
      }
    }
    for (int i = 0; i < kSeats; ++i) Table.Name[i] = "P" + std::to_string(i);
    Table.Running = true;
    window.Add("game " + std::to_string(game));
    StartGame();

    // A person presses one of the enabled buttons, picked by its own
    // generator so that the game's draws are the core's alone.
    std::mt19937 person(static_cast<std::uint32_t>(game));
    for (int step = 0; Table.Running; ++step) {
      if (step > 5000) {
        ADD_FAILURE() << "game " << game << " does not end";
        break;
      }
      int enabled[kButtonCount];
      int n = 0;
      for (int b = 1; b <= kButtonCount; ++b)
        if (window.state[b] == '+') enabled[n++] = b;
      if (n == 0) {
        ADD_FAILURE() << "game " << game << ": a person's turn with no button on";
        break;
      }
      const int b = enabled[static_cast<int>(person() % static_cast<unsigned>(n))];
      if (b == kThrowButton) {
        Button1Click();
      } else if (b == kLiarButton) {
        Button2Click();
      } else if (b == kShowButton) {
        Button3MouseDown();
        Button3MouseUp();
      } else {
        CallButtonClickByButton(b);
      }
    }
  }
  // The same number of draws in all: the generator is where it was.
  std::string next = "next";
  for (int i = 0; i < 4; ++i) next += " " + std::to_string(RandomBelow(1 << 30));
  window.Add(next);

  SetRandomSource(nullptr);
  SetWindowOps(nullptr);
  SetClock(nullptr);
  Table = TTableState{};
  return window;
}

// Recorded from the core before its fast paths, by this very trace.
constexpr std::uint64_t kRecordedDigest = 14458010786143444481ull;
constexpr long kRecordedLines = 1426622;
constexpr long kRecordedChanges = 1105165;

TEST(SameGames, StandardGeneratorAndInstalledSourcePlayTheRecordedGames) {
  struct Case {
    const char* name;
    bool installed;
  };
  for (const Case c : {Case{"standard generator", false}, Case{"installed source", true}}) {
    SCOPED_TRACE(c.name);
    // The same generator through the seam the tests use, for the second run.
    TScriptedRandom sameGenerator(TScriptedRandom::kGenerate);
    const TTraceWindow w = PlayGames(c.installed ? &sameGenerator : nullptr);
    EXPECT_EQ(w.warnings, kGames);
    EXPECT_EQ(w.lines, kRecordedLines);
    EXPECT_EQ(w.changes, kRecordedChanges);
    EXPECT_EQ(w.digest, kRecordedDigest);
  }
}

// Whatever the strong computer leaves behind, switched off again the
// computer plays exactly the recorded games.
TEST(SameGames, StrongComputerSwitchedOffAgainPlaysTheRecordedGames) {
  TNeverWaitingClock clock;
  SetClock(&clock);
  SetStrongComputer(true);
  Table = TTableState{};
  for (int i = 0; i < kSeats; ++i) Table.Kind[i] = skCpu;
  Table.Running = true;
  StartGame();
  ASSERT_FALSE(Table.Running);
  SetStrongComputer(false);
  SetClock(nullptr);

  const TTraceWindow w = PlayGames(nullptr);
  EXPECT_EQ(w.lines, kRecordedLines);
  EXPECT_EQ(w.digest, kRecordedDigest);
}

}  // namespace
}  // namespace vorlik::test
