// storage/: files in the player's folders: replaced whole, locked, kept aside. Uses nothing.
//
// Where the game keeps what belongs to one player: the XDG base-directory folders.
#pragma once

#include <filesystem>

namespace velmora {

// $XDG_DATA_HOME/velmora, or $HOME/.local/share/velmora when XDG_DATA_HOME is unset, empty
// or relative (the base-directory rules ignore relative values); empty when neither names
// a place.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);
// $XDG_CONFIG_HOME/velmora, or $HOME/.config/velmora, by the same rules.
std::filesystem::path userConfigFolder(const char* xdgConfigHome, const char* home);

// The same two from the process environment.
std::filesystem::path userDataFolderFromEnvironment();
std::filesystem::path userConfigFolderFromEnvironment();

}  // namespace velmora
