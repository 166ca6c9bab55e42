// The pictures of the assists: the pointer to a ship beyond the screen and the shaded
// sector of a hint. Drawn with the text, over the scene; they change nothing in the game.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "analysis/aim_hint.hpp"
#include "app/hud/overlay_look.hpp"
#include "app/hud/screen_layout.hpp"
#include "render/programs.hpp"
#include "render/ship_locator.hpp"
#include "rules/body_discs.hpp"
#include "rules/game.hpp"

namespace velmora {

// "312 away   4 s": the ship's distance from the screen and, while the signal-lost count
// runs, the seconds it shows.
std::string locatorText(float distance, bool countdownRuns, std::int32_t countdownDigit);

// While the ship flies beyond the screen: the arrow at the nearest edge and its label,
// clear of the texts in `keepOut` and of the bodies in `avoid`.
void drawShipLocator(const Programs& programs, const Game& game, std::span<const ScreenBox> keepOut,
                     std::span<const BodyDisc> avoid = {}, float size = 1.0f,
                     Vec3 labelColour = overlay_look::textColor);

// A dark panel behind a text whose box lies over a body, so that it reads over the body as
// over the sky; nothing where no body lies under it. Never lighter than its own darkness,
// darker where the player's panels (`panelAlpha`) are darker still.
void drawBacking(const Programs& programs, const Rect& textBox, std::span<const BodyDisc> bodies,
                 float panelAlpha);
// The same for a placed text, measured as drawText lays it out.
void drawBacking(const Programs& programs, const PlacedText& text, std::span<const BodyDisc> bodies,
                 float panelAlpha);

// The sector as a band round the start planet, outside the circle the resting ship stands on.
void drawHintSector(const Programs& programs, const Game& game, const AimSector& sector);

// The pen advance of a string as drawText lays it out.
float textAdvance(std::string_view text, float scale);

}  // namespace velmora
