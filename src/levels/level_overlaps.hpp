// Bodies a level places in one another: two bodies that touch before the first tick, or a
// moon whose orbit runs through its own planet or through another body. The reader takes
// such levels as they are; the editor refuses to save them and the level tool remarks on
// them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/level.hpp"

namespace velmora {

struct OverlapBody {
    // "planet", "moon" or "black hole".
    std::string_view kind;
    std::uint32_t index = 0;

    bool operator==(const OverlapBody&) const = default;
};

struct Overlap {
    OverlapBody first;
    OverlapBody second;
    // The first is a moon whose circle round its planet runs through the second.
    bool orbit = false;

    bool operator==(const Overlap&) const = default;
};

// Point masses have no surface and are never among them.
std::vector<Overlap> overlapsIn(const Level& level);

// "planet 2 overlaps planet 0 (start)", "moon 1's orbit runs through planet 3".
std::string overlapText(const Overlap& overlap);
// Every overlap in one line, "; " between them.
std::string overlapsLine(const std::vector<Overlap>& overlaps);

}  // namespace velmora
