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
        {1.0, 100.0, 261, 3600},
        {0.6, 3.0, 123, 260},
        {0.5, 2.5, 84, 122},
        {0.3, 2.0, 47, 83},
        {0.05, 1.0, 15, 46},
    }};
    return bands[std::clamp<std::uint32_t>(difficulty, 1, 5) - 1];
}

}  // namespace velmora
