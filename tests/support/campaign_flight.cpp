/*
 * Flies ships through levels on a clock it steps itself, and searches or alters those levels for
 * the campaign's tests. Functions that move a world on work on a clone, so one loaded level can
 * serve many flights. Aims are given in degrees and HUD speed, or in tenths of both for the grid
 * search, and are converted just before use. Body indices from the preview follow the registry's
 * order, while those given for removal follow each kind's own list.
 */
#include "support/campaign_flight.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "levels/level_reader.hpp"
#include "rules/game.hpp"
#include "world/constants.hpp"
#include "world/trajectory.hpp"
#include "world/units.hpp"

namespace velmora::campaign {
namespace {

bool listed(const std::vector<std::size_t>& indices, std::size_t index) {
    return std::find(indices.begin(), indices.end(), index) != indices.end();
}

template <typename Body>
std::vector<Body> kept(const std::vector<Body>& bodies, const std::vector<std::size_t>& removed) {
    std::vector<Body> result;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (!listed(removed, i))
            result.push_back(bodies[i]);
    }
    return result;
}

}  // namespace

Level loadCampaignLevel(const std::string& path) {
    std::ostringstream messages;
    Level level = readLevelFile(path, messages);
    // Any message from the reader refuses the level, even when it counts as playable, so a shipped
    // level must load without a single warning.
    if (!level.playable() || !messages.str().empty()) {
        throw std::runtime_error(path + " cannot be played: " + messages.str());
    }
    level.registerBodies();
    return level;
}

Flight fly(const Level& source, double angleDegrees, double hudSpeed, std::uint32_t maxTicks,
           std::uint32_t waitTicks) {
    Flight flight;
    if (waitTicks == 0) {
        // The level tool's own attempt, watched tick by tick.
        Shot shot;
        shot.angleDegrees = angleDegrees;
        shot.hudSpeed = hudSpeed;
        shot.maxTicks = maxTicks;
        AttemptWatch watch;
        watch.onTick = [&flight](std::uint32_t, const Game& game) {
            flight.path.push_back(game.ship.position);
        };
        flight.result = playAttempt(source, shot, watch);
        return flight;
    }
    // The same frames as the attempt runner, with the game resumed and the launch put off.
    Level level = source.clone();
    InputState input;
    double now = 0.0;
    // The game reads its time from now through the lambda, so the loop below decides how fast time
    // passes.
    Game game(
        level, input, [&now] { return now; }, GameOptions{.views = false});
    game.ship.heading = launchAngleFor(angleDegrees);
    game.ship.launchAngle = game.ship.heading;
    game.ship.launchSpeed = launchSpeedFor(hudSpeed);
    game.ship.restOn(level.planets.at(0));
    input.paused = false;
    for (std::uint32_t frame = 1; frame <= maxTicks; ++frame) {
        now = frame / ticksPerSecond;
        game.beginFrame(now);
        // Space is down for one frame only. With waitTicks of 30 that is frame 31, also the first
        // whose position is recorded, so the path holds 30 entries fewer than the frames played.
        input.spacePressed = frame == waitTicks + 1;
        game.handleRequests();
        game.tick();
        if (frame > waitTicks)
            flight.path.push_back(game.ship.position);
        if (game.session.gameOver) {
            // A win is tested first, then a lost signal; any other ending counts as lost.
            flight.result.outcome = game.session.won          ? Outcome::Won
                                    : game.session.signalLost ? Outcome::SignalLost
                                                              : Outcome::Lost;
            flight.result.ticks = frame;
            flight.result.score = level.score;
            return flight;
        }
    }
    // The ticks ran out with the game undecided, so the outcome keeps the value a fresh
    // AttemptResult has.
    flight.result.ticks = maxTicks;
    flight.result.score = level.score;
    return flight;
}

bool staysOnScreen(const std::vector<Vec2>& path) {
    return std::all_of(path.begin(), path.end(), [](Vec2 p) { return onScreen(p); });
}

std::optional<std::size_t> previewEndsOn(const Level& source, double angleDegrees,
                                         double hudSpeed) {
    Level level = source.clone();
    SpaceShip ship(level.planets.at(0));
    ship.heading = launchAngleFor(angleDegrees);
    ship.launchAngle = ship.heading;
    ship.launchSpeed = launchSpeedFor(hudSpeed);
    ship.advance(level.registry);
    Trajectory preview(ship, level.registry);
    preview.predict();
    // Points are the outer loop, so the answer is the body met earliest along the line, not the
    // one passed most closely. Coordinates lie flat in pairs: point 3 is at 6 and 7. Distance is
    // taken from the body's surface, hence the radius subtracted.
    for (std::size_t p = 0; p < preview.pointCount(); ++p) {
        const Vec2 point{preview.points[2 * p], preview.points[2 * p + 1]};
        for (std::size_t b = 0; b < level.registry.size(); ++b) {
            const PointMass& body = *level.registry[b];
            if (length(point - body.position) - body.radius <= shipContactDistance)
                return b;
        }
    }
    return std::nullopt;
}

std::size_t targetIndex(const Level& level) {
    // The registry lists point masses before planets, and the target is the second planet: with 2
    // point masses it is at index 3.
    return level.pointMasses.size() + 1;
}

Level afterWaiting(const Level& source, std::uint32_t ticks) {
    Level level = source.clone();
    for (std::uint32_t t = 0; t < ticks; ++t) level.stepWorld();
    return level;
}

std::optional<Aim> anyWin(const Level& level, const std::vector<std::uint32_t>& angleTenths,
                          std::uint32_t speedStepTenths, std::uint32_t maxTicks) {
    // Slower speeds are tried first, from 1.0 to 7.0, each with every angle. A step of 20 tries
    // 10, 30, 50 and 70; a step of 25 stops at 60. The step must be above zero for the loop to
    // advance.
    for (std::uint32_t speed = 10; speed <= 70; speed += speedStepTenths) {
        for (const std::uint32_t angle : angleTenths) {
            Shot shot;
            shot.angleDegrees = angle / 10.0;
            shot.hudSpeed = speed / 10.0;
            shot.maxTicks = maxTicks;
            if (playAttempt(level, shot).outcome == Outcome::Won)
                return Aim{angle, speed};
        }
    }
    return std::nullopt;
}

std::vector<std::uint32_t> anglesAroundTarget(const Level& level, double degreesEitherSide) {
    const Vec2 line = level.planets.at(1).position - level.planets.at(0).position;
    const double centre = std::atan2(line.y, line.x) * 180.0 / std::numbers::pi;
    const auto centreTenths = static_cast<std::int64_t>(std::lround(centre * 10.0));
    const auto reach = static_cast<std::int64_t>(std::lround(degreesEitherSide * 10.0));
    std::vector<std::uint32_t> angles;
    for (std::int64_t a = centreTenths - reach; a <= centreTenths + reach; ++a) {
        // The remainder of a negative number is negative in C++, so a turn is added before the
        // second one. A centre of 0.3 degrees with 1 either side runs from -7 to 13, and -7
        // becomes 3593.
        angles.push_back(static_cast<std::uint32_t>(((a % 3600) + 3600) % 3600));
    }
    return angles;
}

std::vector<std::uint32_t> everyAngle(std::uint32_t stepTenths) {
    std::vector<std::uint32_t> angles;
    // The step must be above zero or the loop never ends; 900 gives 0, 900, 1800 and 2700.
    for (std::uint32_t a = 0; a < 3600; a += stepTenths) angles.push_back(a);
    return angles;
}

Level without(const Level& source, BodyKind kind, const std::vector<std::size_t>& indices) {
    const std::vector<std::size_t> none;
    const auto removed = [&](BodyKind k) -> const std::vector<std::size_t>& {
        return k == kind ? indices : none;
    };
    Level level;
    level.name = source.name;
    level.valid = source.valid;
    level.pointMasses = kept(source.pointMasses, removed(BodyKind::PointMass));
    level.planets = kept(source.planets, removed(BodyKind::Planet));
    level.blackHoles = kept(source.blackHoles, removed(BodyKind::BlackHole));
    for (std::size_t i = 0; i < source.moons.size(); ++i) {
        const Moon& moon = source.moons[i];
        // A moon points into its level's planet list, so subtracting the start of that list gives
        // the parent's index.
        const auto parent = static_cast<std::size_t>(moon.parent - source.planets.data());
        if (listed(removed(BodyKind::Moon), i) || listed(removed(BodyKind::Planet), parent))
            continue;
        std::size_t shift = 0;
        // Each removed planet before the parent moves it down one place: with planet 1 gone,
        // parent 3 is found at 2. An index listed twice would be counted twice, so indices must
        // not repeat.
        for (const std::size_t gone : removed(BodyKind::Planet)) shift += gone < parent ? 1 : 0;
        level.moons.push_back(moon);
        // The copied moon still points into the source level and must be turned to the new list.
        // That list is already complete, so the address holds.
        level.moons.back().parent = &level.planets[parent - shift];
    }
    // Registering comes last, once every list has its final size, because the registry refers to
    // the bodies by pointer.
    level.registerBodies();
    return level;
}

}  // namespace velmora::campaign
