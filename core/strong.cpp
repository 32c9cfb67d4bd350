// SPDX-License-Identifier: MIT
// The strong computer's turn, read off the solver's tables for the seats in play.
#include "core/strong.h"

#include "core/calls.h"
#include "core/challenge.h"
#include "core/round.h"
#include "core/strong_tables.h"
#include "core/table.h"

namespace vorlik {

unsigned detail::strongSeats = 0;
int detail::replacedCall = 0;
int detail::callBeforeReplaced = 0;

namespace {

constexpr unsigned kAllSeats = (1u << kSeats) - 1;

bool InRange(int rank) {
  return rank >= 0 && rank <= kTopRank;
}

int TableOf(int seats) {
  const int k = seats - strong::kFewestSeats;
  return k < 0 ? 0 : k >= strong::kTableSizes ? strong::kTableSizes - 1 : k;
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

int StrongAnswer(int seats, int before, int previous, int standing, int draw) {
  if (standing < 1 || standing > kTopRank) return kThrows;
  // Nothing tops Vorlik: a seat that believed it could neither throw nor call.
  if (standing == kTopRank) return kDoubts;
  // Earlier calls that do not lie below the later ones are left over from an
  // earlier round; the round's calls start after them.
  if (!InRange(previous) || previous >= standing) previous = 0;
  if (!InRange(before) || before >= previous) before = 0;
  const int k = TableOf(seats);
  int left = draw - strong::kDoubt[k][before][previous][standing];
  if (left < 0) return kDoubts;
  const int i = (before * strong::kStateSide + previous) * strong::kStateSide + standing;
  for (std::uint32_t w = strong::kBlindRun[k][i]; w < strong::kBlindRun[k][i + 1]; ++w) {
    left -= strong::kCallWeights[w].Weight;
    if (left < 0) return strong::kCallWeights[w].Rank;
  }
  return kThrows;
}

int StrongCall(int seats, int previous, int standing, int thrown, int draw) {
  if (!InRange(standing) || standing == kTopRank) return kTopRank;
  if (!InRange(previous) || previous >= standing) previous = 0;
  if (thrown < 1 || thrown > kTopRank) thrown = 1;
  const std::uint32_t* run = strong::kCallRun[TableOf(seats)];
  const int i = (previous * strong::kStateSide + standing) * strong::kStateSide + thrown;
  int left = draw;
  for (std::uint32_t k = run[i]; k < run[i + 1]; ++k) {
    left -= strong::kCallWeights[k].Weight;
    if (left < 0) return strong::kCallWeights[k].Rank;
  }
  // Not reached with the solver's tables: every state's weights sum to the total.
  return standing + 1;
}

bool StrongTurn() {
  Pause();
  const int seats = LiveSeatCount();
  const int standing = Table.CallRank;
  const int previous = CallBeforeLast();
  if (standing > 0) {
    const int answer = StrongAnswer(seats, CallTwoBeforeLast(), previous, standing,
                                    RandomBelow(strong::kWeightTotal));
    if (answer == kDoubts) return ResolveChallenge();
    if (answer != kThrows) return PlaceCall(answer);
  }
  Button1Click();
  Pause();
  return PlaceCall(
      StrongCall(seats, previous, standing, RankOfThrow(), RandomBelow(strong::kWeightTotal)));
}

}  // namespace vorlik
