// SPDX-License-Identifier: MIT
// The strong computer's turn, read off the solver's tables for the score.
#include "core/strong.h"

#include <algorithm>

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

bool ValidTable(int table) {
  return table >= 0 && table < strong::kTables;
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

int StrongTable(const int* points, int seats) {
  if (seats < 3) return 0;
  int view = 0;
  for (int i = 0; i < std::min(seats, 4); ++i)
    view = view * strong::kPoints + std::clamp(points[i], 1, strong::kPoints) - 1;
  return seats == 3 ? strong::kThreeSeatTable[view] : strong::kFourSeatTable[view];
}

int StrongAnswer(int table, int before, int previous, int standing, int draw) {
  if (standing < 1 || standing > kTopRank) return kThrows;
  // Nothing tops Vorlik: a seat that believed it could neither throw nor call.
  if (standing == kTopRank) return kDoubts;
  // Earlier calls that do not lie below the later ones are left over from an
  // earlier round; the round's calls start after them.
  if (!InRange(previous) || previous >= standing) previous = 0;
  if (!InRange(before) || before >= previous) before = 0;
  const int k = ValidTable(table) ? table : 0;
  constexpr int S = strong::kStateSide;
  const int state = strong::kFacing[(before * S + previous) * S + standing];
  int left = draw - strong::kDoubt[k][state];
  if (left < 0) return kDoubts;
  const std::uint16_t* weights = strong::kWeights + strong::kFirstWeight[k];
  for (int w = strong::kBlindRun[k][state]; w < strong::kBlindRun[k][state + 1]; ++w) {
    left -= weights[w] % strong::kRankUnit;
    if (left < 0) return weights[w] / strong::kRankUnit;
  }
  return kThrows;
}

int StrongCall(int table, int previous, int standing, int thrown, int draw) {
  if (!InRange(standing) || standing == kTopRank) return kTopRank;
  if (!InRange(previous) || previous >= standing) previous = 0;
  if (thrown < 1 || thrown > kTopRank) thrown = 1;
  const int k = ValidTable(table) ? table : 0;
  const int run =
      strong::kCalling[previous * strong::kStateSide + standing] * strong::kRanks + thrown - 1;
  const std::uint16_t* weights = strong::kWeights + strong::kFirstWeight[k];
  int left = draw;
  for (int w = strong::kCallRun[k][run]; w < strong::kCallRun[k][run + 1]; ++w) {
    left -= weights[w] % strong::kRankUnit;
    if (left < 0) return weights[w] / strong::kRankUnit;
  }
  // Not reached with the solver's tables: every state's weights sum to the total.
  return standing + 1;
}

bool StrongTurn() {
  Pause();
  // The points of the seats in play, from this one on in the order of play.
  int points[kSeats] = {};
  int seats = 0;
  for (int step = 0; step < kSeats; ++step) {
    const int s = (Table.Current + step) % kSeats;
    if (IsLive(s)) points[seats++] = Table.Points[s];
  }
  const int table = StrongTable(points, seats);
  const int standing = Table.CallRank;
  const int previous = CallBeforeLast();
  if (standing > 0) {
    const int answer = StrongAnswer(table, CallTwoBeforeLast(), previous, standing,
                                    RandomBelow(strong::kWeightTotal));
    if (answer == kDoubts) return ResolveChallenge();
    if (answer != kThrows) return PlaceCall(answer);
  }
  Button1Click();
  Pause();
  return PlaceCall(
      StrongCall(table, previous, standing, RankOfThrow(), RandomBelow(strong::kWeightTotal)));
}

}  // namespace vorlik
