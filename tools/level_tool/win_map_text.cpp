/*
 * Builds the single line that sums up a win map: the share of winning aims, the window counts and
 * the widest window. A map stopped early gets a prefix and is measured against the aims played, or
 * a sentence of its own if nothing won.
 */
#include "win_map_text.hpp"

#include <algorithm>

#include "tenths.hpp"

namespace velmora {

std::string summaryLine(const WinMap& map, const WinMapSummary& summary) {
    std::string line;
    if (!map.complete) {
        if (summary.won == 0)
            return "no winning shot found within the limit (" + std::to_string(summary.played) +
                   " of " + std::to_string(aimCount) + " aims played)";
        line = "stopped at the limit after " + std::to_string(summary.played) + " of " +
               std::to_string(aimCount) + " aims: ";
    }
    // Hundredths of a percent, rounded to the nearest.
    const std::uint64_t total =
        map.complete ? aimCount : std::max<std::uint32_t>(summary.played, 1);
    // Adding half the divisor rounds to the nearest: 9377 wins of 219600 give 187759600 / 439200 =
    // 427, shown as 4.27%. The product needs 64 bits, since 219600 * 20000 exceeds 32.
    const std::uint64_t hundredths = (std::uint64_t{summary.won} * 20000 + total) / (2 * total);
    // Padded to two digits below, so 405 reads 4.05 and not 4.5.
    const std::string fraction = std::to_string(hundredths % 100);
    line += "won: " + std::to_string(hundredths / 100) + "." + (fraction.size() < 2 ? "0" : "") +
            fraction + "% of " + std::to_string(total) +
            " aims, separate windows: " + std::to_string(summary.windows) +
            ", largest patch: " + std::to_string(summary.largestPatch) +
            ", widest at whole speeds: " +
            tenths(summary.widestAtWholeSpeeds ? summary.widestAtWholeSpeeds->windowTenths : 0) +
            ", widest: ";
    if (!summary.widest)
        return line + "none";
    const Solution& w = *summary.widest;
    return line + "angle: " + tenths(w.angleTenths) + " speed: " + tenths(w.speedTenths) +
           " ticks: " + std::to_string(w.ticks) + " window: " + tenths(w.windowTenths);
}

}  // namespace velmora
