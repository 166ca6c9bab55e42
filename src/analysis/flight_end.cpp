#include "analysis/flight_end.hpp"

#include <algorithm>
#include <cmath>

#include "rules/attempt_rules.hpp"
#include "world/constants.hpp"

namespace velmora {
namespace {

// Ticks between two tries at a proof while the ship is off screen: a try costs about as
// much as a tick.
constexpr std::uint64_t tryInterval = 8;

}  // namespace

std::uint64_t signalLostTickAfter(const GameSession& session, std::uint64_t after) {
    GameSession probe = session;
    const auto lost = [&](std::uint64_t tick) {
        probe.flightTicks = tick;
        return offScreenSeconds(probe) >= signalLostSeconds;
    };
    const auto limitTicks = static_cast<std::uint64_t>(signalLostSeconds * flightTicksPerSecond);
    std::uint64_t tick = std::max(after + 1, session.offScreenSinceTick + limitTicks - 2);
    while (!lost(tick)) ++tick;
    while (tick - 1 > after && lost(tick - 1)) --tick;
    return tick;
}

FlightEndWatch::FlightEndWatch(const Level& level, const BodyTimeline& bodies) : bodies(bodies) {
    for (const PointMass* body : level.registry)
        pullSum += std::fabs(double{body->mass}) * double{gravitationalConstant};
    // Float sums and quotients of the pull round within far less than this.
    pullSum *= 1.01;
}

std::optional<std::uint64_t> FlightEndWatch::signalLostTick(const GameSession& session,
                                                            std::uint64_t tick, Vec2 position,
                                                            Vec2 velocity) const {
    if (tick % tryInterval != 0)
        return std::nullopt;
    const std::uint64_t lost = signalLostTickAfter(session, tick);
    if (lost > bodies.tickLimit())
        return std::nullopt;
    const double n = static_cast<double>(lost - tick);

    // Distances from the screen's centre c. Off screen and out of reach of every body means
    // outside a disc round c holding the screen with its margin and every body's contact disc.
    const double cx = double{screenWidth} / 2.0;
    const double cy = double{screenHeight} / 2.0;
    const double screenReach =
        std::hypot(cx + double{offScreenMargin}, cy + double{offScreenMargin});
    const double bodyReach = double{bodies.reachBetween(static_cast<std::uint32_t>(tick + 1),
                                                        static_cast<std::uint32_t>(lost))} +
                             double{shipContactDistance};
    const double reach = std::max(screenReach, bodyReach) + 1.0;

    const double qx = double{position.x} - cx;
    const double qy = double{position.y} - cy;
    const double d0 = std::sqrt(qx * qx + qy * qy);
    const double outward = qx * double{velocity.x} + qy * double{velocity.y};
    // Written so that NaN fails every test.
    if (!(d0 > reach) || !(outward >= 0.0) || !(d0 < 1e12))
        return std::nullopt;

    // Moving outward, the ship's straight path never comes closer than d0. Gravity bends it
    // by at most A k (k + 1) / 2 after k ticks, A the largest pull anywhere outside
    // dmin = d0 - slack; float rounding of the sums adds at most `rounding`. When both
    // together stay within the slack, every tick up to the lost one keeps the ship outside
    // dmin, where that pull bound holds: off screen and touching nothing.
    const double slack = (d0 - reach) / 2.0;
    const double dmin = d0 - slack;
    const double gap = dmin - bodyReach;
    if (!(gap > 0.0))
        return std::nullopt;
    const double pull = pullSum / (gap * gap);
    const double bend = pull * n * (n + 1.0) / 2.0;
    const double speed = std::hypot(double{velocity.x}, double{velocity.y}) + n * pull;
    const double far = std::hypot(double{position.x}, double{position.y}) + n * speed;
    const double unit = std::ldexp(1.0, -24);
    const double rounding = 4.0 * unit * n * (far + n * speed) + 1e-3;
    if (!(bend + rounding <= slack))
        return std::nullopt;
    return lost;
}

}  // namespace velmora
