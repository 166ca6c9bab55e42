/*
 * Looks for reasons to turn a level down, each check returning the first problem it meets as text,
 * or nothing. endsProblem() measures the positions as they stand, overlapProblem() steps a copy of
 * the world, and the two shot checks play launches. The checks take planets[0] as the start and
 * planets[1] as the target, so endsProblem() belongs first: it turns away a level that is not
 * playable.
 */
#include "generator/level_checks.hpp"

#include <atomic>
#include <cmath>
#include <numbers>
#include <vector>

#include "analysis/aim_pool.hpp"
#include "analysis/aim_search.hpp"
#include "analysis/attempt.hpp"
#include "analysis/flight_trace.hpp"
#include "generator/fair_win.hpp"
#include "replay/replay_text.hpp"
#include "rules/game.hpp"
#include "world/constants.hpp"

namespace velmora {
namespace {

// The whole disc has to fit, not just the centre; one that exactly touches an edge still passes.
bool wholeOnScreen(const Planet& planet) {
    const Vec2 p = planet.position;
    const float r = planet.radius;
    return p.x - r >= 0.0f && p.x + r <= screenWidth && p.y - r >= 0.0f && p.y + r <= screenHeight;
}

// Wider than the screen by offScreenMargin on each side, so a flight may leave the view briefly
// and still pass.
bool onScreen(Vec2 p) {
    return p.x >= -offScreenMargin && p.x <= screenWidth + offScreenMargin &&
           p.y >= -offScreenMargin && p.y <= screenHeight + offScreenMargin;
}

}  // namespace

std::optional<std::string> endsProblem(const Level& level) {
    if (!level.playable())
        return "the level has no start and target planet";
    if (!wholeOnScreen(level.planets[0]))
        return "the start planet is not wholly on the screen";
    if (!wholeOnScreen(level.planets[1]))
        return "the target planet is not wholly on the screen";
    if (length(level.planets[1].position - level.planets[0].position) < startTargetDistance)
        return "the start and the target are less than 400 apart";
    return std::nullopt;
}

std::optional<std::string> overlapProblem(const Level& source, std::uint32_t ticks) {
    // Stepping moves the bodies, so it is done on a clone and the caller's level stays as it was.
    Level level = source.clone();
    const std::vector<PointMass*>& bodies = level.registry;
    for (std::uint32_t tick = 0; tick <= ticks; ++tick) {
        // Tick 0 is tested before any step, so bodies that overlap from the outset are caught too.
        if (tick > 0)
            level.stepWorld();
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const float apart = length(bodies[i]->position - bodies[j]->position);
                // Bodies that just touch pass: radii 20 and 30 overlap at 49 apart, not at 50.
                if (apart < bodies[i]->radius + bodies[j]->radius)
                    return "bodies " + std::to_string(i) + " and " + std::to_string(j) +
                           " of the registry overlap in tick " + std::to_string(tick);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> shotProblem(const Level& level, std::uint32_t angleTenths,
                                       std::uint32_t speedTenths) {
    // Flown with defaultMaxTicks rather than fairWinTicks, so that a late win can be reported with
    // its tick instead of as no win.
    const FlightTrace trace =
        traceFlight(level, plainShot(angleTenths, speedTenths, defaultMaxTicks));
    const std::string shot =
        "the shot " + tenthsText(angleTenths) + " at " + tenthsText(speedTenths);
    if (trace.result.outcome != Outcome::Won)
        return shot + " does not win";
    if (trace.result.ticks > fairWinTicks)
        return shot + " wins only in tick " + std::to_string(trace.result.ticks);
    for (const Vec2 p : trace.path) {
        if (!onScreen(p))
            return shot + " leaves the screen";
    }
    return std::nullopt;
}

StraightShotCheck straightShotProblem(const Level& level, unsigned threads,
                                      const StopRequest* stop) {
    const Vec2 line = level.planets.at(1).position - level.planets.at(0).position;
    const double centre = std::atan2(line.y, line.x) * 180.0 / std::numbers::pi;
    const auto centreTenths = static_cast<std::int64_t>(std::lround(centre * 10.0));
    const auto reach = static_cast<std::int64_t>(std::lround(straightShotDegrees * 10.0));
    struct Aim {
        std::uint32_t angle;
        std::uint32_t speed;
    };
    std::vector<Aim> aims;
    for (std::int64_t a = centreTenths - reach; a <= centreTenths + reach; ++a) {
        // atan2 gives -180 to 180 degrees, and % keeps the sign, so 3600 is added before the
        // second %: -100 tenths becomes 3500, and 3650 becomes 50.
        const auto angle = static_cast<std::uint32_t>(((a % 3600) + 3600) % 3600);
        for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; ++s)
            aims.push_back({angle, s});
    }
    // The first win found ends the check; which one is reported may vary between runs,
    // that there is one does not.
    StopRequest found;
    // aims.size() is no valid index and stands for "no win yet".
    std::atomic<std::size_t> winner{aims.size()};
    const auto stopped = [&] { return stop != nullptr && stop->requested(); };
    AttemptWatch watch;
    watch.stop = stop;
    const bool finished =
        playBatch(aims.size(),
                  [&](std::size_t i) {
                      // Once a win is found or a stop is asked for, the remaining aims return at
                      // once and the batch runs out quickly.
                      if (found.requested() || stopped())
                          return;
                      const AttemptResult result = playAttempt(
                          level, plainShot(aims[i].angle, aims[i].speed, fairWinTicks), watch);
                      if (result.outcome == Outcome::Won && !result.stopped) {
                          // A failed exchange overwrites its expected value, so each call needs
                          // its own copy. Only the first win gets in; later ones leave `winner`
                          // alone.
                          std::size_t none = aims.size();
                          winner.compare_exchange_strong(none, i);
                          found.raise();
                      }
                  },
                  {threads, nullptr, nullptr});
    StraightShotCheck check;
    // Looked at before the stop: a win already found settles the matter even if the batch was cut
    // short.
    if (winner.load() < aims.size()) {
        const Aim& aim = aims[winner.load()];
        check.problem =
            "the straight shot " + tenthsText(aim.angle) + " at " + tenthsText(aim.speed) + " wins";
        return check;
    }
    // Without a win, a check cut short proves nothing, so it is marked as stopped rather than
    // passed.
    check.stopped = !finished || stopped();
    return check;
}

}  // namespace velmora
