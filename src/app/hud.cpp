#include "app/hud.hpp"

#include "app/hud_text.hpp"
#include "render/gl.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"

namespace velmora {
namespace {

constexpr Vec4 panelColor{0.0f, 0.0f, 0.0f, 0.3f};
constexpr float lineX = 10.0f;
constexpr float lineScale = 0.5f;
constexpr float bannerY = 345.0f;
constexpr float bannerScale = 1.0f;
constexpr float countdownX = 626.0f;
// The level line stops short of the counters at the top right.
constexpr float levelLineWidth = 900.0f;

void drawPanel(const Programs& programs, const Rect& rect) {
    drawRect(programs.guiProgram, rect.x, rect.y, rect.width, rect.height, panelColor);
}

}  // namespace

void Hud::update(Game& game) {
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
}

void Hud::draw(const Programs& programs, Game& game) {
    update(game);
    const InputState& input = game.input;
    const GameSession& session = game.session;

    // The scene may be drawn as lines; the HUD always is filled.
    if (input.wireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
    // The panels and the text both lie at depth 0, and the depth test passes only what
    // is strictly nearer: a panel that wrote its depth would hide the lines drawn on it.
    // The panels are still tested, so they stay behind the bodies like everything else.
    glDepthMask(GL_FALSE);
    drawPanel(programs, launchPanel());
    const bool statusShown = input.paused || input.speedIndicatorSeconds != 0;
    // The panel follows the line as shown, a long name cut to fit.
    drawPanel(programs,
              levelPanel(levelLine.size() - levelText("").size(), input.showFps, statusShown));
    glDepthMask(GL_TRUE);

    const GLuint text = programs.textProgram;
    drawText(text, launchAngleLine, lineX, 10.0f, lineScale, textColor);
    drawText(text, launchSpeedLine, lineX, 40.0f, lineScale, textColor);
    drawText(text, levelLine, lineX, 690.0f, lineScale, textColor);
    drawText(text, scoreLine, lineX, 660.0f, lineScale, textColor);
    if (input.showFps) {
        drawText(text, fpsLine, lineX, 630.0f, lineScale, textColor);
    }
    drawText(text, statusLine, lineX, statusLineY(input.showFps), lineScale, textColor);

    if (const auto banner = bannerFor(session)) {
        drawText(text, banner->text, banner->x, bannerY, bannerScale, textColor);
    } else if (session.offScreenSinceTick != 0) {
        drawText(text, std::to_string(session.countdownDigit),
                 countdownX + static_cast<float>(session.countdownOffset), bannerY, bannerScale,
                 textColor);
    }
}

}  // namespace velmora
