// LevelFile: a level record by record, every value as its file holds it, before the reader
// derives anything (a moon's place and speed, a black hole's size).
#pragma once

#include <cstdint>
#include <vector>

#include "world/math.hpp"

namespace velmora {

struct PointMassRecord {
    float mass = 0.0f;
    Vec2 position{0.0f, 0.0f};
    // Read and never used by the game; kept so that a file written back says what it said.
    float fourth = 0.0f;
    float fifth = 0.0f;
};

struct PlanetRecord {
    float mass = 0.0f;
    float radius = 0.0f;
    Vec3 color{0.0f, 0.0f, 0.0f};
    Vec2 position{0.0f, 0.0f};
    Vec2 velocity{0.0f, 0.0f};
};

struct MoonRecord {
    float mass = 0.0f;
    float radius = 0.0f;
    Vec3 color{0.0f, 0.0f, 0.0f};
    std::uint32_t planet = 0;
    float distance = 0.0f;
    // Degrees, counter-clockwise from +x, as seen from the planet.
    float angle = 0.0f;
    // 0 counter-clockwise, 1 clockwise.
    std::uint32_t direction = 0;
};

struct BlackHoleRecord {
    float mass = 0.0f;
    Vec2 position{0.0f, 0.0f};
    // Read and kept; black holes never move.
    Vec2 velocity{0.0f, 0.0f};
};

struct LevelFile {
    std::vector<PointMassRecord> pointMasses;
    // Planet 0 is the start planet, planet 1 the target planet.
    std::vector<PlanetRecord> planets;
    std::vector<MoonRecord> moons;
    std::vector<BlackHoleRecord> blackHoles;

    std::size_t bodyCount() const {
        return pointMasses.size() + planets.size() + moons.size() + blackHoles.size();
    }
};

}  // namespace velmora
