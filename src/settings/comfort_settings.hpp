// What the player chose so the game is easier to read, hear and steer: the text's colour,
// how dark the panels behind it are, the sound's volume and mute, and how a held aim key
// turns. The defaults are the game as it plays without a settings file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum class TextColour { Green, White, Yellow };

struct ComfortSettings {
    // ui.text-colour = green | white | yellow
    TextColour textColour = TextColour::Green;
    // ui.panel-opacity, in percent: the HUD's two panels; the other panels and the backings
    // are at least this dark. 30 is the HUD's own.
    std::int32_t panelOpacity = 30;
    // sound.volume, 0 to 100.
    std::int32_t volume = 100;
    // sound.muted = yes | no: M changes it and the game keeps it.
    bool muted = false;
    // aim.hold-delay, in tenths of a second: how long an aim key is held before it keeps
    // turning.
    std::int32_t holdDelayTenths = 2;
    // aim.turn-rate, in tenths of a degree a tick while an aim key keeps turning.
    std::int32_t turnTenths = 10;

    bool operator==(const ComfortSettings&) const = default;
};

inline constexpr std::int32_t defaultPanelOpacity = 30;
inline constexpr std::int32_t shortestHoldDelayTenths = 1;
inline constexpr std::int32_t longestHoldDelayTenths = 20;
inline constexpr std::int32_t slowestTurnTenths = 1;
inline constexpr std::int32_t fastestTurnTenths = 10;

// What reading one of these lines found.
struct ComfortLine {
    // The name is one of these settings.
    bool known = false;
    // Set when the value is not allowed: what is.
    std::optional<std::string> allowed;
};

// Reads `name = value` into `comfort` when the name is one of these settings and the value
// is allowed.
ComfortLine readComfortSetting(ComfortSettings& comfort, std::string_view name,
                               std::string_view value);

// The value as the file writes it; empty for a name that is not one of these settings.
std::string comfortValueText(const ComfortSettings& comfort, std::string_view name);

// The names, for the message of a name no setting has.
inline constexpr std::string_view comfortSettingNames =
    "ui.text-colour, ui.panel-opacity, sound.volume, sound.muted, aim.hold-delay, aim.turn-rate";

}  // namespace velmora
