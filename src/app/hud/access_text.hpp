// The texts and looks the player's comfort settings add: the text's colour, how dark a
// panel is, the game speed while it is not 1x, and a settings line the game could not use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/comfort_settings.hpp"
#include "world/math.hpp"

namespace velmora {

// The game's text in the chosen colour; green is the HUD's own.
Vec3 textColourOf(TextColour colour);
// A panel `ownAlpha` dark, or darker when the player asked for darker panels.
float panelAlphaOf(const ComfortSettings& comfort, float ownAlpha);
// The HUD's own two panels: exactly as dark as the player chose (30 percent is the HUD's).
float hudPanelAlphaOf(const ComfortSettings& comfort);

// "Game speed 0.25x" while the game runs at another speed than 1x; nothing at 1x.
std::optional<std::string> gameSpeedText(float timeScale);

// The first line of the settings file the game could not use, and how many more the
// terminal lists; nothing when every line was used.
std::optional<std::string> settingsNoticeText(const std::vector<std::string>& told);

}  // namespace velmora
