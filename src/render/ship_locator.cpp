#include "render/ship_locator.hpp"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

Vec2 clampTo(Vec2 p, float left, float bottom, float right, float top) {
    return {std::clamp(p.x, left, right), std::clamp(p.y, bottom, top)};
}

// Moves the label inwards, away from the edge the ship is beyond, until it is clear of
// every box, as long as it stays on the screen.
ScreenBox clearOf(ScreenBox label, Vec2 inward, std::span<const ScreenBox> keepOut,
                  const LocatorLook& look) {
    // Each move can uncover another box: at most one move per box.
    for (std::size_t round = 0; round < keepOut.size(); ++round) {
        bool moved = false;
        for (const ScreenBox& box : keepOut) {
            if (!label.overlaps(box)) {
                continue;
            }
            ScreenBox next = label;
            if (std::abs(inward.x) >= std::abs(inward.y)) {
                next.x =
                    inward.x > 0.0f ? box.x + box.width + look.gap : box.x - look.gap - label.width;
            } else {
                next.y = inward.y > 0.0f ? box.y + box.height + look.gap
                                         : box.y - look.gap - label.height;
            }
            if (!next.inside(look.screenWidth, look.screenHeight)) {
                return label;
            }
            label = next;
            moved = true;
        }
        if (!moved) {
            break;
        }
    }
    return label;
}

}  // namespace

std::optional<LocatorPlacement> placeLocator(Vec2 ship, Vec2 labelSize,
                                             std::span<const ScreenBox> keepOut,
                                             const LocatorLook& look) {
    const float w = look.screenWidth;
    const float h = look.screenHeight;
    const bool onScreen = ship.x >= 0.0f && ship.x <= w && ship.y >= 0.0f && ship.y <= h;
    // A position that is not a number has no direction to point in.
    if (onScreen || !std::isfinite(ship.x) || !std::isfinite(ship.y)) {
        return std::nullopt;
    }
    const Vec2 nearest = clampTo(ship, 0.0f, 0.0f, w, h);
    const float in = look.inset;
    const Vec2 tip = clampTo(ship, in, in, w - in, h - in);
    Vec2 toShip = ship - tip;
    const float reach = length(toShip);
    // Far beyond a corner the direction still comes out of the difference; a ship just
    // across an edge lies at least the inset away, so the length is never 0.
    toShip = reach > 0.0f ? toShip / reach : Vec2{0.0f, 1.0f};
    const Vec2 across{-toShip.y, toShip.x};
    const Vec2 base = tip - look.arrowLength * toShip;

    LocatorPlacement placed;
    placed.arrow = {tip, base + 0.5f * look.arrowWidth * across,
                    base - 0.5f * look.arrowWidth * across};
    placed.angle = std::atan2(toShip.y, toShip.x);
    placed.distance = length(ship - nearest);

    // Beyond the arrow's base on the screen's side, with the gap between: the label's
    // corner nearest the arrow lies a gap past the line through the base, so the two never
    // meet, whichever way the arrow points.
    const Vec2 inward = -toShip;
    const float reachOfLabel =
        std::abs(inward.x) * 0.5f * labelSize.x + std::abs(inward.y) * 0.5f * labelSize.y;
    const Vec2 labelCentre = base + inward * (look.gap + reachOfLabel);
    ScreenBox label{labelCentre.x - 0.5f * labelSize.x, labelCentre.y - 0.5f * labelSize.y,
                    labelSize.x, labelSize.y};
    // Within the screen, the inset from its edges kept.
    label.x = std::clamp(label.x, in, std::max(in, w - in - labelSize.x));
    label.y = std::clamp(label.y, in, std::max(in, h - in - labelSize.y));
    placed.label = clearOf(label, inward, keepOut, look);
    return placed;
}

}  // namespace velmora
