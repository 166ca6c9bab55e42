// The aims a player can set: whole tenths of a degree and whole tenths of the HUD's speed.
//
// Steering and the speed keys move between these points instead of adding float steps,
// so every key path that shows the same HUD values flies the same shot, and that shot is
// the one the level tool plays for the same numbers.
#pragma once

#include <cstdint>

namespace velmora {

// A full turn of aim in tenths of a degree.
inline constexpr std::int32_t aimTenthsPerTurn = 3600;
inline constexpr std::int32_t steeringTenths = 10;
inline constexpr std::int32_t fineSteeringTenths = 1;
// The launch speed on the HUD's 1 to 7 scale, in tenths.
inline constexpr std::int32_t minSpeedTenths = 10;
inline constexpr std::int32_t maxSpeedTenths = 70;
inline constexpr std::int32_t speedStepTenths = 10;
inline constexpr std::int32_t fineSpeedStepTenths = 1;

// The ship's launchAngle for an aim in degrees, wrapped into [0, full turn) as steering does.
float launchAngleFor(double degrees);
// The ship's launchSpeed for a speed on the HUD's scale (the HUD shows 2 x launchSpeed - 1).
float launchSpeedFor(double hudSpeed);

// The nearest aim point to a launch angle, 0 to 3599.
std::int32_t aimTenthsOf(float launchAngle);
// The nearest speed point to a launch speed, on the HUD's scale in tenths.
std::int32_t speedTenthsOf(float launchSpeed);

// The launch angle that many tenths of a degree counter-clockwise (negative: clockwise)
// from the aim point nearest to the given angle, wrapped at a full turn.
float steppedLaunchAngle(float launchAngle, std::int32_t tenths);
// The launch speed that many HUD tenths above (negative: below) the nearest speed point,
// clamped to the HUD's 1 to 7.
float steppedLaunchSpeed(float launchSpeed, std::int32_t tenths);

}  // namespace velmora
