#include "render/ship_locator.hpp"
#include "world/units.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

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

bool overlapsDisc(const ScreenBox& box, const ScreenDisc& disc) {
    const float nearestX = std::clamp(disc.centre.x, box.x, box.x + box.width);
    const float nearestY = std::clamp(disc.centre.y, box.y, box.y + box.height);
    const float dx = disc.centre.x - nearestX;
    const float dy = disc.centre.y - nearestY;
    return dx * dx + dy * dy < disc.radius * disc.radius;
}

bool clearOfAll(const ScreenBox& box, std::span<const ScreenBox> keepOut,
                std::span<const ScreenDisc> avoid) {
    return std::none_of(keepOut.begin(), keepOut.end(),
                        [&box](const ScreenBox& other) { return box.overlaps(other); }) &&
           std::none_of(avoid.begin(), avoid.end(),
                        [&box](const ScreenDisc& disc) { return overlapsDisc(box, disc); });
}

ScreenBox boundsOf(const std::array<Vec2, 3>& triangle) {
    const float left = std::min({triangle[0].x, triangle[1].x, triangle[2].x});
    const float right = std::max({triangle[0].x, triangle[1].x, triangle[2].x});
    const float bottom = std::min({triangle[0].y, triangle[1].y, triangle[2].y});
    const float top = std::max({triangle[0].y, triangle[1].y, triangle[2].y});
    return {left, bottom, right - left, top - bottom};
}

// Whether the box and the triangle share any area: no axis of the box's sides or of the
// triangle's edges separates them.
bool overlapsTriangle(const ScreenBox& box, const std::array<Vec2, 3>& triangle) {
    const std::array<Vec2, 4> corners{Vec2{box.x, box.y}, Vec2{box.x + box.width, box.y},
                                      Vec2{box.x + box.width, box.y + box.height},
                                      Vec2{box.x, box.y + box.height}};
    const auto separates = [&](Vec2 axis) {
        float boxLow = INFINITY, boxHigh = -INFINITY, triLow = INFINITY, triHigh = -INFINITY;
        for (const Vec2& c : corners) {
            const float d = axis.x * c.x + axis.y * c.y;
            boxLow = std::min(boxLow, d);
            boxHigh = std::max(boxHigh, d);
        }
        for (const Vec2& c : triangle) {
            const float d = axis.x * c.x + axis.y * c.y;
            triLow = std::min(triLow, d);
            triHigh = std::max(triHigh, d);
        }
        return boxHigh <= triLow || triHigh <= boxLow;
    };
    if (separates({1.0f, 0.0f}) || separates({0.0f, 1.0f})) {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec2 edge = triangle[(i + 1) % 3] - triangle[i];
        if (separates({-edge.y, edge.x})) {
            return false;
        }
    }
    return true;
}

struct Arrow {
    std::array<Vec2, 3> corners;
    Vec2 toShip;
    Vec2 base;
};

// The arrow with its point at tip, pointing at the ship.
Arrow arrowAt(Vec2 tip, Vec2 ship, const LocatorLook& look) {
    Vec2 toShip = ship - tip;
    const float reach = length(toShip);
    // Far beyond a corner the direction still comes out of the difference; a ship just
    // across an edge lies at least the inset away, so the length is never 0.
    toShip = reach > 0.0f ? toShip / reach : Vec2{0.0f, 1.0f};
    const Vec2 across{-toShip.y, toShip.x};
    const Vec2 base = tip - look.arrowLength * toShip;
    return {{tip, base + 0.5f * look.arrowWidth * across, base - 0.5f * look.arrowWidth * across},
            toShip,
            base};
}

// The steps a placement slides by, nearest first: 0, then +step and -step, +2 step, ...
constexpr float slideStep = 12.0f;
constexpr int slideSteps = 120;
// Enough steps each way to cover the longest edge from anywhere on it.
constexpr int edgeSteps = static_cast<int>(screenWidth / slideStep) + 1;
constexpr int arrowRows = 4;
constexpr float arrowRowStep = 30.0f;
float slideOffset(int i) {
    const float k = static_cast<float>((i + 1) / 2);
    return (i % 2 == 1 ? 1.0f : -1.0f) * k * slideStep;
}

// The label beyond the arrow's base on the screen's side, with the gap between: its corner
// nearest the arrow lies a gap past the line through the base, so the two never meet,
// whichever way the arrow points. Within the screen, the inset from its edges kept.
ScreenBox labelBeside(const Arrow& arrow, Vec2 labelSize, const LocatorLook& look) {
    const float w = look.screenWidth;
    const float h = look.screenHeight;
    const float in = look.inset;
    const Vec2 inward = -arrow.toShip;
    const float reachOfLabel =
        std::abs(inward.x) * 0.5f * labelSize.x + std::abs(inward.y) * 0.5f * labelSize.y;
    const Vec2 labelCentre = arrow.base + inward * (look.gap + reachOfLabel);
    ScreenBox label{labelCentre.x - 0.5f * labelSize.x, labelCentre.y - 0.5f * labelSize.y,
                    labelSize.x, labelSize.y};
    label.x = std::clamp(label.x, in, std::max(in, w - in - labelSize.x));
    label.y = std::clamp(label.y, in, std::max(in, h - in - labelSize.y));
    return label;
}

// Shifts of the label from its own place, nearest first: along the edge (x) and further in
// (y), in a frame where the arrow points down the y axis.
const std::vector<Vec2>& labelShifts() {
    static const std::vector<Vec2> shifts = [] {
        std::vector<Vec2> all;
        for (int depth = 0; depth <= 10; ++depth) {
            for (int step = -60; step <= 60; ++step) {
                all.push_back({static_cast<float>(step) * slideStep,
                               static_cast<float>(depth) * 2.0f * slideStep});
            }
        }
        std::stable_sort(all.begin(), all.end(),
                         [](Vec2 a, Vec2 b) { return length(a) < length(b); });
        return all;
    }();
    return shifts;
}

// The nearest place round the label's own that is on the screen, off the arrow and clear of
// every box and disc.
std::optional<ScreenBox> clearLabel(const Arrow& arrow, Vec2 labelSize,
                                    std::span<const ScreenBox> keepOut,
                                    std::span<const ScreenDisc> avoid, const LocatorLook& look) {
    const float w = look.screenWidth;
    const float h = look.screenHeight;
    const float in = look.inset;
    const ScreenBox label = labelBeside(arrow, labelSize, look);
    const Vec2 inward = -arrow.toShip;
    const bool side = std::abs(inward.x) >= std::abs(inward.y);
    const Vec2 along = side ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f};
    const Vec2 deeper = side ? Vec2{inward.x > 0.0f ? 1.0f : -1.0f, 0.0f}
                             : Vec2{0.0f, inward.y > 0.0f ? 1.0f : -1.0f};
    for (const Vec2 shift : labelShifts()) {
        ScreenBox candidate = label;
        candidate.x += shift.x * along.x + shift.y * deeper.x;
        candidate.y += shift.x * along.y + shift.y * deeper.y;
        if (candidate.x < in || candidate.y < in || candidate.x + candidate.width > w - in ||
            candidate.y + candidate.height > h - in || overlapsTriangle(candidate, arrow.corners)) {
            continue;
        }
        if (clearOfAll(candidate, keepOut, avoid)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// However crowded the screen, the search ends: the arrow's places tried for a label.
constexpr int arrowPlacesTried = 24;

}  // namespace

std::optional<LocatorPlacement> placeLocator(Vec2 ship, Vec2 labelSize,
                                             std::span<const ScreenBox> keepOut,
                                             std::span<const ScreenDisc> avoid,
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
    const Vec2 nearestTip = clampTo(ship, in, in, w - in, h - in);

    LocatorPlacement placed;
    placed.distance = length(ship - nearest);
    const auto take = [&placed](const Arrow& arrow, const ScreenBox& label) {
        placed.arrow = arrow.corners;
        placed.angle = std::atan2(arrow.toShip.y, arrow.toShip.x);
        placed.label = label;
    };

    // Along the edge the ship is beyond: beyond the top or the bottom (a corner included)
    // the arrow slides across, beyond a side up and down; where the whole edge is taken, a
    // little further in. The first place clear of every box and disc with room for the
    // label beside it is taken.
    const bool acrossTopOrBottom = ship.y > h || ship.y < 0.0f;
    int tried = 0;
    std::optional<Arrow> firstClear;
    for (int row = 0; row < arrowRows && tried < arrowPlacesTried; ++row) {
        const float deeper = static_cast<float>(row) * arrowRowStep;
        Vec2 start = nearestTip;
        if (acrossTopOrBottom) {
            start.y += start.y > 0.5f * h ? -deeper : deeper;
        } else {
            start.x += start.x > 0.5f * w ? -deeper : deeper;
        }
        for (int i = 0; i < 2 * edgeSteps && tried < arrowPlacesTried; ++i) {
            Vec2 tip = start;
            (acrossTopOrBottom ? tip.x : tip.y) += slideOffset(i);
            if (tip.x < in || tip.x > w - in || tip.y < in || tip.y > h - in) {
                continue;
            }
            const Arrow candidate = arrowAt(tip, ship, look);
            if (!clearOfAll(boundsOf(candidate.corners), keepOut, avoid)) {
                continue;
            }
            ++tried;
            if (!firstClear) {
                firstClear = candidate;
            }
            if (const auto label = clearLabel(candidate, labelSize, keepOut, avoid, look)) {
                take(candidate, *label);
                return placed;
            }
        }
    }
    // No such place: the arrow where it is clearest, the label at least off the panels.
    const Arrow arrow = firstClear ? *firstClear : arrowAt(nearestTip, ship, look);
    const ScreenBox label = labelBeside(arrow, labelSize, look);
    take(arrow, clearOf(label, -arrow.toShip, keepOut, look));
    return placed;
}

}  // namespace velmora
