#include "generator/fair_win.hpp"

#include <algorithm>
#include <array>

#include "analysis/aim_search.hpp"

namespace velmora {

void fairWins(const AttemptRunner& runner, std::span<const PlainAim> aims,
              std::span<std::optional<std::uint32_t>> ticks) {
    // No stop request inside a flight: a fair flight is at most ten seconds long, so a stop
    // waits for a few of them at most, and no result is ever cut short.
    std::array<AttemptResult, aimGroupSize> results;
    for (std::size_t first = 0; first < aims.size(); first += aimGroupSize) {
        const std::size_t n = std::min(aimGroupSize, aims.size() - first);
        runner.playPlain(aims.subspan(first, n), fairWinTicks, nullptr, std::span(results).first(n),
                         Strays::End);
        for (std::size_t i = 0; i < n; ++i) {
            ticks[first + i] = results[i].outcome == Outcome::Won
                                   ? std::optional<std::uint32_t>(results[i].ticks)
                                   : std::nullopt;
        }
    }
}

}  // namespace velmora
