/*
 * Finds a spot for a panel by listing candidate places in order of preference and testing them one
 * by one. Boxes already taken rule a place out, while covered discs only count against it. The y
 * axis points up, so a panel's y is its lower edge.
 */
#include "editor/panel_place.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace velmora {
namespace {

constexpr float edge = 5.0f;
constexpr float slide = 20.0f;

std::vector<Rect> placesFor(float w, float h) {
    const float left = edge;
    // A panel too wide for the screen gets right equal to left, and the loop along the top and
    // bottom then adds nothing. At width 300, right is 975 and x runs 25, 45 and so on up to 965.
    const float right = std::max(edge, 1280.0f - edge - w);
    const float bottom = 3.0f;
    const float top = std::max(bottom, 720.0f - edge - h);
    std::vector<Rect> places{
        {left, top, w, h}, {right, top, w, h}, {left, bottom, w, h}, {right, bottom, w, h}};
    // Along the top and bottom edges, then down the sides.
    for (float x = left + slide; x < right; x += slide) {
        places.push_back({x, top, w, h});
        places.push_back({x, bottom, w, h});
    }
    for (float y = top - slide; y > bottom; y -= slide) {
        places.push_back({left, y, w, h});
        places.push_back({right, y, w, h});
    }
    return places;
}

}  // namespace

bool boxesOverlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

Rect placePanel(float width, float height, std::span<const ScreenDisc> discs,
                std::span<const Rect> taken) {
    const std::vector<Rect> places = placesFor(width, height);
    // Stays the answer when taken boxes rule out every place.
    Rect best = places.front();
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const Rect& place : places) {
        if (std::ranges::any_of(taken, [&](const Rect& t) { return boxesOverlap(place, t); }))
            continue;
        const auto covered =
            static_cast<std::size_t>(std::ranges::count_if(discs, [&](const ScreenDisc& d) {
                return place.overlapsDisc(d.at.x, d.at.y, d.radius);
            }));
        if (covered == 0)
            return place;
        // Strictly fewer, so the earlier place wins a tie.
        if (covered < fewest) {
            fewest = covered;
            best = place;
        }
    }
    return best;
}

}  // namespace velmora
