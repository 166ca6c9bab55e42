// The player's own settings file, where the environment puts it, read for the game and
// the editor alike.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "settings/settings.hpp"

namespace velmora {

// settings.conf in the player's configuration folder; empty when no folder is named.
std::filesystem::path playerSettingsFile();

// The player's settings, each line that could not be used told on `out`.
Settings loadPlayerSettings(std::ostream& out);

}  // namespace velmora
