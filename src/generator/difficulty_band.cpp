#include "generator/difficulty_band.hpp"

#include <algorithm>
#include <array>

namespace velmora {

bool DifficultyBand::holds(const SkyRating& rating) const {
    if (!rating.widest)
        return false;
    // Whole aims, not the rounded percent: a share on the edge counts as the test counts it.
    const double share = rating.sharePercent();
    return share >= lowestShare && share <= highestShare &&
           rating.widest->windowTenths >= narrowestWindow &&
           rating.widest->windowTenths <= widestWindow;
}

DifficultyBand bandFor(std::uint32_t difficulty) {
    static constexpr std::array<DifficultyBand, 5> bands = {{
        {1.0, 100.0, 231, 3600},
        {0.8, 3.0, 122, 230},
        {0.6, 2.5, 57, 121},
        {0.4, 1.5, 34, 56},
        {0.05, 0.5, 15, 33},
    }};
    return bands[std::clamp<std::uint32_t>(difficulty, 1, 5) - 1];
}

}  // namespace velmora
