// SPDX-License-Identifier: MIT
#include "core/strong.h"

#include "core/calls.h"
#include "core/challenge.h"
#include "core/round.h"
#include "core/strong_tables.h"
#include "core/table.h"

namespace vorlik {

unsigned detail::strongSeats = 0;
int detail::replacedCall = 0;

namespace {

constexpr unsigned kAllSeats = (1u << kSeats) - 1;

bool InRange(int rank) {
  return rank >= 0 && rank <= kTopRank;
}

}  // namespace

void SetStrongComputer(bool on) {
  detail::strongSeats = on ? kAllSeats : 0;
}

bool StrongComputer() {
  return detail::strongSeats == kAllSeats;
}

void SetStrongSeats(unsigned mask) {
  detail::strongSeats = mask & kAllSeats;
}

bool StrongDoubts(int previous, int standing, int draw) {
  if (standing < 1 || standing > kTopRank) return false;
  // Nothing tops Vorlik: a seat that believed it could neither throw nor call.
  if (standing == kTopRank) return true;
  // A call before the last that does not lie below the standing one is left
  // over from an earlier round; then the standing call is the round's first.
  if (!InRange(previous) || previous >= standing) previous = 0;
  return draw < strong::kDoubt[previous][standing];
}

int StrongCall(int previous, int standing, int thrown, int draw) {
  if (!InRange(standing) || standing == kTopRank) return kTopRank;
  if (!InRange(previous) || previous >= standing) previous = 0;
  if (thrown < 1 || thrown > kTopRank) thrown = 1;
  const int i = (previous * strong::kStateSide + standing) * strong::kStateSide + thrown;
  int left = draw;
  for (int k = strong::kCallRun[i]; k < strong::kCallRun[i + 1]; ++k) {
    left -= strong::kCallWeights[k].Weight;
    if (left < 0) return strong::kCallWeights[k].Rank;
  }
  // Not reached with the solver's tables: every state's weights sum to the total.
  return standing + 1;
}

bool StrongTurn() {
  Pause();
  const int standing = Table.CallRank;
  const int previous = CallBeforeLast();
  if (standing > 0 && StrongDoubts(previous, standing, RandomBelow(strong::kWeightTotal))) {
    return ResolveChallenge();
  }
  Button1Click();
  Pause();
  return PlaceCall(
      StrongCall(previous, standing, RankOfThrow(), RandomBelow(strong::kWeightTotal)));
}

}  // namespace vorlik
