#include "app/hud/hud_text.hpp"

#include <array>
#include <cstdio>

#include "levels/terminal_text.hpp"
#include "rules/attempt_rules.hpp"

namespace velmora {
namespace {

constexpr float degreesPerRadian = 57.29578f;
// Lifts an aim a hair below a whole degree to that degree before the digits are cut.
constexpr float angleNudge = 0.01f;
constexpr std::size_t cutCharacters = 5;
constexpr std::size_t timeScaleCharacters = 4;

constexpr float lineHeight = hud_box::lineStep;
constexpr float firstOptionalLineY = 630.0f;

// Indexed by the digit: keeps the narrow and wide digits centred.
constexpr std::array<std::int32_t, 6> countdownOffsets = {0, 10, 0, 2, 2, 3};

}  // namespace

std::string printFixed(double value) {
    std::array<char, 64> buffer{};
    const int written = std::snprintf(buffer.data(), buffer.size(), "%f", value);
    if (written < 0) {
        return {};
    }
    if (static_cast<std::size_t>(written) < buffer.size()) {
        return std::string(buffer.data(), static_cast<std::size_t>(written));
    }
    // Values beyond about 1e56 need the long way.
    std::string text(static_cast<std::size_t>(written) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%f", value);
    text.pop_back();
    return text;
}

std::string cutToOneDecimal(const std::string& text) {
    if (text.size() < cutCharacters) {
        return text;
    }
    return text.substr(0, text.size() - cutCharacters);
}

std::string launchAngleText(float launchAngle) {
    const float degrees = degreesPerRadian * launchAngle + angleNudge;
    std::string shown = cutToOneDecimal(printFixed(degrees));
    // An aim a hair below a full turn reads as the full turn, which is 0.
    if (shown == "360.0") {
        shown = "0.0";
    }
    return "Launch angle: " + shown;
}

std::string launchSpeedText(float launchSpeed) {
    // Shown on a 1 to 7 scale for the speeds 1 to 4.
    const float shown = 2.0f * launchSpeed - 1.0f;
    return "Launch speed:  " + cutToOneDecimal(printFixed(shown));
}

std::string levelText(const std::string& levelName) {
    // On screen as on the terminal: a name's control characters and bidirectional marks
    // as visible escapes.
    return "Level: " + shownName(levelName);
}

std::string scoreText(std::uint32_t score) {
    return "Score: " + std::to_string(score);
}

std::string fpsText(std::int32_t fps) {
    return "FPS: " + std::to_string(fps);
}

std::string statusText(float timeScale, std::int32_t speedIndicatorSeconds, bool paused) {
    if (speedIndicatorSeconds != 0) {
        return "Speed: " + printFixed(timeScale).substr(0, timeScaleCharacters) + "x";
    }
    if (paused) {
        return "Paused";
    }
    return {};
}

Rect launchPanel() {
    return hudLaunchPanel(1.0f);
}

Rect levelPanel(std::size_t levelNameLength, bool showFps, bool statusShown) {
    return hudLevelPanel(levelNameLength, std::size_t{showFps} + std::size_t{statusShown}, 1.0f);
}

float statusLineY(bool showFps) {
    return showFps ? firstOptionalLineY - lineHeight : firstOptionalLineY;
}

std::optional<Banner> bannerFor(const GameSession& session) {
    if (!session.gameOver) {
        return std::nullopt;
    }
    if (session.won) {
        return Banner{"You won", 528.0f};
    }
    if (session.signalLost) {
        return Banner{"Signal lost", 496.0f};
    }
    return Banner{"You lost", 533.0f};
}

Countdown countdownAfter(double offScreenSeconds) {
    const std::int32_t digit = countdownDigitAfter(offScreenSeconds);
    return {digit, countdownOffsets[static_cast<std::size_t>(digit)]};
}

}  // namespace velmora
