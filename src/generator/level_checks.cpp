/*
 * Measures a level against the rules of a good one by playing its world and its shots, and answers
 * a broken rule with a sentence saying what broke it. The overlap and layout rules read body
 * positions tick by tick from an AttemptRunner's timeline, so one recording can serve both and the
 * aims flown afterwards. The shot rules fly a single given aim, while the straight-shot rule flies
 * a whole fan of aims in groups spread over threads. Planet 0 is the start and planet 1 the target
 * throughout, so endsProblem has to pass before the layout and straight-shot rules are asked.
 */
#include "generator/level_checks.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "analysis/aim_pool.hpp"
#include "analysis/aim_search.hpp"
#include "analysis/attempt.hpp"
#include "analysis/flight_trace.hpp"
#include "generator/fair_win.hpp"
#include "replay/replay_text.hpp"
#include "rules/game.hpp"
#include "rules/hud_boxes.hpp"
#include "world/constants.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

// A disc that just touches an edge still counts as inside: with radius 30, x = 30 passes and x =
// 29 fails, since 29 - 30 is below 0.
bool wholeOnScreen(const Planet& planet) {
    const Vec2 p = planet.position;
    const float r = planet.radius;
    return p.x - r >= 0.0f && p.x + r <= screenWidth && p.y - r >= 0.0f && p.y + r <= screenHeight;
}

// The first pair of bodies (in registry order) closer than the sum of their radii.
std::optional<std::pair<std::size_t, std::size_t>> overlappingPair(
    const std::vector<float>& x, const std::vector<float>& y, const std::vector<float>& radius) {
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (std::size_t j = i + 1; j < x.size(); ++j) {
            const float apart = length(Vec2{x[i], y[i]} - Vec2{x[j], y[j]});
            // Touching is allowed: radii 20 and 30 pass at a distance of 50 and fail at 49.
            if (apart < radius[i] + radius[j])
                return std::pair{i, j};
        }
    }
    return std::nullopt;
}

std::string overlapText(std::size_t i, std::size_t j, std::uint32_t tick) {
    return "bodies " + std::to_string(i) + " and " + std::to_string(j) +
           " of the registry overlap in tick " + std::to_string(tick);
}

}  // namespace

std::optional<std::string> endsProblem(const Level& level) {
    // This comes first because planets 0 and 1 are indexed below without a check of their own.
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

std::optional<std::string> overlapProblem(const AttemptRunner& runner, std::uint32_t ticks) {
    const Level& level = runner.level();
    const BodyTimeline& timeline = runner.timeline();
    // The Level overload sends back only tick counts its own timeline covers, so the two do not
    // call each other in circles as long as both timelines of a level have the same limit.
    if (ticks > timeline.tickLimit())
        return overlapProblem(level, ticks);
    const std::size_t count = level.registry.size();
    std::vector<float> x(count);
    std::vector<float> y(count);
    std::vector<float> radius(count);
    // Radii are read once and held for the whole watch; the loop below refreshes positions only.
    for (std::size_t i = 0; i < count; ++i) {
        x[i] = level.registry[i]->position.x;
        y[i] = level.registry[i]->position.y;
        radius[i] = level.registry[i]->radius;
    }
    for (std::uint32_t tick = 0; tick <= ticks; ++tick) {
        // Tick 0 is the level as it stands, copied above, so the timeline is asked from tick 1 on.
        if (tick > 0) {
            const BodyColumns now = timeline.at(tick);
            std::copy(now.x, now.x + count, x.begin());
            std::copy(now.y, now.y + count, y.begin());
        }
        if (const auto pair = overlappingPair(x, y, radius))
            return overlapText(pair->first, pair->second, tick);
    }
    return std::nullopt;
}

std::optional<std::string> overlapProblem(const Level& source, std::uint32_t ticks) {
    if (ticks <= BodyTimeline(source).tickLimit())
        return overlapProblem(AttemptRunner(source), ticks);
    // Longer than a timeline holds: the world stepped here, as the game steps it.
    Level level = source.clone();
    const std::size_t count = level.registry.size();
    std::vector<float> x(count);
    std::vector<float> y(count);
    std::vector<float> radius(count);
    // The clone takes the steps, so the caller's level keeps its starting positions. Bodies move
    // in place, which is why the columns are filled again from the registry before each
    // comparison.
    for (std::uint32_t tick = 0; tick <= ticks; ++tick) {
        if (tick > 0)
            level.stepWorld();
        for (std::size_t i = 0; i < count; ++i) {
            x[i] = level.registry[i]->position.x;
            y[i] = level.registry[i]->position.y;
            radius[i] = level.registry[i]->radius;
        }
        if (const auto pair = overlappingPair(x, y, radius))
            return overlapText(pair->first, pair->second, tick);
    }
    return std::nullopt;
}

std::optional<std::string> layoutProblem(const AttemptRunner& runner) {
    const Level& level = runner.level();
    const BodyTimeline& timeline = runner.timeline();
    const std::size_t count = level.registry.size();
    // The indices rely on the registry's order: point masses, then planets, then moons, then the
    // rest. With 2 point masses, 3 planets and 1 moon, the planets and moons are bodies 2 to 5,
    // moonsEnd is 6 and the target is body 3.
    const std::size_t planets = level.pointMasses.size();
    const std::size_t moonsEnd = planets + level.planets.size() + level.moons.size();
    const std::size_t target = planets + 1;
    const std::vector<Rect> hud = hudKeepOut(hud_box::longestGeneratedName, true, largestTextSize);
    // A timeline shorter than the watch shortens the watch, as no position beyond its limit can be
    // read.
    const std::uint32_t last = std::min(layoutWatchTicks, timeline.tickLimit());
    for (std::uint32_t tick = 0; tick <= last; ++tick) {
        // The empty columns of tick 0 are never read; both coordinates come from the level in that
        // tick.
        const BodyColumns now = tick == 0 ? BodyColumns{} : timeline.at(tick);
        for (std::size_t i = 0; i < count; ++i) {
            const float x = tick == 0 ? level.registry[i]->position.x : now.x[i];
            const float y = tick == 0 ? level.registry[i]->position.y : now.y[i];
            const float r = level.registry[i]->radius;
            const std::string body = "body " + std::to_string(i) + " of the registry";
            // Asked as "not inside" rather than "outside", so a coordinate that is not a number is
            // reported too.
            if (!(x - r >= 0.0f && x + r <= screenWidth && y - r >= 0.0f && y + r <= screenHeight))
                return body + " leaves the screen in tick " + std::to_string(tick);
            // Point masses and the bodies after the moons may stand under the HUD; they only have
            // to stay on the screen.
            if (i < planets || i >= moonsEnd)
                continue;
            // The flag widens the target against the HUD boxes only; the screen rule above uses
            // the bare radius.
            const float reach = i == target ? r + flagReach : r;
            for (const Rect& box : hud) {
                if (box.overlapsDisc(x, y, reach))
                    return body + " stands under a box of the HUD in tick " + std::to_string(tick);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> ideaNeededProblem(const Level& withoutIdea, std::uint32_t angleTenths,
                                             std::uint32_t speedTenths) {
    // Without both end planets there is nothing for the shot to win, so the idea counts as needed.
    if (!withoutIdea.playable())
        return std::nullopt;
    // The flight's path is not looked at: a win off the screen also shows that the idea can be
    // done without.
    const AttemptResult result =
        playAttempt(withoutIdea, plainShot(angleTenths, speedTenths, fairWinTicks));
    if (result.outcome == Outcome::Won)
        return "the published shot wins without the idea, in tick " + std::to_string(result.ticks);
    return std::nullopt;
}

std::optional<std::string> shotProblem(const Level& level, std::uint32_t angleTenths,
                                       std::uint32_t speedTenths) {
    // Flown to the default limit instead of fairWinTicks, so a late win can be reported with its
    // tick rather than as no win.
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
    return straightShotProblem(AttemptRunner(level), threads, stop);
}

StraightShotCheck straightShotProblem(const AttemptRunner& runner, unsigned threads,
                                      const StopRequest* stop) {
    const Level& level = runner.level();
    // Angles are taken from this centre line in tenths of a degree, and the fan reaches 4.0
    // degrees to each side: 40 + 1 + 40 = 81 angles, each at every speed.
    const Vec2 line = level.planets.at(1).position - level.planets.at(0).position;
    const double centre = std::atan2(line.y, line.x) * 180.0 / std::numbers::pi;
    const auto centreTenths = static_cast<std::int64_t>(std::lround(centre * 10.0));
    const auto reach = static_cast<std::int64_t>(std::lround(straightShotDegrees * 10.0));
    std::vector<PlainAim> aims;
    for (std::int64_t a = centreTenths - reach; a <= centreTenths + reach; ++a) {
        // The remainder keeps the sign in C++, so 3600 is added and the remainder taken again.
        // With the centre at 20 the fan starts at -20, which becomes 3580; 3610 would become 10.
        const auto angle = static_cast<std::uint32_t>(((a % 3600) + 3600) % 3600);
        for (std::uint32_t s = lowestSpeedTenths; s <= highestSpeedTenths; ++s)
            aims.push_back({angle, s});
    }
    // The first win found ends the check; which one is reported may vary between runs,
    // that there is one does not. Any win counts here, on the screen or off it.
    StopRequest found;
    // The value aims.size() is no valid index and stands for "no winner yet".
    std::atomic<std::size_t> winner{aims.size()};
    const auto stopped = [&] { return stop != nullptr && stop->requested(); };
    // Rounded up so a last, partly filled group is played: 10 aims in groups of 4 give (10 + 3) /
    // 4 = 3 groups, the last with 2 aims.
    const std::size_t groups = (aims.size() + aimGroupSize - 1) / aimGroupSize;
    const bool finished =
        playBatch(groups,
                  [&](std::size_t g) {
                      // Groups begun after a win or a stop return at once; those already flying
                      // still finish their lanes.
                      if (found.requested() || stopped())
                          return;
                      const std::size_t first = g * aimGroupSize;
                      const std::size_t n = std::min(aimGroupSize, aims.size() - first);
                      std::array<AttemptResult, aimGroupSize> results;
                      runner.playPlain(std::span(aims).subspan(first, n), fairWinTicks, nullptr,
                                       std::span(results).first(n));
                      for (std::size_t i = 0; i < n; ++i) {
                          if (results[i].outcome == Outcome::Won) {
                              std::size_t none = aims.size();
                              // The exchange succeeds only while no winner is stored, so when two
                              // threads win together the first index stays and the other is
                              // dropped.
                              winner.compare_exchange_strong(none, first + i);
                              found.raise();
                              return;
                          }
                      }
                  },
                  {threads, nullptr, nullptr});
    StraightShotCheck check;
    // A win found is a full answer even when a stop came in meanwhile, so it is reported before
    // the stop is considered.
    if (winner.load() < aims.size()) {
        const PlainAim& aim = aims[winner.load()];
        check.problem = "the straight shot " + tenthsText(aim.angleTenths) + " at " +
                        tenthsText(aim.speedTenths) + " wins";
        return check;
    }
    // A skipped group returns nothing the batch could tell from a played one, so the request is
    // asked again here. Otherwise a stopped check could pass for one that found no win.
    check.stopped = !finished || stopped();
    return check;
}

}  // namespace velmora
