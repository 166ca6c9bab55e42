// app/hud/: the HUD and the overlays, laid out and drawn. Uses render, analysis, progress.
//
// Hud: the text panel over the scene — aim, level, score, status, banners, countdown.
#pragma once

#include <string>

#include "render/programs.hpp"
#include "rules/game.hpp"
#include "settings/settings.hpp"
#include "world/math.hpp"

namespace velmora {

class Hud {
  public:
    // Rebuilds every line from the game and works out the countdown; draws nothing.
    // `size` is the text size (1 to 2): at 1 every text and panel stands where it always has.
    void update(Game& game, float size = 1.0f);
    // The panels, the lines of the last update and the banner or countdown, over the scene.
    // With the even field tint chosen, a tick or a cross stands before the end banner, so
    // the outcome does not hang on reading the word.
    void draw(const Programs& programs, const Game& game, const DisplaySettings& display = {},
              float size = 1.0f) const;

    std::string launchAngleLine;
    std::string launchSpeedLine;
    std::string levelLine;
    std::string scoreLine;
    std::string fpsLine;
    std::string statusLine;
    Vec3 textColor{0.5f, 0.8f, 0.2f};
    // How dark the two panels are; the player may choose another.
    float panelAlpha = 0.3f;
};

}  // namespace velmora
