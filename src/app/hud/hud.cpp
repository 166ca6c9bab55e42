#include "app/hud/hud.hpp"

#include <algorithm>
#include <vector>

#include "app/hud/assist_drawing.hpp"
#include "app/hud/hud_text.hpp"
#include "app/hud/overlay_look.hpp"
#include "app/hud/screen_layout.hpp"
#include "render/flat_shapes.hpp"
#include "render/gl.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"

namespace velmora {
namespace {

using overlay_look::lineScale;
// The level line stops short of the counters at the top right.
constexpr float levelLineWidth = 900.0f;

void drawPanel(const Programs& programs, const Rect& rect, float alpha) {
    drawRect(programs.guiProgram, rect.x, rect.y, rect.width, rect.height,
             Vec4{0.0f, 0.0f, 0.0f, alpha});
}

// A stroke from a to b, `width` wide, as two triangles.
void addStroke(std::vector<Vec2>& points, Vec2 a, Vec2 b, float width) {
    const Vec2 along = b - a;
    const Vec2 across = Vec2{-along.y, along.x} * (0.5f * width / length(along));
    points.insert(points.end(),
                  {a + across, a - across, b - across, a + across, b - across, b + across});
}

// A tick for a win, a cross for a loss, in the square left of the banner whose text starts
// at x, the banner's height high.
void drawOutcomeShape(const Programs& programs, bool won, float x, float y, float scale,
                      Vec3 color) {
    std::vector<Vec2> points;
    const float size = 30.0f * scale;
    const float stroke = 5.0f * scale;
    const float left = x - size - 14.0f * scale;
    if (won) {
        addStroke(points, {left, y + 0.5f * size}, {left + 0.35f * size, y + 0.1f * size}, stroke);
        addStroke(points, {left + 0.35f * size, y + 0.1f * size}, {left + size, y + size}, stroke);
    } else {
        addStroke(points, {left, y}, {left + size, y + size}, stroke);
        addStroke(points, {left, y + size}, {left + size, y}, stroke);
    }
    glDepthMask(GL_FALSE);
    drawFlat(programs.guiProgram, points, GL_TRIANGLES, Vec4{color, 1.0f});
    glDepthMask(GL_TRUE);
}

}  // namespace

void Hud::update(Game& game, float size) {
    const InputState& input = game.input;
    launchAngleLine = launchAngleText(game.ship.launchAngle);
    launchSpeedLine = launchSpeedText(game.ship.launchSpeed);
    levelLine = fitText(levelText(game.level.name), lineScale, levelLineWidth);
    scoreLine = scoreText(game.level.score);
    fpsLine = fpsText(game.session.fps);
    statusLine = statusText(input.timeScale, input.speedIndicatorSeconds, input.paused);

    GameSession& session = game.session;
    if (!session.gameOver && session.offScreenSinceTick != 0) {
        const Countdown countdown = countdownAfter(offScreenSeconds(session));
        session.countdownDigit = countdown.digit;
        session.countdownOffset = countdown.offset;
    }
    if (size != 1.0f) {
        // Larger, the counters at the top right reach further left.
        levelLine = fitText(levelText(game.level.name), lineScale * size,
                            std::min(levelLineWidth, 1245.0f - 200.0f * size));
    }
}

void Hud::draw(const Programs& programs, const Game& game, const DisplaySettings& display,
               float size) const {
    const InputState& input = game.input;
    const GameSession& session = game.session;

    // The scene may be drawn as lines; the HUD always is filled.
    if (input.wireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    const bool statusShown = input.paused || input.speedIndicatorSeconds != 0;
    const HudLayout layout =
        layoutHud({launchAngleLine, launchSpeedLine, levelLine, scoreLine, fpsLine, statusLine,
                   input.showFps, statusShown, levelLine.size() - levelText("").size()},
                  size);
    // The panels and the text both lie at depth 0, and the depth test passes only what
    // is strictly nearer: a panel that wrote its depth would hide the lines drawn on it.
    // The panels are still tested, so they stay behind the bodies like everything else.
    glDepthMask(GL_FALSE);
    drawPanel(programs, layout.launchPanel, panelAlpha);
    drawPanel(programs, layout.levelPanel, panelAlpha);
    glDepthMask(GL_TRUE);

    // Each text stands where it always has; where a body lies under it, a dark panel behind
    // it keeps it readable ("You won" over a green target, a line over a planet).
    const std::vector<BodyDisc> bodies = bodyDiscs(game.level);
    const GLuint text = programs.textProgram;
    for (const PlacedText& line : layout.lines) {
        drawBacking(programs, line, bodies, panelAlpha);
        drawText(text, line.text, line.x, line.y, line.scale, textColor);
    }

    if (const auto banner = bannerFor(session)) {
        const PlacedText placed = layoutBanner(*banner, size, textAdvance);
        drawBacking(programs, placed, bodies, panelAlpha);
        drawText(text, placed.text, placed.x, placed.y, placed.scale, textColor);
        if (display.fieldPalette == FieldPalette::Cividis || display.shapeCues) {
            drawOutcomeShape(programs, session.won, placed.x, placed.y, placed.scale, textColor);
        }
    } else if (session.offScreenSinceTick != 0) {
        const PlacedText placed =
            layoutCountdown({session.countdownDigit, session.countdownOffset}, size, textAdvance);
        drawBacking(programs, placed, bodies, panelAlpha);
        drawText(text, placed.text, placed.x, placed.y, placed.scale, textColor);
    }
}

}  // namespace velmora
