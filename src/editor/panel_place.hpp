// Where the editor's panels go: a corner or edge of the screen where they cover no body and
// no other panel, so that nothing of the level is hidden behind text.
#pragma once

#include <span>

#include "rules/hud_boxes.hpp"
#include "world/math.hpp"

namespace velmora {

// A body on the screen, with the room it needs round it.
struct ScreenDisc {
    Vec2 at;
    float radius;
};

// A place of that size on the 1280 x 720 screen: the first of the corners (top left, top
// right, bottom left, bottom right), then of the places along the edges, that covers no
// disc and no taken box; where every place covers something, the one covering the fewest
// discs.
Rect placePanel(float width, float height, std::span<const ScreenDisc> discs,
                std::span<const Rect> taken);

// Whether two boxes share any area.
bool boxesOverlap(const Rect& a, const Rect& b);

}  // namespace velmora
