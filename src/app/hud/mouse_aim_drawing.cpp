/*
 * Draws the mouse's aiming aids over the scene. While a drag yields an aim, a line runs from the
 * ship to the point that aim gives, ending in a small ring with a label beside it; otherwise a
 * ring marks the ship when it can be grabbed or a drag is active. The input state is only read,
 * and depth writing is back on whenever drawing ends.
 */
#include "app/hud/mouse_aim_drawing.hpp"

#include <algorithm>
#include <array>

#include "render/flat_shapes.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

constexpr Vec4 grabRingColor{1.0f, 1.0f, 1.0f, 0.55f};
constexpr Vec4 dragLineColor{1.0f, 0.9f, 0.45f, 0.9f};
constexpr Vec4 dragLabelPanel{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Vec3 dragLabelColor{1.0f, 0.9f, 0.45f};
constexpr float dragLabelScale = 0.5f;
constexpr float dragEndRadius = 4.0f;
constexpr float dragLabelGap = 12.0f;
constexpr float dragLabelPadding = 4.0f;
// The font's 48-pixel glyphs reach 38 above the baseline and 11 below.
constexpr float dragGlyphAscent = 38.0f;
constexpr float dragGlyphDescent = 11.0f;

// Splits whole tenths without going through floating point: 453 becomes "45.3".
std::string dragTenthsText(std::int32_t tenths) {
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

void drawDragLabel(const Programs& programs, const AimPoint& aim, Vec2 end, Vec2 away) {
    const std::string text = dragLabelText(aim);
    const float width = textWidth(text, dragLabelScale);
    const float height = (dragGlyphAscent + dragGlyphDescent) * dragLabelScale;
    // Beyond the line's end, on the side the line points to, kept on the screen.
    float x = end.x + (away.x >= 0.0f ? dragLabelGap : -dragLabelGap - width);
    // y is the foot of the text's box, so a label below the line's end must also step down by its
    // own height.
    float y = end.y + (away.y >= 0.0f ? dragLabelGap : -dragLabelGap - height);
    // Clamping comes after the side is chosen, so near an edge the label slides back, even over
    // the line's end.
    x = std::clamp(x, dragLabelPadding, screenWidth - width - dragLabelPadding);
    y = std::clamp(y, dragLabelPadding, screenHeight - height - dragLabelPadding);
    // The text follows at the panel's depth, so a panel that wrote its depth would hide it.
    glDepthMask(GL_FALSE);
    drawRect(programs.guiProgram, x - dragLabelPadding, y - dragLabelPadding,
             width + 2.0f * dragLabelPadding, height + 2.0f * dragLabelPadding, dragLabelPanel);
    glDepthMask(GL_TRUE);
    // Text is placed by its baseline, which lies 11 * 0.5 = 5.5 above the foot of the box.
    drawText(programs.textProgram, text, x, y + dragGlyphDescent * dragLabelScale, dragLabelScale,
             dragLabelColor);
}

}  // namespace

std::string dragLabelText(const AimPoint& aim) {
    return dragTenthsText(aim.aimTenths) + "  " + dragTenthsText(aim.speedTenths);
}

void drawMouseAim(const Programs& programs, const InputState& input) {
    const AimTarget& target = input.aimTarget;
    if (!input.mouse.enabled || !target.aiming) {
        return;
    }
    // The pointer's y counts down from the top and the scene's counts up, so it is flipped before
    // being compared with the ship.
    const Vec2 pointer{static_cast<float>(input.pointerX),
                       static_cast<float>(static_cast<double>(screenHeight) - input.pointerY)};
    glDepthMask(GL_FALSE);
    if (const auto aim = input.aimDrag.dragged()) {
        const Vec2 end = dragEnd(target, *aim);
        const std::array<Vec2, 2> line{target.ship, end};
        drawFlat(programs.guiProgram, line, GL_LINES, dragLineColor);
        drawRing(programs.guiProgram, end, dragEndRadius, dragLineColor);
        // This branch returns early, so it must restore depth writing itself.
        glDepthMask(GL_TRUE);
        drawDragLabel(programs, *aim, end, aimDirection(aim->aimTenths));
        return;
    }
    // An active drag that gives no aim yet keeps the ring, even with the pointer off the ship.
    if (input.aimDrag.active() || grabsShip(target, pointer)) {
        drawRing(programs.guiProgram, target.ship, aimGrabRadius, grabRingColor);
    }
    glDepthMask(GL_TRUE);
}

}  // namespace velmora
