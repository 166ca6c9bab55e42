// world/: bodies, gravity, the physics step, the ship, boxes, the field grid. Uses nothing.
//
// Level: the world of one loaded level file, its registry of attractors and its score.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/black_hole.hpp"
#include "world/box.hpp"
#include "world/moon.hpp"
#include "world/planet.hpp"

namespace velmora {

// The catalogue index that means "the entry after the current one".
inline constexpr std::uint32_t nextLevel = 999;

class Level {
  public:
    std::string name;
    // False when the file declares fewer than two planets or cannot be read as a level.
    bool valid = true;
    std::uint32_t score = 0;
    // The fingerprint of the values the level was read from (see levels/content_hash.hpp);
    // 0 for a level not read from a file.
    std::uint64_t contentHash = 0;
    // Those values again as the level writer puts them (four sections, nothing after): what
    // a replay or a code carries so that the level travels with it. Empty for a level not
    // read from a file.
    std::string text;
    std::vector<PointMass> pointMasses;
    // Planet 0 is the start planet, planet 1 the target planet.
    std::vector<Planet> planets;
    std::vector<Moon> moons;
    std::vector<BlackHole> blackHoles;
    // Non-owning: every attracting body, in the order point masses, planets, moons, black holes.
    std::vector<PointMass*> registry;
    std::vector<Box> boxes;

    Level() = default;
    // Moving keeps every list's elements where they are, so moon parents, the registry
    // and box attractors stay valid. A plain copy would leave them pointing into the
    // original, so copies go through clone().
    Level(Level&&) = default;
    Level& operator=(Level&&) = default;
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // A deep copy whose internal pointers refer to its own bodies.
    Level clone() const;

    // Fills the registry and fully marks the start and target planets.
    void registerBodies();
    // One tick of the level: point masses, planets, moons, then boxes.
    void stepWorld();
    // Replaces this level by a catalogue entry (`nextLevel` for the next one) and
    // updates the current index. A level that cannot be played is reported and not
    // taken: this level stays as it was and false is returned.
    bool loadFromCatalog(std::uint32_t index);

    // A level the game can play: read cleanly, with a start and a target planet.
    bool playable() const { return valid && planets.size() >= 2; }
};

}  // namespace velmora
