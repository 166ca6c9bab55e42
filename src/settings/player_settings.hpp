// The player's own settings file, where the environment puts it, read for the game and
// the editor alike.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "settings/settings.hpp"

namespace velmora {

// settings.conf in the player's configuration folder; empty when no folder is named.
std::filesystem::path playerSettingsFile();

// The player's settings, each line that could not be used told on `out`.
Settings loadPlayerSettings(std::ostream& out);
// The same, each such line also kept in `told`, for the screen.
Settings loadPlayerSettings(std::ostream& out, std::vector<std::string>& told);

}  // namespace velmora
