/*
 * Copies a level's bodies into plain discs, against which boxes are then tested; the discs hold
 * positions by value, so a list goes stale once bodies move.
 */
#include "rules/body_discs.hpp"

#include <algorithm>
#include <cmath>

#include "world/black_hole.hpp"

namespace velmora {
namespace {

// The mark disc of a planet or moon reaches 1.1 radii; the target's flag stands 30 units
// above its surface.
constexpr float markReach = 1.1f;
constexpr float flagReach = 30.0f;

}  // namespace

std::vector<BodyDisc> bodyDiscs(const Level& level) {
    std::vector<BodyDisc> discs;
    discs.reserve(level.planets.size() + level.moons.size() + level.blackHoles.size());
    for (std::size_t i = 0; i < level.planets.size(); ++i) {
        const Planet& planet = level.planets[i];
        // Drops the sign, so a negative radius still gives a positive reach.
        const float radius = std::abs(planet.radius);
        // Index 1 is the target planet. Its flag decides the reach below a radius of 300: radius
        // 100 gives max(110, 130) = 130, radius 400 gives max(440, 430) = 440.
        const float reach =
            i == 1 ? std::max(markReach * radius, radius + flagReach) : markReach * radius;
        discs.push_back({planet.position.x, planet.position.y, reach});
    }
    for (const Moon& moon : level.moons) {
        discs.push_back({moon.position.x, moon.position.y, markReach * std::abs(moon.radius)});
    }
    for (const BlackHole& hole : level.blackHoles) {
        discs.push_back({hole.position.x, hole.position.y, blackHoleGlowRadius(hole.radius)});
    }
    return discs;
}

// Stops at the first hit; an empty list gives false.
bool overlapsAnyDisc(const Rect& box, std::span<const BodyDisc> discs) {
    for (const BodyDisc& disc : discs) {
        if (box.overlapsDisc(disc.x, disc.y, disc.radius)) {
            return true;
        }
    }
    return false;
}

}  // namespace velmora
