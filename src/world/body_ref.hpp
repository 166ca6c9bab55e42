// BodyRef: one body of a level named by its kind and its place in the level's list of that
// kind, so that it stays meaningful across copies of the level.
#pragma once

#include <cstdint>

namespace velmora {

enum class BodyKind { PointMass, Planet, Moon, BlackHole };

struct BodyRef {
    BodyKind kind = BodyKind::Planet;
    std::uint32_t index = 0;
    bool operator==(const BodyRef&) const = default;
};

}  // namespace velmora
