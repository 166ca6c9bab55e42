/*
 * Turns the comfort settings, the game speed and the unused settings lines into colours, panel
 * darkness and short texts, with no text where there is nothing to tell.
 */
#include "app/hud/access_text.hpp"

#include <algorithm>

namespace velmora {

Vec3 textColourOf(TextColour colour) {
    // Green leaves the switch for the return below it, so a value outside the enumeration gets
    // that colour too.
    switch (colour) {
        case TextColour::White:
            return {1.0f, 1.0f, 1.0f};
        case TextColour::Yellow:
            return {1.0f, 0.9f, 0.25f};
        case TextColour::Green:
            break;
    }
    return {0.5f, 0.8f, 0.2f};
}

float panelAlphaOf(const ComfortSettings& comfort, float ownAlpha) {
    return std::max(ownAlpha, hudPanelAlphaOf(comfort));
}

float hudPanelAlphaOf(const ComfortSettings& comfort) {
    return static_cast<float>(comfort.panelOpacity) / 100.0f;
}

std::optional<std::string> gameSpeedText(float timeScale) {
    if (timeScale == 1.0f) {
        return std::nullopt;
    }
    // The five speeds: 0.25, 0.5, 2 and 4 as they read.
    std::string number = std::to_string(timeScale);
    // to_string writes six decimals: "0.250000" is cut to "0.25", while "2.000000" becomes "2."
    // and then loses its point as well.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
        number.pop_back();
    }
    return "Game speed " + number + "x";
}

std::optional<std::string> settingsNoticeText(const std::vector<std::string>& told) {
    if (told.empty()) {
        return std::nullopt;
    }
    std::string text = told.front();
    if (told.size() > 1) {
        text += "   (" + std::to_string(told.size() - 1) + " more on the terminal)";
    }
    return text;
}

}  // namespace velmora
