#include "rules/aim_grid.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "world/constants.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

constexpr double tenthsPerRadian = 1800.0 / std::numbers::pi;

std::int32_t wrappedAim(std::int64_t tenths) {
    return static_cast<std::int32_t>(((tenths % aimTenthsPerTurn) + aimTenthsPerTurn) %
                                     aimTenthsPerTurn);
}

}  // namespace

float launchAngleFor(double degrees) {
    float angle = static_cast<float>(degrees * radiansPerDegree);
    // An aim a hair below 360 degrees rounds up to the full turn in floats.
    if (angle >= fullTurn) {
        angle -= fullTurn;
    }
    return angle;
}

float launchSpeedFor(double hudSpeed) {
    return static_cast<float>((hudSpeed + 1.0) / 2.0);
}

std::int32_t aimTenthsOf(float launchAngle) {
    const double tenths = static_cast<double>(launchAngle) * tenthsPerRadian;
    // A wild angle (only ever set from outside the game) counts as straight right.
    if (!std::isfinite(tenths) || std::abs(tenths) > 1e9) {
        return 0;
    }
    return wrappedAim(std::llround(tenths));
}

std::int32_t speedTenthsOf(float launchSpeed) {
    const double tenths = (2.0 * static_cast<double>(launchSpeed) - 1.0) * 10.0;
    if (!std::isfinite(tenths)) {
        return minSpeedTenths;
    }
    return static_cast<std::int32_t>(std::llround(std::clamp(
        tenths, static_cast<double>(minSpeedTenths), static_cast<double>(maxSpeedTenths))));
}

float steppedLaunchAngle(float launchAngle, std::int32_t tenths) {
    const std::int32_t aim = wrappedAim(std::int64_t{aimTenthsOf(launchAngle)} + tenths);
    // Divided in double, the tenth lands on the same double the level tool reads from the
    // HUD's digits.
    return launchAngleFor(aim / 10.0);
}

float steppedLaunchSpeed(float launchSpeed, std::int32_t tenths) {
    const std::int32_t speed =
        std::clamp(speedTenthsOf(launchSpeed) + tenths, minSpeedTenths, maxSpeedTenths);
    return launchSpeedFor(speed / 10.0);
}

}  // namespace velmora
