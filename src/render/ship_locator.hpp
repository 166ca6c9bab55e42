// Where the pointer to a ship beyond the screen stands: an arrow at the nearest edge, its
// point towards the ship, and the label beside it, all inside the screen. No drawing here.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "world/math.hpp"
#include "world/units.hpp"

namespace velmora {

// A rectangle of the virtual screen by its lower-left corner.
struct ScreenBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool overlaps(const ScreenBox& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    bool inside(float screenWidth, float screenHeight) const {
        return x >= 0.0f && y >= 0.0f && x + width <= screenWidth && y + height <= screenHeight;
    }
};

// A disc of the virtual screen: a body the pointer keeps clear of.
struct ScreenDisc {
    Vec2 centre;
    float radius = 0.0f;
};

struct LocatorLook {
    float screenWidth = velmora::screenWidth;
    float screenHeight = velmora::screenHeight;
    // From the screen's edge to the arrow's point.
    float inset = 10.0f;
    float arrowLength = 26.0f;
    float arrowWidth = 20.0f;
    // Between the arrow's base and the label.
    float gap = 8.0f;
};

struct LocatorPlacement {
    // The point first, then the two corners of the base.
    std::array<Vec2, 3> arrow;
    // Radians, counter-clockwise from +x: from the arrow towards the ship.
    float angle = 0.0f;
    // From the screen's nearest edge (or corner) to the ship.
    float distance = 0.0f;
    ScreenBox label;
};

// Nothing while the ship's centre is on the screen. The arrow stands at the edge nearest
// the ship, pointing at it; where a box of `keepOut` (the texts over the game) or a disc of
// `avoid` (the bodies) lies there, it slides along the edge to the nearest place clear of
// them. The label, of the given size, stands beside the arrow on the screen's side of it,
// clear of the arrow, every box and every disc: at the nearest such place round its own,
// else at least clear of the boxes where the screen leaves room for that.
std::optional<LocatorPlacement> placeLocator(Vec2 ship, Vec2 labelSize,
                                             std::span<const ScreenBox> keepOut = {},
                                             std::span<const ScreenDisc> avoid = {},
                                             const LocatorLook& look = {});

}  // namespace velmora
