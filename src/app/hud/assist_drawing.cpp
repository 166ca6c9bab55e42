#include "app/hud/assist_drawing.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/hud/hud_text.hpp"
#include "app/hud/overlay_look.hpp"
#include "render/flat_shapes.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

constexpr Vec4 arrowColor{0.5f, 0.8f, 0.2f, 0.95f};
constexpr Vec4 labelPanelColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Vec4 sectorColor{1.0f, 0.93f, 0.55f, 0.22f};
constexpr Vec4 sectorEdgeColor{1.0f, 0.93f, 0.55f, 0.7f};
constexpr float labelTextScale = 0.4f;
constexpr Vec4 backingColor{0.0f, 0.0f, 0.0f, 0.62f};
constexpr float backingPadding = 5.0f;
constexpr float labelTextPadding = 6.0f;

// Shapes laid over text and panels: like the panels, they leave the depth as it was.
void drawOverlayShape(GLuint program, std::span<const Vec2> points, GLenum primitive, Vec4 color) {
    glDepthMask(GL_FALSE);
    drawFlat(program, points, primitive, color);
    glDepthMask(GL_TRUE);
}

}  // namespace

float textAdvance(std::string_view text, float scale) {
    return textWidth(text, scale);
}

std::string locatorText(float distance, bool countdownRuns, std::int32_t countdownDigit) {
    // A ship flung by a huge mass may be further than any whole number holds (or than a
    // float says at all): past a million units it is simply far.
    constexpr float farthestShown = 1.0e6f;
    std::string text = std::isfinite(distance) && distance <= farthestShown
                           ? std::to_string(std::lround(std::max(distance, 0.0f))) + " away"
                           : std::string("far");
    if (countdownRuns) {
        text += "   " + std::to_string(countdownDigit) + " s";
    }
    return text;
}

void drawShipLocator(const Programs& programs, const Game& game, std::span<const ScreenBox> keepOut,
                     std::span<const BodyDisc> avoid, float size, Vec3 labelColour) {
    if (!game.ship.inFlight() || game.session.gameOver) {
        return;
    }
    const GameSession& session = game.session;
    const float labelScale = labelTextScale * size;
    const float labelPadding = labelTextPadding * size;
    const bool counting = session.offScreenSinceTick != 0;
    // The same digit as the countdown in the middle of the screen.
    const std::int32_t digit = countdownAfter(offScreenSeconds(session)).digit;
    // The distance is only known once the placement is; the label's size barely depends on
    // it, so it is measured with the digits the distance will have.
    std::vector<ScreenDisc> discs;
    discs.reserve(avoid.size());
    for (const BodyDisc& body : avoid) {
        discs.push_back({{body.x, body.y}, body.radius});
    }
    const auto placedFor = [&](const std::string& text) {
        const Vec2 size{textAdvance(text, labelScale) + 2.0f * labelPadding,
                        fontPixelSize * labelScale + 2.0f * labelPadding};
        return placeLocator(game.ship.position, size, keepOut, discs);
    };
    auto placed = placedFor(locatorText(0.0f, counting, digit));
    if (!placed) {
        return;
    }
    const std::string text = locatorText(placed->distance, counting, digit);
    placed = placedFor(text);
    drawOverlayShape(programs.guiProgram, placed->arrow, GL_TRIANGLES, arrowColor);
    const ScreenBox& box = placed->label;
    glDepthMask(GL_FALSE);
    drawRect(programs.guiProgram, box.x, box.y, box.width, box.height, labelPanelColor);
    glDepthMask(GL_TRUE);
    // The baseline sits a padding above the box's bottom, with room for descenders.
    drawText(programs.textProgram, text, box.x + labelPadding,
             box.y + labelPadding + 0.25f * fontPixelSize * labelScale, labelScale, labelColour);
}

void drawBacking(const Programs& programs, const Rect& textBox, std::span<const BodyDisc> bodies,
                 float panelAlpha) {
    const Rect backed{textBox.x - backingPadding, textBox.y - backingPadding,
                      textBox.width + 2.0f * backingPadding,
                      textBox.height + 2.0f * backingPadding};
    if (!overlapsAnyDisc(backed, bodies)) {
        return;
    }
    glDepthMask(GL_FALSE);
    const Vec4 color{backingColor.x, backingColor.y, backingColor.z,
                     std::max(backingColor.w, panelAlpha)};
    drawRect(programs.guiProgram, backed.x, backed.y, backed.width, backed.height, color);
    glDepthMask(GL_TRUE);
}

void drawBacking(const Programs& programs, const PlacedText& text, std::span<const BodyDisc> bodies,
                 float panelAlpha) {
    drawBacking(programs, textBox(text, textAdvance), bodies, panelAlpha);
}

void drawHintSector(const Programs& programs, const Game& game, const AimSector& sector) {
    if (game.level.planets.empty()) {
        return;
    }
    const Planet& start = game.level.planets[0];
    // The resting ship stands 20 units above the surface: the band holds it.
    const float inner = std::abs(start.radius) + 8.0f;
    const float outer = std::abs(start.radius) + 52.0f;
    const Vec2 c = start.position;
    std::vector<Vec2> band;
    const std::uint32_t steps = sector.widthTenths / 10;
    band.reserve(6 * steps);
    const auto at = [&](std::uint32_t tenths) {
        return direction(static_cast<float>(sector.fromTenths + tenths) * 0.1f *
                         radiansPerDegreeFloat);
    };
    for (std::uint32_t i = 0; i < steps; ++i) {
        const Vec2 a = at(i * 10);
        const Vec2 b = at(i * 10 + 10);
        band.insert(band.end(), {c + inner * a, c + outer * a, c + outer * b, c + inner * a,
                                 c + outer * b, c + inner * b});
    }
    drawOverlayShape(programs.guiProgram, band, GL_TRIANGLES, sectorColor);
    const Vec2 first = at(0);
    const Vec2 last = at(sector.widthTenths);
    const Vec2 edges[] = {c + inner * first, c + outer * first, c + inner * last, c + outer * last};
    drawOverlayShape(programs.guiProgram, edges, GL_LINES, sectorEdgeColor);
}

}  // namespace velmora
