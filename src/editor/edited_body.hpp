// EditedBody: one body of a level being edited, by its kind and its index in that kind's list.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

enum class EditKind { PointMass, Planet, Moon, BlackHole };

struct EditedBody {
    EditKind kind = EditKind::Planet;
    std::uint32_t index = 0;

    bool operator==(const EditedBody&) const = default;
};

// "point mass", "planet", "moon", "black hole".
std::string_view kindName(EditKind kind);

}  // namespace velmora
