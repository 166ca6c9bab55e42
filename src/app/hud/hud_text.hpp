// The HUD's texts, numbers and layout, computed without drawing anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/game_session.hpp"
#include "rules/hud_boxes.hpp"

namespace velmora {

// A value printed like "%f": six decimals, widened to double first.
std::string printFixed(double value);
// The six-decimal text with its last five characters dropped: cut, never rounded.
std::string cutToOneDecimal(const std::string& text);

std::string launchAngleText(float launchAngle);
std::string launchSpeedText(float launchSpeed);
std::string levelText(const std::string& levelName);
std::string scoreText(std::uint32_t score);
std::string fpsText(std::int32_t fps);
// The speed line while it is up, else "Paused" while paused, else nothing.
std::string statusText(float timeScale, std::int32_t speedIndicatorSeconds, bool paused);

// Behind the launch lines, bottom left.
Rect launchPanel();
// Behind the level, score, FPS and status lines; its top edge stays put and it grows
// downwards by one line for the FPS line and one for a shown status.
Rect levelPanel(std::size_t levelNameLength, bool showFps, bool statusShown);
// The status line moves down a line when the FPS line is shown.
float statusLineY(bool showFps);

// A banner over the middle of the screen at the end of an attempt.
struct Banner {
    std::string_view text;
    float x;

    bool operator==(const Banner&) const = default;
};
std::optional<Banner> bannerFor(const GameSession& session);

// The seconds left before the signal is lost, and where the digit stands.
struct Countdown {
    std::int32_t digit;
    std::int32_t offset;

    bool operator==(const Countdown&) const = default;
};
// From the seconds of the attempt's clock the ship has been off screen.
Countdown countdownAfter(double offScreenSeconds);

}  // namespace velmora
