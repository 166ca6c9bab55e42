// The guide's lines at the bottom and the level's idea kept clear of what the player looks
// at while aiming: the start planet with the resting ship round it. Larger text grows the
// lines at the bottom over a low start planet; they then stand beside it or above it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/hud/screen_layout.hpp"
#include "rules/body_discs.hpp"

namespace velmora {

// The start planet's disc with its mark's reach, and the ship's with its length, wherever
// it points.
BodyDisc startDisc(float x, float y, float radius);
BodyDisc shipDisc(float x, float y);

// The lines at the bottom as layoutBottomLines places them when they stand clear of the
// discs; else wrapped right of the discs, else left of them, else lifted just above them:
// the first of these that meets no disc. With none, where they always stand.
std::vector<PlacedText> layoutBottomLinesClear(const std::vector<std::string>& groups, float size,
                                               std::span<const BodyDisc> avoid,
                                               const TextMeasure& measure);

// The lowest and highest a line of `lines` reaches (their glyph boxes); both 0 for none.
struct Span {
    float bottom = 0.0f;
    float top = 0.0f;
};
Span verticalSpan(std::span<const PlacedText> lines, const TextMeasure& measure);

}  // namespace velmora
