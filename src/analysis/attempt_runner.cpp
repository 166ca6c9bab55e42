/*
 * Plays attempts against body positions recorded once, so that each attempt works out only the
 * ship and its boxes. Single shots go to fly, batches of plain aims to the lanes, and an observer
 * or a shot longer than the timeline can send an attempt to playAttempt instead. fly keeps its
 * flight state in locals, so threads share the level, the timeline, the end watch and the lane
 * counters. Its steps run in a fixed order (requests, bodies, boxes, ship, end tests, box scores),
 * and moving one would change results.
 */
#include "analysis/attempt_runner.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/aim_search.hpp"
#include "analysis/stop_request.hpp"
#include "rules/aim_grid.hpp"
#include "rules/attempt_rules.hpp"
#include "world/box.hpp"
#include "world/gravity_lanes.hpp"
#include "world/space_ship.hpp"

namespace velmora {
namespace {

// A fired box: what its tick reads and writes. Its spin is only drawn.
struct FlyingBox {
    Vec2 position{0.0f, 0.0f};
    Vec2 velocity{0.0f, 0.0f};
    // Set on contact; from the next tick on the box is no longer moved.
    bool stuck = false;
    // Set in the tick the box sticks, whether or not it earned points, so each box is judged once.
    bool scored = false;
};

// LaunchRequested counts as well, though fly turns it into Flying within the same tick.
bool inFlight(LaunchState state) {
    return state == LaunchState::LaunchRequested || state == LaunchState::Flying ||
           state == LaunchState::Boosted;
}

// Where the registry's kinds begin: point masses, planets, moons, black holes.
struct RegistryLayout {
    std::size_t planets = 0;
    std::size_t moons = 0;
    std::size_t blackHoles = 0;
    std::size_t end = 0;

    // Each start is built from the one before, so the fields must stay declared in this order. One
    // point mass, three planets, two moons and a black hole give 1, 4, 6 and 7.
    explicit RegistryLayout(const Level& level)
        : planets(level.pointMasses.size()),
          moons(planets + level.planets.size()),
          blackHoles(moons + level.moons.size()),
          end(blackHoles + level.blackHoles.size()) {}

    // Turns a registry index into a kind and an index within that kind: with starts 1, 4 and 6,
    // index 5 is moon 1. The caller keeps i below end, as anything larger would come back as a
    // black hole.
    BodyRef bodyAt(std::size_t i) const {
        if (i < planets)
            return {BodyKind::PointMass, static_cast<std::uint32_t>(i)};
        if (i < moons)
            return {BodyKind::Planet, static_cast<std::uint32_t>(i - planets)};
        if (i < blackHoles)
            return {BodyKind::Moon, static_cast<std::uint32_t>(i - moons)};
        return {BodyKind::BlackHole, static_cast<std::uint32_t>(i - blackHoles)};
    }
};

// The marks of the level's planets and moons (planets first), kept only once a box flies:
// nothing else reads them.
class Marks {
  public:
    // The marks as the level has them after `ticks` ticks in which no box touched a body.
    void start(const Level& level, std::uint64_t ticks) {
        values.clear();
        // Catches up in one step on the ticks that were not followed: after 10 ticks a mark of 30
        // reads 40 and one of 95 stops at 100. A mark of 0 has not started and stays 0.
        const auto add = [&](std::uint32_t mark) {
            if (mark >= 1 && mark <= 99)
                mark = static_cast<std::uint32_t>(std::min<std::uint64_t>(mark + ticks, 100));
            values.push_back(mark);
        };
        for (const Planet& planet : level.planets) add(planet.mark);
        for (const Moon& moon : level.moons) add(moon.mark);
        planetCount = level.planets.size();
    }
    // Planet 1 is the target, so a level played by fly has planets and this turns true with the
    // first start.
    bool started() const { return !values.empty() || planetCount != 0; }
    // A tick's update: a started mark grows by one up to 100.
    void advance() {
        for (std::uint32_t& mark : values) {
            if (mark >= 1 && mark <= 99)
                ++mark;
        }
    }
    // A box touched planet or moon i (planets first): it starts marking when unmarked.
    void touch(std::size_t i) {
        // A mark already running keeps its count. fly calls this after advance, so a new mark
        // still reads 1 when boxes are scored in that tick.
        if (values[i] == 0)
            values[i] = 1;
    }
    std::uint32_t planet(std::size_t i) const { return values[i]; }
    std::uint32_t moon(std::size_t i) const { return values[planetCount + i]; }

  private:
    std::vector<std::uint32_t> values;
    std::size_t planetCount = 0;
};

// The first frame after `frame` in which Space is pressed again, or 0.
std::uint32_t nextFireAfter(const Shot& shot, std::uint64_t frame) {
    // The list may be unsorted or hold repeats: from 90, 40, 40 the calls after frames 1, 40 and
    // 90 give 40, 90 and 0.
    std::uint32_t next = 0;
    for (const std::uint32_t f : shot.fireFrames) {
        if (f > frame && (next == 0 || f < next))
            next = f;
    }
    return next;
}

}  // namespace

std::optional<BodyRef> touchedBodyAt(const Level& level, const BodyColumns& bodies, Vec2 position) {
    for (std::size_t i = 0; i < bodies.count; ++i) {
        const Vec2 body{bodies.x[i], bodies.y[i]};
        // Measured from the surface, so a position inside a body gives a negative distance and
        // counts as touching.
        if (length(position - body) - bodies.radius[i] <= shipContactDistance)
            return RegistryLayout(level).bodyAt(i);
    }
    return std::nullopt;
}

AttemptRunner::AttemptRunner(const Level& level, std::size_t timelineBytes)
    : source(level.clone()), bodies(level, timelineBytes), endWatch(source, bodies) {}

void AttemptRunner::playPlain(std::span<const PlainAim> aims, std::uint32_t maxTicks,
                              const StopRequest* stop, std::span<AttemptResult> results,
                              Strays strays, LanePath path) const {
    // Fills every slot first; an aim that gets played overwrites its own, and the rest keep
    // reading as stopped after 0 ticks.
    AttemptResult unstarted;
    unstarted.score = source.score;
    unstarted.stopped = true;
    std::fill(results.begin(), results.end(), unstarted);
    AimFeed feed(
        aims.size(), [&](std::size_t i) { return aims[i]; },
        [&](std::size_t i, const AttemptResult& result) { results[i] = result; });
    // A few aims fill the narrower lanes better: eight in 16 lanes would leave half idle.
    if (path == LanePath::Avx512 && aims.size() <= laneWidth(LanePath::Avx2) &&
        lanePathSupported(LanePath::Avx2))
        path = LanePath::Avx2;
    playPlain(feed, maxTicks, stop, strays, path);
}

void AttemptRunner::playPlain(AimFeed& feed, std::uint32_t maxTicks, const StopRequest* stop,
                              Strays strays, LanePath path) const {
    const std::uint32_t lastFrame = std::min(maxTicks, maxTickLimit);
    if (lastFrame > bodies.tickLimit()) {
        // Longer than the timeline holds: the game's own way, which only plays on.
        AttemptWatch watch;
        watch.stop = stop;
        // The stop request is asked before an aim is taken, so no aim is taken from the feed and
        // then dropped.
        while (stop == nullptr || !stop->requested()) {
            const std::optional<std::size_t> index = feed.take();
            if (!index)
                return;
            const PlainAim aim = feed.aimAt(*index);
            const Shot shot = plainShot(aim.angleTenths, aim.speedTenths, lastFrame);
            feed.record(*index, strays == Strays::End ? fly<false>(shot, stop, nullptr, strays)
                                                      : playAttempt(source, shot, watch));
        }
        return;
    }
    // Gathered in a local and added once at the end, so threads meet on the shared counters once
    // per call.
    LaneUse use;
    playPlainLanes(*this, path, lastFrame, stop, strays, feed, use);
    laneTicks += use.laneTicks;
    usefulTicks += use.usefulTicks;
}

AttemptResult AttemptRunner::playScalar(const Shot& shot, const StopRequest* stop,
                                        Strays strays) const {
    return fly<false>(shot, stop, nullptr, strays);
}

LaneUse AttemptRunner::laneUse() const {
    // Two separate loads: while other threads are still playing, the two numbers may belong to
    // different moments.
    return {laneTicks.load(), usefulTicks.load()};
}

AttemptResult AttemptRunner::play(const Shot& shot, const AttemptWatch& watch) const {
    const std::uint32_t lastFrame = std::min(shot.maxTicks, maxTickLimit);
    // An observer is handed a Game, which fly does not have, so such an attempt needs playAttempt.
    if (watch.onTick || lastFrame > bodies.tickLimit())
        return playAttempt(source, shot, watch);
    return fly<false>(shot, watch.stop, nullptr);
}

AttemptResult AttemptRunner::playSampled(const Shot& shot,
                                         std::vector<FlightSample>& samples) const {
    samples.clear();
    return fly<true>(shot, nullptr, &samples);
}

// Plays one shot on the recorded bodies. The unsampled form may settle a lost signal ahead of time
// by proof; the sampled form simulates each tick up to the end, because samples must hold them
// all.
template <bool Sampled>
AttemptResult AttemptRunner::fly(const Shot& shot, const StopRequest* stop,
                                 std::vector<FlightSample>* samples, Strays strays) const {
    const GravityPath path = fastestGravityPath();
    const RegistryLayout layout(source);
    // The target is planet 1, so the level needs at least two planets. With two point masses ahead
    // of the planets its registry index is 3.
    const std::size_t target = layout.planets + 1;
    const float targetRadius = source.planets[1].radius;
    const std::uint64_t lastFrame = std::min(shot.maxTicks, maxTickLimit);

    // The ship as playAttempt leaves it before the first frame: aimed, on its rest circle.
    float heading = launchAngleFor(shot.angleDegrees);
    const float launchSpeed = launchSpeedFor(shot.hudSpeed);
    const Planet& start = source.planets[0];
    Vec2 position = start.position + (start.radius + restHeight) * direction(heading);
    Vec2 velocity{0.0f, 0.0f};
    LaunchState state = LaunchState::Resting;
    bool boostUsed = false;

    GameSession session;
    std::uint32_t score = source.score;
    std::array<FlyingBox, maxBoxes> boxes;
    std::size_t boxCount = 0;
    Marks marks;
    // Frame 1 is the launch itself, so the search for box presses starts after it.
    std::uint32_t nextFire = nextFireAfter(shot, 1);
    // The heading is read only by the boost: it is worked out in the tick before it.
    const std::uint64_t headingFrame = shot.boostFrame > 1 ? shot.boostFrame - 1 : 0;
    // A local copy of the shared count, read again only when the frame passes it.
    std::uint32_t recorded = bodies.recordedTicks();
    // While off screen: the tick of the next try at proving the signal lost.
    std::uint64_t proofAt = 0;

    // Reads score, session and position by reference, so it must be called after the tick's
    // scoring is done.
    const auto ended = [&](std::uint64_t frame, BodyColumns now) {
        AttemptResult result;
        result.outcome =
            session.won ? Outcome::Won : (session.signalLost ? Outcome::SignalLost : Outcome::Lost);
        result.ticks = static_cast<std::uint32_t>(frame);
        result.score = score;
        if (result.outcome == Outcome::Lost)
            result.hit = touchedBodyAt(source, now, position);
        return result;
    };

    for (std::uint64_t frame = 1; frame <= lastFrame; ++frame) {
        if (stop != nullptr && frame % stopCheckInterval == 0 && stop->requested()) {
            AttemptResult stopped;
            stopped.ticks = static_cast<std::uint32_t>(frame - 1);
            stopped.score = score;
            stopped.stopped = true;
            return stopped;
        }
        // The frame's requests: Space launches or fires a box, Up boosts.
        if (frame == 1 || frame == nextFire) {
            if (state == LaunchState::Resting) {
                state = LaunchState::LaunchRequested;
            } else if (inFlight(state) && boxCount < maxBoxes) {
                // Brings the marks up to the previous tick; advance below adds this one. With the
                // first box in frame 11, a mark of 30 becomes 40 here and 41 in the tick.
                if (!marks.started())
                    marks.start(source, frame - 1);
                // The box starts where the ship stands before this tick's move, with no velocity
                // of its own.
                boxes[boxCount++] = FlyingBox{position, Vec2{0.0f, 0.0f}, false, false};
            }
            if (frame != 1)
                nextFire = nextFireAfter(shot, frame);
        }
        // A boost in frame 1 does nothing, as the state is then LaunchRequested. A boost in frame
        // 2 goes along the launch aim, because the launch tick does not work out a new heading.
        if (frame == shot.boostFrame && state == LaunchState::Flying) {
            velocity += boostSpeed * direction(heading);
            boostUsed = true;
            state = LaunchState::Boosted;
        }

        // The tick. The bodies move first: here they are read from the timeline.
        ++session.flightTicks;
        if (frame > recorded) {
            bodies.at(static_cast<std::uint32_t>(frame));
            recorded = bodies.recordedTicks();
        }
        const BodyColumns now = bodies.recordedAt(static_cast<std::uint32_t>(frame));
        if (boxCount > 0) {
            // Marks grow before the boxes move, so a body touched in this tick is not advanced at
            // once.
            marks.advance();
            for (std::size_t b = 0; b < boxCount; ++b) {
                FlyingBox& box = boxes[b];
                if (box.stuck)
                    continue;
                // Velocity first, then position from the new velocity. Swapping the two would give
                // another path.
                box.velocity += gravityAt(path, box.position, now);
                const Vec2 p = box.position + box.velocity;
                // The loop goes on after a contact, so a box touching two bodies at once marks
                // both.
                for (std::size_t i = 0; i < now.count; ++i) {
                    if (length(p - Vec2{now.x[i], now.y[i]}) - now.radius[i] <=
                        boxContactDistance) {
                        box.stuck = true;
                        // Point masses and black holes stop a box too, but carry no mark.
                        if (i >= layout.planets && i < layout.blackHoles)
                            marks.touch(i - layout.planets);
                    }
                }
                // Also done in the tick of contact, so a stuck box rests at the position that
                // touched.
                box.position = p;
            }
        }
        // The launch tick makes no contact test, so the ship, still close to its start planet,
        // does not land at once.
        if (state == LaunchState::LaunchRequested) {
            velocity = launchSpeed * direction(heading);
            velocity += gravityAt(path, position, now);
            state = LaunchState::Flying;
            position += velocity;
        } else {
            velocity += gravityAt(path, position, now);
            if (frame == headingFrame) {
                heading = static_cast<float>(
                    std::atan2(static_cast<double>(velocity.y), static_cast<double>(velocity.x)));
            }
            position += velocity;
            // Tested at the new position against the bodies of this same tick.
            if (countTouching(path, position, now, shipContactDistance) > 0)
                state = LaunchState::Landed;
        }

        // The end-of-game tests, then the boxes' score.
        if (state == LaunchState::Landed) {
            session.gameOver = true;
            // Landing on any other body sets neither flag, which ended reads as Lost.
            if (landedOnTarget(position, Vec2{now.x[target], now.y[target]}, targetRadius)) {
                session.won = true;
                score += landingPoints(boostUsed);
            }
        } else if (const bool seen = onScreen(position); strays == Strays::End && !seen) {
            // With Strays::End the first tick off screen ends the attempt; otherwise
            // countOffScreen decides when the signal is lost.
            session.gameOver = true;
            session.signalLost = true;
        } else if (countOffScreen(session, seen)) {
            session.gameOver = true;
            session.signalLost = true;
        }
        // Runs after the end tests but before the return, so a box that sticks in the last tick
        // still counts.
        for (std::size_t b = 0; b < boxCount; ++b) {
            FlyingBox& box = boxes[b];
            if (!box.stuck || box.scored)
                continue;
            for (std::size_t i = layout.planets; i < layout.moons; ++i) {
                if (boxScoresOn(marks.planet(i - layout.planets), box.position,
                                Vec2{now.x[i], now.y[i]}, now.radius[i])) {
                    score += planetMarkPoints;
                    // One planet at most pays for a box, and below one moon at most, so a box can
                    // earn both.
                    break;
                }
            }
            for (std::size_t i = layout.moons; i < layout.blackHoles; ++i) {
                if (boxScoresOn(marks.moon(i - layout.moons), box.position,
                                Vec2{now.x[i], now.y[i]}, now.radius[i])) {
                    score += moonMarkPoints;
                    break;
                }
            }
            box.scored = true;
        }

        if constexpr (Sampled) {
            // Taken before the return below, so the tick that ends the attempt is sampled too.
            FlightSample& sample = samples->emplace_back();
            sample.frame = static_cast<std::uint32_t>(frame);
            sample.shipPosition = position;
            sample.shipVelocity = velocity;
            for (std::size_t b = 0; b < boxCount; ++b) {
                sample.boxPositions.push_back(boxes[b].position);
                sample.boxVelocities.push_back(boxes[b].velocity);
            }
        }
        if (session.gameOver)
            return ended(frame, now);

        if constexpr (!Sampled) {
            // A ship gone for good: nothing it or its boxes can still do changes how the
            // attempt ends, so it ends as it will, now.
            if (session.offScreenSinceTick == 0) {
                // The ship is back on screen: the next time it leaves, proving starts afresh in
                // that very tick.
                proofAt = 0;
            } else if (proofAt == 0) {
                proofAt = frame;
            }
            const bool tryNow = proofAt == frame;
            // The next try is set even when the test below holds this one back, so a pending press
            // or box postpones the proof to that later tick.
            if (tryNow)
                proofAt = FlightEndWatch::nextTry(frame, session.offScreenSinceTick);
            // A press still to come, a boost still to come or a box not yet scored could change
            // the path or the score, so the proof waits for them.
            if (tryNow && nextFire == 0 && frame >= shot.boostFrame &&
                std::all_of(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(boxCount),
                            [](const FlyingBox& box) { return box.scored; })) {
                if (const auto lost = endWatch.signalLostTick(session, frame, position, velocity)) {
                    // The proof gives a tick that may lie far ahead. With lastFrame 7200, a loss
                    // at 7300 is never reached and the result is Flying after 7200 ticks, while a
                    // loss at 5000 is reported as tick 5000.
                    if (*lost > lastFrame) {
                        AttemptResult flying;
                        flying.ticks = static_cast<std::uint32_t>(lastFrame);
                        flying.score = score;
                        return flying;
                    }
                    session.gameOver = true;
                    session.signalLost = true;
                    // The bodies passed here are those of the current frame, not of tick *lost.
                    // That does no harm, as only a Lost outcome looks at them.
                    return ended(*lost, now);
                }
            }
        }
    }
    // The ticks ran out with the game still on, so the outcome keeps its default, Flying.
    AttemptResult flying;
    flying.ticks = static_cast<std::uint32_t>(lastFrame);
    flying.score = score;
    return flying;
}

template AttemptResult AttemptRunner::fly<false>(const Shot&, const StopRequest*,
                                                 std::vector<FlightSample>*, Strays) const;
template AttemptResult AttemptRunner::fly<true>(const Shot&, const StopRequest*,
                                                std::vector<FlightSample>*, Strays) const;

}  // namespace velmora
