// What each difficulty asks of a level's rating: a range of the fair-win share and of the
// widest window, set from the campaign (docs/levels.md says how): difficulty 1 plays like
// levels 01-03, 5 like 13-15.
#pragma once

#include <cstdint>

#include "generator/sky_rating.hpp"

namespace velmora {

struct DifficultyBand {
    // Percent of the share grid's aims, both ends included.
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
