// The lane engine, written once for any vector width. Include it only from a source that
// turns the width's instructions on around it (the AVX2 and AVX-512 sources), after every
// header it includes, so that only the engine is compiled for that width.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "analysis/aim_lanes.hpp"
#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"
#include "analysis/stop_request.hpp"
#include "rules/aim_grid.hpp"
#include "rules/attempt_rules.hpp"
#include "world/space_ship.hpp"

namespace velmora::lanes {

// One body as the lanes read it: where it stands, or (drifting) where it starts and what
// each tick adds, or (orbiting) read per lane from the timeline at the lane's tick.
struct LaneBody {
    BodyTimeline::Motion motion = BodyTimeline::Motion::Still;
    float x = 0.0f;
    float y = 0.0f;
    float driftX = 0.0f;
    float driftY = 0.0f;
    // Mass times G, rounded as the one-aim flight rounds it.
    float pull = 0.0f;
    float radius = 0.0f;
    std::size_t index = 0;
};

// A far place for a lane without an attempt, where every pull is small and normal.
inline constexpr float parkedAt = 1.0e6f;

// V: the width's operations (see the AVX2 and AVX-512 sources). Between ticks the state of
// every lane stays in registers; only the lanes in which something happens (a touch,
// leaving the screen, a try at proving the signal lost, the last tick) go through memory
// and are looked at one by one.
template <class V>
class Engine {
  public:
    static constexpr std::size_t width = V::width;
    using F = typename V::F;
    using I = typename V::I;
    using M = typename V::M;
    using Motion = BodyTimeline::Motion;

    Engine(const AttemptRunner& runner, std::uint32_t lastFrame, const StopRequest* stop,
           Strays strays, AimFeed& feed)
        : runner(runner),
          level(runner.level()),
          timeline(runner.timeline()),
          lastFrame(lastFrame),
          stop(stop),
          strays(strays),
          feed(feed),
          targetIndex(level.pointMasses.size() + 1),
          targetRadius(level.planets[1].radius) {
        const BodyColumns first = timeline.at(1);
        recorded = timeline.recordedTicks();
        bodies.resize(first.count);
        for (std::size_t i = 0; i < first.count; ++i) {
            LaneBody& body = bodies[i];
            body.motion = timeline.motion(i);
            body.index = i;
            // Still: tick 1's place, as every tick holds it. Drifting: tick 0's.
            body.x = body.motion == Motion::Still ? first.x[i] : level.registry[i]->position.x;
            body.y = body.motion == Motion::Still ? first.y[i] : level.registry[i]->position.y;
            body.driftX = timeline.drift(i).x;
            body.driftY = timeline.drift(i).y;
            body.pull = first.mass[i] * gravitationalConstant;
            body.radius = first.radius[i];
            if (body.motion == Motion::Drifts)
                ++drifting;
            if (body.motion == Motion::Orbits)
                ++orbiting;
        }
        placesX.resize(std::max<std::size_t>(drifting + orbiting, 1) * width);
        placesY.resize(placesX.size());
        xs = timeline.tickData();
        ys = xs + timeline.paddedCount();
        stride = static_cast<std::int32_t>(timeline.tickStride());
    }

    void run(LaneUse& use) {
        for (std::size_t lane = 0; lane < width; ++lane) load(lane);
        toRegisters();
        std::uint64_t rounds = 0;
        while (active != 0) {
            if (stop != nullptr && ++rounds % stopCheckInterval == 0 && stop->requested()) {
                fromRegisters();
                stopAll();
                return;
            }
            use.laneTicks += width;
            use.usefulTicks += static_cast<unsigned>(std::popcount(active));
            tick();
        }
    }

  private:
    // The lanes' state as registers hold it between ticks, and in memory for the lanes'
    // one-by-one work.
    struct State {
        F x, y, vx, vy;
        I frame, offset, since, alarm;
    };

    void toRegisters() {
        state.x = V::load(px.data());
        state.y = V::load(py.data());
        state.vx = V::load(vx.data());
        state.vy = V::load(vy.data());
        state.frame = V::loadI(frame.data());
        state.offset = V::loadI(offset.data());
        state.since = V::loadI(offSince.data());
        state.alarm = V::loadI(alarm.data());
    }
    void fromRegisters() {
        V::store(px.data(), state.x);
        V::store(py.data(), state.y);
        V::store(vx.data(), state.vx);
        V::store(vy.data(), state.vy);
        V::storeI(frame.data(), state.frame);
        V::storeI(offset.data(), state.offset);
        V::storeI(offSince.data(), state.since);
        V::storeI(alarm.data(), state.alarm);
    }

    // The next aim into the lane, or the lane parked when none is left.
    void load(std::size_t lane) {
        for (;;) {
            const std::optional<std::size_t> next = feed.take();
            if (!next) {
                park(lane);
                return;
            }
            if (lastFrame == 0) {
                AttemptResult result;
                result.score = level.score;
                feed.record(*next, result);
                continue;
            }
            const PlainAim aim = feed.aimAt(*next);
            const Shot shot = plainShot(aim.angleTenths, aim.speedTenths, lastFrame);
            const float heading = launchAngleFor(shot.angleDegrees);
            const float launchSpeed = launchSpeedFor(shot.hudSpeed);
            const Planet& start = level.planets[0];
            const Vec2 position = start.position + (start.radius + restHeight) * direction(heading);
            const Vec2 velocity = launchSpeed * direction(heading);
            place(lane, position, velocity);
            slot[lane] = *next;
            alarm[lane] = static_cast<std::int32_t>(lastFrame);
            active |= 1u << lane;
            return;
        }
    }

    void place(std::size_t lane, Vec2 position, Vec2 velocity) {
        px[lane] = position.x;
        py[lane] = position.y;
        vx[lane] = velocity.x;
        vy[lane] = velocity.y;
        frame[lane] = 0;
        // Tick 1 reads the first row: the offset grows by a stride before every tick.
        offset[lane] = -stride;
        offSince[lane] = 0;
        lostAt[lane] = 0;
        tryAt[lane] = 0;
        alarm[lane] = 0;
        std::size_t moving = 0;
        for (const LaneBody& body : bodies) {
            if (body.motion == Motion::Drifts) {
                placesX[moving * width + lane] = body.x;
                placesY[moving * width + lane] = body.y;
            }
            moving += body.motion == Motion::Still ? 0 : 1;
        }
    }

    void park(std::size_t lane) {
        place(lane, Vec2{parkedAt, parkedAt}, Vec2{0.0f, 0.0f});
        offset[lane] = 0;
        active &= ~(1u << lane);
    }

    void finish(std::size_t lane, Outcome outcome, std::uint64_t ticks,
                std::optional<BodyRef> hit = std::nullopt) {
        AttemptResult result;
        result.outcome = outcome;
        result.ticks = static_cast<std::uint32_t>(ticks);
        // A plain shot never boosts.
        result.score = level.score + (outcome == Outcome::Won ? landingPoints(false) : 0);
        result.hit = hit;
        feed.record(slot[lane], result);
        load(lane);
    }

    void stopAll() {
        for (std::size_t lane = 0; lane < width; ++lane) {
            if ((active >> lane & 1) == 0)
                continue;
            AttemptResult result;
            result.ticks = static_cast<std::uint32_t>(frame[lane]);
            result.score = level.score;
            result.stopped = true;
            feed.record(slot[lane], result);
            active &= ~(1u << lane);
        }
    }

    // Records the ticks the lanes are about to read.
    void recordAhead() {
        if (ahead <= recorded)
            return;
        V::storeI(frame.data(), state.frame);
        std::int32_t furthest = 0;
        for (std::size_t lane = 0; lane < width; ++lane) furthest = std::max(furthest, frame[lane]);
        ahead = static_cast<std::uint32_t>(furthest) + 1;
        if (ahead > recorded) {
            timeline.at(ahead);
            recorded = timeline.recordedTicks();
        }
    }

    void tick() {
        recordAhead();
        ++ahead;
        const M live = V::maskOf(active);
        State& s = state;
        s.frame = V::addWhere(s.frame, V::setI(1), live);
        s.offset = V::addWhere(s.offset, V::setI(stride), live);
        // Lanes that all stand at one tick (a batch no larger than the lanes, started
        // together) read an orbiting body's place once for all of them.
        const float* rowX = nullptr;
        const float* rowY = nullptr;
        if (orbiting > 0) {
            V::storeI(offset.data(), s.offset);
            const std::int32_t first = offset[static_cast<std::size_t>(std::countr_zero(active))];
            if ((V::bits(V::equal(s.offset, V::setI(first))) & active) == active) {
                rowX = xs + first;
                rowY = ys + first;
            }
        }

        F sumX = V::zero();
        F sumY = V::zero();
        std::size_t moving = 0;
        for (const LaneBody& body : bodies) {
            F bx, by;
            if (body.motion == Motion::Still) {
                bx = V::set1(body.x);
                by = V::set1(body.y);
            } else {
                float* const atX = &placesX[moving * width];
                float* const atY = &placesY[moving * width];
                if (body.motion == Motion::Drifts) {
                    bx = V::add(V::load(atX), V::set1(body.driftX));
                    by = V::add(V::load(atY), V::set1(body.driftY));
                } else if (rowX != nullptr) {
                    bx = V::set1(rowX[body.index]);
                    by = V::set1(rowY[body.index]);
                } else {
                    bx = V::gather(xs + body.index, s.offset, live);
                    by = V::gather(ys + body.index, s.offset, live);
                }
                V::store(atX, bx);
                V::store(atY, by);
                ++moving;
            }
            const F ox = V::sub(bx, s.x);
            const F oy = V::sub(by, s.y);
            const F r = V::sqrt(V::add(V::mul(ox, ox), V::mul(oy, oy)));
            const F k = V::keepFinite(V::div(V::set1(body.pull), V::mul(V::mul(r, r), r)));
            sumX = V::add(sumX, V::mul(ox, k));
            sumY = V::add(sumY, V::mul(oy, k));
        }
        s.vx = V::add(s.vx, sumX);
        s.vy = V::add(s.vy, sumY);
        s.x = V::add(s.x, s.vx);
        s.y = V::add(s.y, s.vy);

        M touched = V::none();
        const F reach = V::set1(shipContactDistance);
        moving = 0;
        for (const LaneBody& body : bodies) {
            F bx, by;
            if (body.motion == Motion::Still) {
                bx = V::set1(body.x);
                by = V::set1(body.y);
            } else {
                bx = V::load(&placesX[moving * width]);
                by = V::load(&placesY[moving * width]);
                ++moving;
            }
            const F dx = V::sub(s.x, bx);
            const F dy = V::sub(s.y, by);
            const F r = V::sqrt(V::add(V::mul(dx, dx), V::mul(dy, dy)));
            touched = V::orMask(touched, V::lessEqual(V::sub(r, V::set1(body.radius)), reach));
        }

        // The launch tick has no contact test.
        const unsigned touchedBits =
            V::bits(touched) & active & ~V::bits(V::equal(s.frame, V::setI(1)));
        const M on = V::onScreen(s.x, s.y);
        s.since = V::zeroWhere(s.since, on);
        const unsigned offBits = active & ~V::bits(on);
        const unsigned leaving = offBits & V::bits(V::equal(s.since, V::setI(0)));
        const unsigned alarmed = active & V::bits(V::equal(s.frame, s.alarm));
        unsigned events = touchedBits | leaving | alarmed;
        if (events == 0)
            return;
        fromRegisters();
        while (events != 0) {
            const auto lane = static_cast<std::size_t>(std::countr_zero(events));
            events &= events - 1;
            event(lane, (touchedBits >> lane & 1) != 0, (offBits >> lane & 1) != 0);
        }
        toRegisters();
    }

    void event(std::size_t lane, bool touched, bool off) {
        const auto now = static_cast<std::uint64_t>(frame[lane]);
        const Vec2 position{px[lane], py[lane]};
        if (touched) {
            const BodyColumns bodiesNow = timeline.recordedAt(static_cast<std::uint32_t>(now));
            const Vec2 goal{bodiesNow.x[targetIndex], bodiesNow.y[targetIndex]};
            if (landedOnTarget(position, goal, targetRadius))
                finish(lane, Outcome::Won, now);
            else
                finish(lane, Outcome::Lost, now, touchedBodyAt(level, bodiesNow, position));
            return;
        }
        if (off && strays == Strays::End) {
            finish(lane, Outcome::SignalLost, now);
            return;
        }
        if (off) {
            if (offSince[lane] == 0) {
                GameSession session;
                session.flightTicks = now;
                session.offScreenSinceTick = now;
                offSince[lane] = static_cast<std::int32_t>(now);
                lostAt[lane] = static_cast<std::int32_t>(signalLostTickAfter(session, now));
                tryAt[lane] = static_cast<std::int32_t>(now);
            }
            if (now == static_cast<std::uint64_t>(lostAt[lane])) {
                finish(lane, Outcome::SignalLost, now);
                return;
            }
            if (now == static_cast<std::uint64_t>(tryAt[lane])) {
                // A ship gone for good ends now as it will.
                const Vec2 velocity{vx[lane], vy[lane]};
                if (const auto lost = runner.flightEnd().signalLostTick(
                        now, static_cast<std::uint64_t>(lostAt[lane]), position, velocity)) {
                    if (*lost > lastFrame)
                        finish(lane, Outcome::Flying, lastFrame);
                    else
                        finish(lane, Outcome::SignalLost, *lost);
                    return;
                }
                tryAt[lane] = static_cast<std::int32_t>(
                    FlightEndWatch::nextTry(now, static_cast<std::uint64_t>(offSince[lane])));
            }
        }
        if (now == lastFrame) {
            finish(lane, Outcome::Flying, lastFrame);
            return;
        }
        alarm[lane] = static_cast<std::int32_t>(lastFrame);
        if (off)
            alarm[lane] = std::min({alarm[lane], lostAt[lane], tryAt[lane]});
    }

    const AttemptRunner& runner;
    const Level& level;
    const BodyTimeline& timeline;
    const std::uint32_t lastFrame;
    const StopRequest* stop;
    const Strays strays;
    AimFeed& feed;
    const std::size_t targetIndex;
    const float targetRadius;

    std::vector<LaneBody> bodies;
    std::size_t drifting = 0;
    std::size_t orbiting = 0;
    // Every moving body as each lane has it in its current tick, in registry order: a
    // drifting one stepped in the lane, an orbiting one as read for the contact test.
    std::vector<float> placesX, placesY;
    const float* xs = nullptr;
    const float* ys = nullptr;
    std::int32_t stride = 0;
    std::uint32_t recorded = 0;
    // The next tick reads no tick beyond this one.
    std::uint32_t ahead = 1;

    unsigned active = 0;
    State state{};
    alignas(64) std::array<float, width> px{}, py{}, vx{}, vy{};
    // Ticks are below the timeline's limit, far below 2^31. The alarm is the next tick in
    // which the lane has something to do whatever happens (its last one, its signal's loss,
    // a try at a proof).
    alignas(64) std::array<std::int32_t, width> frame{}, offset{}, offSince{}, lostAt{}, tryAt{},
        alarm{};
    std::array<std::size_t, width> slot{};
};

}  // namespace velmora::lanes
