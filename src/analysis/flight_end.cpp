#include "analysis/flight_end.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "rules/attempt_rules.hpp"
#include "world/constants.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

// Tries at a proof while the ship is off screen: the first at once, then further apart the
// longer it stays (a failed try costs about as much as a few dozen ticks of a lane, and a
// ship that stays long is mostly one that comes back).
constexpr std::uint64_t firstRetry = 8;
constexpr std::uint64_t longestRetry = 128;

// Bodies a try can weigh one by one; a level with more is never proven (none has).
constexpr std::size_t weighedBodies = 256;

double lengthOf(double x, double y) {
    return std::sqrt(x * x + y * y);
}

}  // namespace

std::uint64_t signalLostTickAfter(const GameSession& session, std::uint64_t after) {
    GameSession probe = session;
    const auto lost = [&](std::uint64_t tick) {
        probe.flightTicks = tick;
        return offScreenSeconds(probe) >= signalLostSeconds;
    };
    const auto limitTicks = static_cast<std::uint64_t>(signalLostSeconds * ticksPerSecond);
    std::uint64_t tick = std::max(after + 1, session.offScreenSinceTick + limitTicks - 2);
    while (!lost(tick)) ++tick;
    while (tick - 1 > after && lost(tick - 1)) --tick;
    return tick;
}

FlightEndWatch::FlightEndWatch(const Level& level, const BodyTimeline& bodies) : bodies(bodies) {
    for (std::size_t i = 0; i < level.registry.size(); ++i) {
        const PointMass& body = *level.registry[i];
        Weight weight;
        // Float sums and quotients of the pull round within far less than the 1 %.
        weight.pull = std::fabs(double{body.mass}) * double{gravitationalConstant} * 1.01;
        weight.radius = std::fabs(double{body.radius});
        weight.still = bodies.standsStill(i);
        weight.x = double{body.position.x};
        weight.y = double{body.position.y};
        weights.push_back(weight);
    }
}

std::uint64_t FlightEndWatch::nextTry(std::uint64_t tick, std::uint64_t offScreenSince) {
    return tick + std::clamp<std::uint64_t>(tick - offScreenSince, firstRetry, longestRetry);
}

std::optional<std::uint64_t> FlightEndWatch::signalLostTick(const GameSession& session,
                                                            std::uint64_t tick, Vec2 position,
                                                            Vec2 velocity) const {
    return signalLostTick(tick, signalLostTickAfter(session, tick), position, velocity);
}

std::optional<std::uint64_t> FlightEndWatch::signalLostTick(std::uint64_t tick, std::uint64_t lost,
                                                            Vec2 position, Vec2 velocity) const {
    if (lost > bodies.tickLimit() || lost <= tick || weights.size() > weighedBodies)
        return std::nullopt;
    const double n = static_cast<double>(lost - tick);
    const auto first = static_cast<std::uint32_t>(tick + 1);
    const auto last = static_cast<std::uint32_t>(lost);

    const double px = double{position.x};
    const double py = double{position.y};
    const double vx = double{velocity.x};
    const double vy = double{velocity.y};
    if (!(std::fabs(px) < 1e12) || !(std::fabs(py) < 1e12) || !(std::fabs(vx) < 1e12) ||
        !(std::fabs(vy) < 1e12))
        return std::nullopt;
    const double speed0 = lengthOf(vx, vy);
    const double far0 = lengthOf(px, py);
    const double unit = std::ldexp(1.0, -24);
    // How far float rounding can move the ship over the n ticks when no tick changes its
    // velocity by more than `turn` in all.
    const auto rounding = [&](double turn) {
        return 4.0 * unit * n * (far0 + 2.0 * n * (speed0 + turn)) + 1e-3;
    };

    const double margin = double{offScreenMargin};
    const double cx = double{screenWidth} / 2.0;
    const double cy = double{screenHeight} / 2.0;
    std::array<double, weighedBodies> support;

    // A proof along a unit direction (ux, uy): every point of the screen with its margin lies
    // at or below screenSide along it, body i's disc at or below support[i], and the ship is
    // at s0 moving at su. Beyond a line `keep` it is at least keep - support[i] from body i,
    // so that body pulls it by at most its weight over that squared.
    const auto holds = [&](double ux, double uy) {
        const double s0 = ux * px + uy * py;
        const double su = ux * vx + uy * vy;
        const double screenSide = ux * cx + uy * cy + (cx + margin) * std::fabs(ux) +
                                  (cy + margin) * std::fabs(uy) + 1e-6;
        if (!(s0 > screenSide))
            return false;
        double wall = screenSide;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const Weight& w = weights[i];
            // A direction along an axis leaves the other coordinate out (0 times infinity).
            const auto side = [](double u, float low, float high) {
                return u == 0.0 ? 0.0 : (u > 0.0 ? u * double{high} : u * double{low});
            };
            double along = ux * w.x + uy * w.y;
            if (!w.still) {
                // Where a body that moves goes over the ticks to come.
                const BodyTimeline::Box box = bodies.boxBetween(i, first, last);
                along = side(ux, box.minX, box.maxX) + side(uy, box.minY, box.maxY);
            }
            support[i] = along + w.radius;
            if (!(support[i] == support[i]))
                return false;
            wall = std::max(wall, support[i] + double{shipContactDistance} + 1e-6);
        }
        // A NaN support fails here.
        if (!(s0 > wall))
            return false;
        // The bodies' pulls on a ship beyond `keep`, each weight (1 + extra d) / d^2 at
        // distance d; stops once they pass `budget`.
        const auto pullsBeyond = [&](double keep, double extra, double budget) {
            double pulls = 0.0;
            for (std::size_t i = 0; i < weights.size() && pulls <= budget; ++i) {
                const double d = keep - support[i];
                pulls += weights[i].pull * (1.0 + extra * d) / (d * d);
            }
            return pulls;
        };
        // Escape: moving outward at su, and every pull after it at most weight / d^2 with d
        // growing by at least su / 2 a tick, the pulls of all the ticks to come add up to
        // less than weight (1 / d0^2 + 2 / (d0 su)); while that and the rounding leave at
        // least su / 2, the ship only moves on outward.
        if (su > 0.0) {
            const double turn = su / 2.0;
            const double slip = rounding(turn);
            const double budget = turn - 2.0 * n * unit * (speed0 + turn) - 1e-9;
            if (s0 - slip > wall && pullsBeyond(s0 - slip, 2.0 / su, budget) <= budget)
                return true;
        }
        // Bend: beyond the line halfway to the wall, after k ticks the projection is at least
        // s0 + k su - pull k (k + 1) / 2, concave in k, so least at k = 1 or k = n.
        const double keep = (wall + s0) / 2.0;
        const double pull = pullsBeyond(keep, 0.0, std::numeric_limits<double>::infinity());
        const auto at = [&](double k) { return s0 + k * su - pull * k * (k + 1.0) / 2.0; };
        return std::min(at(1.0), at(n)) - rounding(n * pull) > keep;
    };

    // Along the axes the ship is beyond, away from the screen's centre, and along its own
    // heading.
    if (px < -margin && holds(-1.0, 0.0))
        return lost;
    if (px > double{screenWidth} + margin && holds(1.0, 0.0))
        return lost;
    if (py < -margin && holds(0.0, -1.0))
        return lost;
    if (py > double{screenHeight} + margin && holds(0.0, 1.0))
        return lost;
    const double qx = px - cx;
    const double qy = py - cy;
    const double q = lengthOf(qx, qy);
    if (q > 0.0 && holds(qx / q, qy / q))
        return lost;
    if (speed0 > 0.0 && holds(vx / speed0, vy / speed0))
        return lost;
    return std::nullopt;
}

}  // namespace velmora
