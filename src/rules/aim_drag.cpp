/*
 * Turns pointer positions into aims on the tenths grid and follows one mouse drag through Idle,
 * Held and Dragging. A press on the ship stores the aim it had, moves report an aim only when it
 * changes, and release and cancel both return to Idle. The target is passed in afresh with each
 * call, so the drag itself keeps just its stage, the press point and two aims.
 */
#include "rules/aim_drag.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// Below this a pointer gives no direction worth taking.
constexpr double shortestReach = 1e-3;

double distanceBetween(Vec2 a, Vec2 b) {
    return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y);
}

std::int32_t snappedAim(double degrees, bool tenths) {
    // atan2 gives negative angles below the centre and % keeps the sign, so a turn is added before
    // the second %: -90 degrees is -900, then 2700.
    const std::int64_t steps =
        tenths ? std::llround(degrees * 10.0) : std::llround(degrees) * steeringTenths;
    return static_cast<std::int32_t>(((steps % aimTenthsPerTurn) + aimTenthsPerTurn) %
                                     aimTenthsPerTurn);
}

std::int32_t snappedSpeed(double hudSpeed, bool tenths) {
    const std::int64_t steps =
        tenths ? std::llround(hudSpeed * 10.0) : std::llround(hudSpeed) * speedStepTenths;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(steps, minSpeedTenths, maxSpeedTenths));
}

}  // namespace

Vec2 aimDirection(std::int32_t aimTenths) {
    return direction(launchAngleFor(aimTenths / 10.0));
}

bool grabsShip(const AimTarget& target, Vec2 point) {
    if (!target.aiming || distanceBetween(point, target.ship) > aimGrabRadius) {
        return false;
    }
    // A point exactly on a disc's rim counts as inside, so the press is left to the pick.
    return std::ranges::none_of(target.discs, [point](const PickDisc& disc) {
        return distanceBetween(point, disc.centre) <= disc.radius;
    });
}

AimPoint aimAtPointer(const AimTarget& target, Vec2 point, bool tenths) {
    const double dx = static_cast<double>(point.x) - target.centre.x;
    const double dy = static_cast<double>(point.y) - target.centre.y;
    const double reach = std::hypot(dx, dy);
    AimPoint aim = target.aim;
    if (reach >= shortestReach) {
        aim.aimTenths = snappedAim(std::atan2(dy, dx) * 180.0 / std::numbers::pi, tenths);
    }
    const double beyondShip = reach - target.restDistance;
    // With restDistance 50, a reach of 130 is 80 beyond the ship: 1 + 80 / 40 = 3.0, or 30 tenths.
    // A pointer nearer than the ship falls below 1 and is clamped to 10.
    aim.speedTenths = snappedSpeed(1.0 + beyondShip / dragUnitsPerSpeed, tenths);
    return aim;
}

// The inverse of aimAtPointer for a snapped aim: 30 tenths is 2 steps, 80 units beyond
// restDistance.
Vec2 dragEnd(const AimTarget& target, AimPoint aim) {
    const float steps =
        static_cast<float>(aim.speedTenths - minSpeedTenths) / static_cast<float>(speedStepTenths);
    return target.centre +
           (target.restDistance + dragUnitsPerSpeed * steps) * aimDirection(aim.aimTenths);
}

bool AimDrag::press(const AimTarget& target, Vec2 point) {
    if (!grabsShip(target, point)) {
        return false;
    }
    stage = Stage::Held;
    start = point;
    before = target.aim;
    current = target.aim;
    return true;
}

std::optional<AimPoint> AimDrag::move(const AimTarget& target, Vec2 point, bool tenths) {
    if (stage == Stage::Idle) {
        return std::nullopt;
    }
    if (!target.aiming) {
        // Launched by a key meanwhile: the drag has nothing left to aim.
        stage = Stage::Idle;
        return std::nullopt;
    }
    // The slop applies only while Held; once Dragging, coming back to the start does not make it a
    // click again.
    if (stage == Stage::Held && distanceBetween(point, start) <= clickSlop) {
        return std::nullopt;
    }
    stage = Stage::Dragging;
    const AimPoint aim = aimAtPointer(target, point, tenths);
    if (aim == current) {
        return std::nullopt;
    }
    current = aim;
    return aim;
}

AimDrag::Release AimDrag::release(const AimTarget& target, Vec2 point, bool tenths,
                                  bool releaseLaunches) {
    Release result;
    if (stage == Stage::Idle || !target.aiming) {
        stage = Stage::Idle;
        return result;
    }
    // The result is ignored because nullopt can also mean an unchanged aim; stage and current hold
    // the outcome.
    move(target, point, tenths);
    if (stage == Stage::Dragging) {
        result.set = current;
        result.launch = releaseLaunches;
    } else {
        // Let go where it went down: a click on the ship.
        result.launch = true;
    }
    stage = Stage::Idle;
    return result;
}

std::optional<AimPoint> AimDrag::cancel() {
    // Read before the stage is reset, which would lose it.
    const bool moved = stage == Stage::Dragging;
    stage = Stage::Idle;
    if (moved) {
        return before;
    }
    return std::nullopt;
}

std::optional<AimPoint> AimDrag::dragged() const {
    if (stage == Stage::Dragging) {
        return current;
    }
    return std::nullopt;
}

}  // namespace velmora
