// EditorView: which part of the level the editor's window shows, zoomed in or out and
// moved, as a map between the screen's virtual units and the level's.
#pragma once

#include "world/level.hpp"
#include "world/math.hpp"

namespace velmora {

struct EditorView {
    // The level's point at the middle of the screen, and screen units per level unit.
    Vec2 centre{640.0f, 360.0f};
    float zoom = 1.0f;

    static constexpr float leastZoom = 0.1f;
    static constexpr float mostZoom = 8.0f;

    Vec2 toLevel(Vec2 screen) const;
    Vec2 toScreen(Vec2 level) const;
    // Notches of the wheel or presses of the zoom keys, about a point of the screen that
    // stays where it is.
    void zoomAt(Vec2 screen, int notches);
    // The level follows a move of the pointer on the screen.
    void panBy(Vec2 screenMove);
    // Every body and the playfield in sight; the playfield as the game shows it when every
    // body is on it.
    void fit(const Level& level);
    // The game's own view: the playfield filling the screen.
    bool showsWhole() const { return zoom == 1.0f && centre == Vec2{640.0f, 360.0f}; }
};

}  // namespace velmora
