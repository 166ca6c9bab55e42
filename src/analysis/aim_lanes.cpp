#include "analysis/aim_lanes.hpp"

#include <immintrin.h>

#include <array>
#include <limits>

#include "analysis/aim_search.hpp"
#include "analysis/attempt_runner.hpp"
#include "analysis/stop_request.hpp"
#include "rules/aim_grid.hpp"
#include "rules/attempt_rules.hpp"
#include "world/space_ship.hpp"

namespace velmora {
namespace {

using Lanes = std::array<float, aimLanes>;

// One tick of the ship's flight in every lane: velocity += the bodies' pull at the
// position, then position += velocity; with `touch`, the lanes whose new position is within
// the ship's contact distance of a body. No FMA: each product and sum rounds on its own, as
// in the one-aim code.
template <bool Touch>
__attribute__((target("avx2"))) int flyTick(const BodyColumns& now, Lanes& px, Lanes& py, Lanes& vx,
                                            Lanes& vy) {
    __m256 x = _mm256_loadu_ps(px.data());
    __m256 y = _mm256_loadu_ps(py.data());
    __m256 sumX = _mm256_setzero_ps();
    __m256 sumY = _mm256_setzero_ps();
    const __m256 g = _mm256_set1_ps(gravitationalConstant);
    const __m256 largest = _mm256_set1_ps(std::numeric_limits<float>::max());
    const __m256 magnitudeBits = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
    for (std::size_t i = 0; i < now.count; ++i) {
        const __m256 ox = _mm256_sub_ps(_mm256_set1_ps(now.x[i]), x);
        const __m256 oy = _mm256_sub_ps(_mm256_set1_ps(now.y[i]), y);
        const __m256 r =
            _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(ox, ox), _mm256_mul_ps(oy, oy)));
        const __m256 k = _mm256_div_ps(_mm256_mul_ps(_mm256_set1_ps(now.mass[i]), g),
                                       _mm256_mul_ps(_mm256_mul_ps(r, r), r));
        const __m256 finite = _mm256_cmp_ps(_mm256_and_ps(k, magnitudeBits), largest, _CMP_LE_OQ);
        const __m256 finiteK = _mm256_and_ps(k, finite);
        sumX = _mm256_add_ps(sumX, _mm256_mul_ps(ox, finiteK));
        sumY = _mm256_add_ps(sumY, _mm256_mul_ps(oy, finiteK));
    }
    const __m256 velocityX = _mm256_add_ps(_mm256_loadu_ps(vx.data()), sumX);
    const __m256 velocityY = _mm256_add_ps(_mm256_loadu_ps(vy.data()), sumY);
    x = _mm256_add_ps(x, velocityX);
    y = _mm256_add_ps(y, velocityY);
    _mm256_storeu_ps(vx.data(), velocityX);
    _mm256_storeu_ps(vy.data(), velocityY);
    _mm256_storeu_ps(px.data(), x);
    _mm256_storeu_ps(py.data(), y);
    if constexpr (!Touch) {
        return 0;
    } else {
        const __m256 reach = _mm256_set1_ps(shipContactDistance);
        __m256 touched = _mm256_setzero_ps();
        for (std::size_t i = 0; i < now.count; ++i) {
            const __m256 dx = _mm256_sub_ps(x, _mm256_set1_ps(now.x[i]));
            const __m256 dy = _mm256_sub_ps(y, _mm256_set1_ps(now.y[i]));
            const __m256 r =
                _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)));
            const __m256 gap = _mm256_sub_ps(r, _mm256_set1_ps(now.radius[i]));
            touched = _mm256_or_ps(touched, _mm256_cmp_ps(gap, reach, _CMP_LE_OQ));
        }
        return _mm256_movemask_ps(touched);
    }
}

}  // namespace

void playPlainLanes(const AttemptRunner& runner, std::span<const PlainAim> aims,
                    std::uint32_t lastFrame, const StopRequest* stop,
                    std::span<AttemptResult> results, Strays strays) {
    const Level& level = runner.level();
    const BodyTimeline& bodies = runner.timeline();
    const std::size_t targetIndex = level.pointMasses.size() + 1;
    const float targetRadius = level.planets[1].radius;
    const std::size_t lanes = aims.size();

    // Every lane as the one-aim flight sets it up: aimed, on the rest circle, with its launch
    // velocity. Unused lanes fly the first aim again and are never read.
    Lanes px{}, py{}, vx{}, vy{};
    const Planet& start = level.planets[0];
    for (std::size_t lane = 0; lane < aimLanes; ++lane) {
        const PlainAim& aim = aims[lane < lanes ? lane : 0];
        const Shot shot = plainShot(aim.angleTenths, aim.speedTenths, lastFrame);
        const float heading = launchAngleFor(shot.angleDegrees);
        const float launchSpeed = launchSpeedFor(shot.hudSpeed);
        const Vec2 position = start.position + (start.radius + restHeight) * direction(heading);
        const Vec2 velocity = launchSpeed * direction(heading);
        px[lane] = position.x;
        py[lane] = position.y;
        vx[lane] = velocity.x;
        vy[lane] = velocity.y;
    }

    std::array<GameSession, aimLanes> sessions{};
    std::array<std::uint64_t, aimLanes> lostAt{};
    unsigned flying = (1u << lanes) - 1;
    const auto finish = [&](std::size_t lane, Outcome outcome, std::uint64_t ticks) {
        AttemptResult& result = results[lane];
        result = AttemptResult{};
        result.outcome = outcome;
        result.ticks = static_cast<std::uint32_t>(ticks);
        // A plain shot never boosts.
        result.score = level.score + (outcome == Outcome::Won ? landingPoints(false) : 0);
        flying &= ~(1u << lane);
    };

    std::uint32_t recorded = bodies.recordedTicks();
    for (std::uint64_t frame = 1; frame <= lastFrame && flying != 0; ++frame) {
        if (stop != nullptr && frame % stopCheckInterval == 0 && stop->requested()) {
            for (std::size_t lane = 0; lane < lanes; ++lane) {
                if ((flying >> lane & 1) == 0)
                    continue;
                results[lane] = AttemptResult{};
                results[lane].ticks = static_cast<std::uint32_t>(frame - 1);
                results[lane].score = level.score;
                results[lane].stopped = true;
            }
            return;
        }
        if (frame > recorded) {
            bodies.at(static_cast<std::uint32_t>(frame));
            recorded = bodies.recordedTicks();
        }
        const BodyColumns now = bodies.recordedAt(static_cast<std::uint32_t>(frame));
        // The launch tick has no contact test.
        const unsigned touched =
            frame == 1 ? 0u : static_cast<unsigned>(flyTick<true>(now, px, py, vx, vy)) & flying;
        if (frame == 1)
            flyTick<false>(now, px, py, vx, vy);

        for (std::size_t lane = 0; lane < lanes; ++lane) {
            if ((flying >> lane & 1) == 0)
                continue;
            GameSession& session = sessions[lane];
            session.flightTicks = frame;
            const Vec2 position{px[lane], py[lane]};
            if ((touched >> lane & 1) != 0) {
                const Vec2 goal{now.x[targetIndex], now.y[targetIndex]};
                if (landedOnTarget(position, goal, targetRadius)) {
                    finish(lane, Outcome::Won, frame);
                } else {
                    finish(lane, Outcome::Lost, frame);
                    results[lane].hit = touchedBodyAt(level, now, position);
                }
                continue;
            }
            if (onScreen(position)) {
                session.offScreenSinceTick = 0;
                continue;
            }
            if (strays == Strays::End) {
                finish(lane, Outcome::SignalLost, frame);
                continue;
            }
            if (session.offScreenSinceTick == 0) {
                session.offScreenSinceTick = frame;
                lostAt[lane] = signalLostTickAfter(session, frame);
                continue;
            }
            if (frame == lostAt[lane]) {
                finish(lane, Outcome::SignalLost, frame);
                continue;
            }
            // A ship gone for good ends now as it will.
            const Vec2 velocity{vx[lane], vy[lane]};
            if (const auto lost =
                    runner.flightEnd().signalLostTick(session, frame, position, velocity)) {
                if (*lost > lastFrame)
                    finish(lane, Outcome::Flying, lastFrame);
                else
                    finish(lane, Outcome::SignalLost, *lost);
            }
        }
    }
    for (std::size_t lane = 0; lane < lanes; ++lane) {
        if ((flying >> lane & 1) != 0)
            finish(lane, Outcome::Flying, lastFrame);
    }
}

}  // namespace velmora
