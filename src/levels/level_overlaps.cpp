/*
 * Finds bodies that touch at the start and moons whose circular path meets another body, then puts
 * the findings into words. The planets, moons and black holes are first flattened into one list of
 * circles. Each pair in it is compared once, and afterwards each moon's orbit is held against the
 * planets and black holes. The level is only read, and each moon needs a parent, which is followed
 * unchecked.
 */
#include "levels/level_overlaps.hpp"

#include <cmath>

namespace velmora {
namespace {

struct Round {
    OverlapBody body;
    Vec2 at;
    float radius;
};

std::vector<Round> roundsOf(const Level& level) {
    std::vector<Round> rounds;
    for (std::uint32_t i = 0; i < level.planets.size(); ++i)
        rounds.push_back({{"planet", i}, level.planets[i].position, level.planets[i].radius});
    for (std::uint32_t i = 0; i < level.moons.size(); ++i)
        rounds.push_back({{"moon", i}, level.moons[i].position, level.moons[i].radius});
    for (std::uint32_t i = 0; i < level.blackHoles.size(); ++i)
        rounds.push_back(
            {{"black hole", i}, level.blackHoles[i].position, level.blackHoles[i].radius});
    return rounds;
}

std::string nameOf(const OverlapBody& body) {
    std::string name = std::string(body.kind) + " " + std::to_string(body.index);
    if (body.kind == "planet" && body.index == 0)
        name += " (start)";
    if (body.kind == "planet" && body.index == 1)
        name += " (target)";
    return name;
}

}  // namespace

std::vector<Overlap> overlapsIn(const Level& level) {
    std::vector<Overlap> found;
    const std::vector<Round> rounds = roundsOf(level);
    for (std::size_t a = 0; a < rounds.size(); ++a) {
        for (std::size_t b = a + 1; b < rounds.size(); ++b) {
            const float gap = length(rounds[a].at - rounds[b].at);
            // Radii count by their size, since the reader lets negative ones through. Circles that
            // exactly touch do not overlap. The later body is named first, as in "planet 2
            // overlaps planet 0 (start)".
            if (gap < std::abs(rounds[a].radius) + std::abs(rounds[b].radius))
                found.push_back({rounds[b].body, rounds[a].body, false});
        }
    }
    // A moon's circle: the bodies that stand still or drift (planets, black holes) where
    // they are at the start, the moon's width on either side of its path.
    for (std::uint32_t m = 0; m < level.moons.size(); ++m) {
        const Moon& moon = level.moons[m];
        const float orbit = length(moon.position - moon.parent->position);
        for (const Round& other : rounds) {
            if (other.body.kind == "moon")
                continue;
            const float fromCentre = length(other.at - moon.parent->position);
            const float reach = std::abs(other.radius) + std::abs(moon.radius);
            // With an orbit of 10, a moon of radius 1 and a body of radius 2, reach is 3: the path
            // hits when the body's centre lies between 7 and 13 from the planet's. For the moon's
            // own planet fromCentre is 0, so a hit here is also a touch at the start, and is told
            // as an overlap.
            if (std::abs(fromCentre - orbit) >= reach)
                continue;
            // Touching at the start is told once, as an overlap of the two.
            if (length(other.at - moon.position) < reach)
                continue;
            found.push_back({{"moon", m}, other.body, true});
        }
    }
    return found;
}

std::string overlapText(const Overlap& overlap) {
    if (overlap.orbit)
        return nameOf(overlap.first) + "'s orbit runs through " + nameOf(overlap.second);
    return nameOf(overlap.first) + " overlaps " + nameOf(overlap.second);
}

std::string overlapsLine(const std::vector<Overlap>& overlaps) {
    std::string line;
    for (const Overlap& overlap : overlaps)
        line += (line.empty() ? "" : "; ") + overlapText(overlap);
    return line;
}

}  // namespace velmora
