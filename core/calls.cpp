// SPDX-License-Identifier: MIT
#include "core/calls.h"

#include "core/clock.h"
#include "core/table.h"

namespace vorlik {

namespace detail {

void TStandardGenerator::Refill() {
  constexpr int kShift = 397;
  const auto twist = [](std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
    const std::uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
  };
  // Runs of whole groups of four with no dependency inside a group, so the
  // compiler can vectorise them: 224 + 3, then 396, then the last word.
  constexpr int kFirstRun = (kWords - kShift) / 4 * 4;
  for (int i = 0; i < kFirstRun; ++i)
    words_[i] = twist(words_[i], words_[i + 1], words_[i + kShift]);
  for (int i = kFirstRun; i < kWords - kShift; ++i)
    words_[i] = twist(words_[i], words_[i + 1], words_[i + kShift]);
  for (int i = kWords - kShift; i < kWords - 1; ++i)
    words_[i] = twist(words_[i], words_[i + 1], words_[i + kShift - kWords]);
  words_[kWords - 1] = twist(words_[kWords - 1], words_[0], words_[kShift - 1]);
  for (int i = 0; i < kWords; ++i) {
    std::uint32_t y = words_[i];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    out_[i] = (y ^ (y >> 18)) & 0x7fffffffu;
  }
  index_ = 0;
}

TRandomSource* installedRandom = nullptr;
constinit TStandardGenerator standardGenerator{5489u};  // std::mt19937's default seed

}  // namespace detail

void SetRandomSource(TRandomSource* source) {
  detail::installedRandom = source;
}

void SeedRandom() {
  const auto seed = static_cast<std::uint32_t>(Clock().NowSeconds());
  if (detail::installedRandom)
    detail::installedRandom->Seed(seed);
  else
    detail::standardGenerator.Seed(seed);
}

}  // namespace vorlik
