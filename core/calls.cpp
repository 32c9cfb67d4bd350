// SPDX-License-Identifier: MIT
#include "core/calls.h"

#include "core/clock.h"
#include "core/table.h"

namespace vorlik {

namespace detail {

// Holds the generator state behind RandomBelow; while installedRandom is set, seeding and draws
// both bypass standardGenerator.
TRandomSource* installedRandom = nullptr;
std::mt19937 standardGenerator;

}  // namespace detail

void SetRandomSource(TRandomSource* source) {
  detail::installedRandom = source;
}

void SeedRandom() {
  // Two calls within the same second give the same seed.
  const auto seed = static_cast<std::uint32_t>(Clock().NowSeconds());
  if (detail::installedRandom)
    detail::installedRandom->Seed(seed);
  else
    detail::standardGenerator.seed(seed);
}

}  // namespace vorlik
