// The player's settings file in the game: read at start-up (as the editor reads it too),
// and each step taken in the settings overlay written back at once.
#pragma once

#include <iosfwd>

#include "app/input/overlay_keys.hpp"
#include "rules/input_state.hpp"
#include "settings/player_settings.hpp"
#include "settings/settings.hpp"

namespace velmora {

// The steps asked in the settings overlay, made and written to the settings file; a file
// that could not be written is told on `out`.
// Sound off chosen there is the game's mute at once.
void takeSettingsSteps(Overlays& overlays, Settings& settings, InputState& input,
                       std::ostream& out);
// The mute key's toggle kept in the settings file, so the next start is as quiet.
void keepMute(const InputState& input, Settings& settings, std::ostream& out);

}  // namespace velmora
