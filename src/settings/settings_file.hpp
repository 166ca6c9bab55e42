// The settings file in the player's config folder: read at start, and changed in place
// when the player changes a setting in the game, keeping their comments and order.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/settings.hpp"
#include "storage/storage_failure.hpp"

namespace velmora {

inline constexpr std::string_view settingsFileName = "settings.conf";
// Far more than any hand-written settings file. Of a bigger file the whole lines within
// this size are read; it is never replaced, so none of the player's lines is lost.
inline constexpr std::uintmax_t largestSettingsFile = 1024 * 1024;

struct LoadedSettings {
    Settings settings;
    // One line for each line of the file that was ignored, and for a file that could
    // not be read.
    std::vector<std::string> messages;
};

// The settings of the file; the game's own settings when there is none.
LoadedSettings loadSettings(const std::filesystem::path& file);

// A file's text with each named setting's value in place of the one it has (on the
// line that counts), or added at the end; every other line stays as it is. An empty
// text becomes a documented file.
std::string rewriteSettings(std::string_view text,
                            const std::vector<std::pair<std::string, std::string>>& values);

// Writes the named values into the file on disk now (atomically, under its lock). A file
// that cannot be read whole (too large, unreadable, a link the kept-file rules refuse) is
// left exactly as it is, and the failure says so: the player's file is theirs, and
// replacing it with only the changed line would lose every other setting.
std::optional<StorageFailure> saveSettings(
    const std::filesystem::path& file,
    const std::vector<std::pair<std::string, std::string>>& values);

// What an empty settings file starts with: every setting, explained.
std::string_view settingsFileHeader();

}  // namespace velmora
