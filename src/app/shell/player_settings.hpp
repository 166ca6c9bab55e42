// The player's settings file in the game: read at start-up (as the editor reads it too),
// and each step taken in the settings overlay written back at once.
#pragma once

#include <iosfwd>

#include "app/input/key_translation.hpp"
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
// A control pressed on an action's row of the settings overlay: given to the action with
// the checks of the settings file (a control another action has is said, not taken from
// it), written to the file, and in force at once in `translation`.
void takeBinding(Overlays& overlays, Settings& settings, KeyTranslation& translation,
                 std::ostream& out);
// The mute key's toggle kept in the settings file, so the next start is as quiet.
void keepMute(const InputState& input, Settings& settings, std::ostream& out);

}  // namespace velmora
