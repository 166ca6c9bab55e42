// Where progress is kept on disk, and reading and replacing that file safely.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "progress/progress.hpp"

namespace velmora {

inline constexpr const char* progressFileName = "progress.txt";

// $XDG_DATA_HOME/velmora, or $HOME/.local/share/velmora when XDG_DATA_HOME is unset,
// empty or not an absolute path; empty when neither gives a place.
std::filesystem::path progressFolder(const char* xdgDataHome, const char* home);
// The same from the process environment.
std::filesystem::path progressFolderFromEnvironment();

// What was read, and the one line to tell the player when the file could not be used.
// A missing file is the first run, not a fault: empty progress and no message.
struct LoadedProgress {
    Progress progress;
    std::optional<std::string> message;
};
LoadedProgress loadProgress(const std::filesystem::path& file);

// Writes the whole progress to a temporary file beside `file`, flushes it to the disk and
// renames it over `file`, creating the folder first: a crash or a full disk leaves either
// the old file or the new one. Returns the reason when it could not be saved.
std::optional<std::string> saveProgress(const std::filesystem::path& file,
                                        const Progress& progress);

// Removes the file; a missing file is already forgotten. Returns the reason on failure.
std::optional<std::string> forgetProgress(const std::filesystem::path& file);

// Why the folder could not take a new file, judged without writing anything (a folder
// that does not exist yet counts by its nearest existing parent); nothing when it can.
std::optional<std::string> unwritableReason(const std::filesystem::path& folder);

// The line the player is told when progress cannot be saved.
std::string cannotSaveMessage(const std::filesystem::path& folder, const std::string& reason);

}  // namespace velmora
