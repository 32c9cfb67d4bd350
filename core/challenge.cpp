// SPDX-License-Identifier: MIT
#include "core/challenge.h"

#include "core/calls.h"
#include "core/clock.h"
#include "core/computer.h"
#include "core/round.h"
#include "core/table.h"
#include "core/window_ops.h"

namespace vorlik {

void detail::WaitForDelay() {
  // Counts the clock's forward steps only: a step backwards (the clock being
  // set right) cannot stretch the pause past its length and one second, and a
  // step forwards ends it.
  std::int64_t last = Clock().NowSeconds();
  std::uint64_t left = static_cast<std::uint64_t>(Table.Delay);
  // A wall clock that stands still or keeps being set back would never get
  // there: the pause also ends once the steady clock has run for its length.
  // While the wall clock ticks, its whole seconds come first or with it, and
  // the last nap is at most a second, so no pause lasts its length and one
  // second more.
  const std::int64_t started = Clock().SteadyMilliseconds();
  const std::int64_t length = static_cast<std::int64_t>(left) * 1000;
  for (;;) {
    const std::int64_t now = Clock().NowSeconds();
    if (now > last) {
      const std::uint64_t step = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(last);
      left = step >= left ? 0 : left - step;
    }
    last = now;
    if (left == 0 || Clock().SteadyMilliseconds() - started >= length) return;
    Clock().Nap();
  }
}

std::string WinnerText(const std::string& name) {
  std::string text = kWinnerPattern;
  return text.replace(text.find("%1"), 2, name);
}

bool CheckForWinner() {
  if (LiveSeatCount() >= 2) return false;
  int winner = 0;
  for (int i = 0; i < kSeats; ++i)
    if (IsLive(i)) winner = i;
  Window().ShowWinner(Table.Name[winner]);
  Table.Running = false;
  ClearRoundGroup();
  Window().InvalidateWindow();
  DisableAllButtons();
  for (TSeatKind& kind : Table.Kind) kind = skNone;
  return true;
}

void Button2Click() {
  if (ResolveChallenge()) ComputerTurn();
}

bool ResolveChallenge() {
  Table.Show[0] = Table.Show[1] = dsFace;
  Window().DrawTable();

  // The reveal lasts Show Computer's pause whether or not the computer's moves
  // are slowed.
  const std::int32_t saved = Table.Delay;
  Table.Delay = kShowComputerPause;
  Pause();
  Table.Delay = saved;

  Table.Show[0] = Table.Show[1] = dsCleared;
  Window().DrawTable();

  const int thrown = RankOfThrow();
  if (thrown < Table.CallRank) {
    PreviousSeat();
    Window().StartChallengeMessage(true, Table.Current);
  } else {
    Window().StartChallengeMessage(false, Table.Current);
  }

  Table.Points[Table.Current] -= 1;
  if (Table.Points[Table.Current] == 0) {
    if (CheckForWinner()) return false;
    NextSeat();
  }
  Table.CallRank = 0;
  Table.CallValue = 0;
  Window().InvalidateWindow();
  RoundStartButtons();
  return Table.Kind[Table.Current] == skCpu;
}

}  // namespace vorlik
