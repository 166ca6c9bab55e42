// Flights through the shipped levels for the campaign's tests: the game's own rules,
// frame by frame as the level tool plays them, with the path the ship took and what the
// preview showed before the launch.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/attempt.hpp"
#include "world/level.hpp"
#include "world/math.hpp"

namespace velmora::campaign {

// A level file read and registered; the test fails when it cannot be played.
Level loadCampaignLevel(const std::string& path);

struct Flight {
    AttemptResult result;
    // The ship's position after every tick, from the launch on.
    std::vector<Vec2> path;
};

// One plain launch at a player's aim (degrees, HUD speed), ticks as the level tool counts
// them. With waitTicks, the player first resumes the game without launching (P) and
// launches that many ticks later, the ticks of waiting counted in.
Flight fly(const Level& level, double angleDegrees, double hudSpeed,
           std::uint32_t maxTicks = defaultMaxTicks, std::uint32_t waitTicks = 0);

// True when every position of the path lies within the margin beyond the screen's edges
// that the rules still count as on screen.
bool staysOnScreen(const std::vector<Vec2>& path);

// Which body the preview's line runs into first for a resting ship at that aim, in the
// world as it stands: an index into the level's registry, or nothing when it touches none.
std::optional<std::size_t> previewEndsOn(const Level& level, double angleDegrees, double hudSpeed);
// The registry index of the target planet.
std::size_t targetIndex(const Level& level);

// The level as it stands after the given number of ticks of waiting before the launch:
// every body moved on by the world's own step, and the start planet's place unchanged
// for the resting ship.
Level afterWaiting(const Level& level, std::uint32_t ticks);

// Whether any aim of the grid (angles and HUD speeds in the given steps of tenths) wins.
// Returns the first winning aim found, as tenths of a degree and of the HUD speed.
struct Aim {
    std::uint32_t angleTenths;
    std::uint32_t speedTenths;
};
std::optional<Aim> anyWin(const Level& level, const std::vector<std::uint32_t>& angleTenths,
                          std::uint32_t speedStepTenths, std::uint32_t maxTicks);

// Angles in tenths of a degree within the given number of degrees either side of the line
// from the start planet's centre to the target's, wrapped into 0 to 3599.
std::vector<std::uint32_t> anglesAroundTarget(const Level& level, double degreesEitherSide);

// Every angle from 0 to 359 degrees in steps of the given tenths.
std::vector<std::uint32_t> everyAngle(std::uint32_t stepTenths);

// A registered copy of the level without the bodies of that kind at those places of their
// list in the file (and without the moons of a planet taken out).
Level without(const Level& level, BodyKind kind, const std::vector<std::size_t>& indices);

}  // namespace velmora::campaign
