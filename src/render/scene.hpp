// render/: OpenGL programs, text, meshes, a frame's drawing. Uses rules, settings.
//
// The frame drawing: every body and overlay of the game, in a fixed order, once a frame.
#pragma once

#include <span>

#include "render/programs.hpp"
#include "render/star_field.hpp"
#include "render/trail_drawing.hpp"
#include "rules/game.hpp"
#include "settings/settings.hpp"

namespace velmora {

// The ship of a kept win flying beside the player's: where it is and the path behind it.
struct GhostPicture {
    Vec2 position{0.0f, 0.0f};
    float heading = 0.0f;
    std::span<const Vec2> trail;
    // 0 to 255 a channel; the player's own ghost's by default.
    Vec3 shipColor = ghostShipColor;
    Vec3 trailColor = ghostTrailColor;
};

// Clears the frame and draws the stars, picked influence discs, trajectory, ship, target
// marker, point-mass discs, planets, moons, black holes, boxes, mark discs and, when shown,
// the centre of mass and the field view (sampled afresh from the level's registry).
// A trail, when given, is the path of the last finished flight, drawn under the preview;
// each ghost given is drawn faintly with its own trail behind the player's ship.
// The display settings choose the field view's tint, hold still what moves without meaning
// (the stars' twinkle, the flag's round of the target) and, with the even tint, add shapes
// that tell the target and the marked bodies apart without their colours; by default the
// picture is the game's own.
void drawScene(const Programs& programs, Game& game, const StarField& stars, const Clock& clock,
               std::span<const Vec2> trail = {}, std::span<const GhostPicture> ghosts = {},
               const DisplaySettings& display = {});

}  // namespace velmora
