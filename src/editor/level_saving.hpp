// Saving an edited level: the whole text replaces the file at once or not at all, and a
// file that changed on disk since it was read is not replaced without asking.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

// Replaces the file through the per-user file module (a temporary beside it, flushed,
// renamed, the folder flushed; a symbolic link keeps pointing where it did): a reader sees
// the old file or the new one, never a part. Nothing, or one line saying what failed.
std::optional<std::string> replaceLevelFile(const std::filesystem::path& file,
                                            const std::string& text);

// The file's text as it is on disk now; nothing when there is no file to read.
std::optional<std::string> textOnDisk(const std::filesystem::path& file);

// The player's own levels: $XDG_DATA_HOME/velmora/levels (~/.local/share/...); empty when
// neither variable names a place.
std::filesystem::path ownLevelsFolder();

// A file in the folder for a level of that name that is not there yet: NAME.lvl, else
// NAME-2.lvl, NAME-3.lvl, ...
std::filesystem::path freeLevelPath(const std::filesystem::path& folder, const std::string& name);

}  // namespace velmora
