#include "generator/fair_win.hpp"

#include "analysis/aim_search.hpp"
#include "analysis/attempt.hpp"
#include "analysis/stop_request.hpp"
#include "rules/game.hpp"

namespace velmora {

std::optional<std::uint32_t> fairWin(const Level& level, std::uint32_t angleTenths,
                                     std::uint32_t speedTenths) {
    // Raised the first time the ship is off screen; the attempt stops soon after, since
    // nothing it does later can make it fair.
    StopRequest strayed;
    AttemptWatch watch;
    watch.stop = &strayed;
    watch.onTick = [&strayed](std::uint32_t, const Game& game) {
        if (game.session.offScreenSinceTick != 0)
            strayed.raise();
    };
    const AttemptResult result =
        playAttempt(level, plainShot(angleTenths, speedTenths, fairWinTicks), watch);
    if (result.outcome != Outcome::Won || result.stopped || strayed.requested())
        return std::nullopt;
    return result.ticks;
}

}  // namespace velmora
