// One attempt at a level, played frame by frame by the game's own rules, without a window.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "world/level.hpp"

namespace velmora {

inline constexpr std::uint32_t defaultMaxTicks = 7200;
inline constexpr double framesPerSecond = 120.0;

// What the player does in one attempt. Frames count from 1; Space in frame 1 launches.
struct Shot {
    // The aim, counter-clockwise from +x, 0 to below 360.
    double angleDegrees = 90.0;
    // The launch speed as the HUD shows it, 1 to 7.
    double hudSpeed = 3.0;
    // Frame in which Up is pressed (the boost once flying); 0 for none.
    std::uint32_t boostFrame = 0;
    // Frames in which Space is pressed again (a box once flying).
    std::vector<std::uint32_t> fireFrames;
    std::uint32_t maxTicks = defaultMaxTicks;
};

enum class Outcome { Won, Lost, SignalLost, Flying };

struct AttemptResult {
    Outcome outcome = Outcome::Flying;
    // The tick in which the attempt ended, or the last tick run.
    std::uint32_t ticks = 0;
    std::uint32_t score = 0;
};

std::string_view outcomeName(Outcome outcome);

// The ship's launchAngle for an aim in degrees, wrapped into [0, full turn) as steering does.
float launchAngleFor(double degrees);
// The ship's launchSpeed for a speed on the HUD's scale (the HUD shows 2 x launchSpeed - 1).
float launchSpeedFor(double hudSpeed);

// Plays one attempt on a copy of a playable level whose bodies are registered; the level
// itself is left untouched, so many attempts (also on several threads) can share it.
// Frame k runs exactly one tick and its time source reads k / 120 s throughout.
AttemptResult playAttempt(const Level& level, const Shot& shot);

}  // namespace velmora
