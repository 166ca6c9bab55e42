// What each difficulty asks of a level's fair rating: a range of the share of all aims that
// win fairly and of the widest fair window, set from the campaign (docs/levels.md says how):
// difficulty 1 plays like levels 01-03, 5 like 13-15.
#pragma once

#include <cstdint>

#include "generator/sky_rating.hpp"

namespace velmora {

struct DifficultyBand {
    // Percent of every aim a player can set, both ends included.
    double lowestShare = 0.0;
    double highestShare = 100.0;
    // Tenths of a degree, both ends included.
    std::uint32_t narrowestWindow = 0;
    std::uint32_t widestWindow = 3600;

    bool holds(const SkyRating& rating) const;
};

// The band of a difficulty from 1 to 5.
DifficultyBand bandFor(std::uint32_t difficulty);

}  // namespace velmora
