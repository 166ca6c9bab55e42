/*
 * Converts points between screen and level through one centre and one zoom, and sets those two for
 * the wheel, a drag or a framing of the bodies.
 */
#include "editor/editor_view.hpp"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

constexpr Vec2 screenMiddle{640.0f, 360.0f};
constexpr float notchFactor = 1.25f;

}  // namespace

Vec2 EditorView::toLevel(Vec2 screen) const {
    return centre + (screen - screenMiddle) / zoom;
}

Vec2 EditorView::toScreen(Vec2 level) const {
    return screenMiddle + (level - centre) * zoom;
}

void EditorView::zoomAt(Vec2 screen, int notches) {
    // Taken before the zoom changes, so that the last line can solve for the centre that puts this
    // point back under the same screen point.
    const Vec2 held = toLevel(screen);
    zoom =
        std::clamp(zoom * std::pow(notchFactor, static_cast<float>(notches)), leastZoom, mostZoom);
    // Whole steps of the factor from 1 come back to exactly 1.
    if (std::abs(zoom - 1.0f) < 1e-3f)
        zoom = 1.0f;
    centre = held - (screen - screenMiddle) / zoom;
}

void EditorView::panBy(Vec2 screenMove) {
    centre = centre - screenMove / zoom;
}

void EditorView::fit(const Level& level) {
    Vec2 low{0.0f, 0.0f};
    Vec2 high{1280.0f, 720.0f};
    bool beyond = false;
    const auto take = [&](Vec2 at, float radius) {
        // The margin of 10 counts as well: a radius of 24 at x = 30 reaches -4, which is already
        // beyond the playfield.
        const float r = std::abs(radius) + 10.0f;
        if (at.x - r < low.x || at.y - r < low.y || at.x + r > high.x || at.y + r > high.y)
            beyond = true;
        low = {std::min(low.x, at.x - r), std::min(low.y, at.y - r)};
        high = {std::max(high.x, at.x + r), std::max(high.y, at.y + r)};
    };
    for (const auto& body : level.planets) take(body.position, body.radius);
    for (const auto& body : level.moons) take(body.position, body.radius);
    for (const auto& body : level.blackHoles) take(body.position, body.radius);
    for (const auto& body : level.pointMasses) take(body.position, 0.0f);
    if (!beyond) {
        *this = EditorView{};
        return;
    }
    centre = (low + high) * 0.5f;
    const Vec2 size = high - low;
    // A box of 2560 by 720 gives 0.95 * 0.5 = 0.475, which leaves a twentieth of the width free.
    zoom = std::clamp(0.95f * std::min(1280.0f / size.x, 720.0f / size.y), leastZoom, mostZoom);
}

}  // namespace velmora
