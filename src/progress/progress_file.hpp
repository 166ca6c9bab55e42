// Where progress is kept on disk, and reading and updating that file through the per-user
// file module: under its lock, merged with what other games saved meanwhile, a damaged
// file kept aside with its intact records salvaged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "progress/progress.hpp"
#include "storage/storage_failure.hpp"

namespace velmora {

inline constexpr const char* progressFileName = "progress.txt";

// A progress file is a few lines per level; anything larger is not one. The game never
// writes a larger file either, so whatever it saved it reads back.
inline constexpr std::uintmax_t largestProgressFile = 1 << 20;

// $XDG_DATA_HOME/velmora, or $HOME/.local/share/velmora when XDG_DATA_HOME is unset,
// empty or not an absolute path; empty when neither gives a place.
std::filesystem::path progressFolder(const char* xdgDataHome, const char* home);
// The same from the process environment.
std::filesystem::path progressFolderFromEnvironment();

// What is on disk after a load or an update, the one line to tell the player when the
// file on disk could not be used as it was, and why the update could not be saved.
struct LoadedProgress {
    Progress progress;
    std::optional<std::string> message;
    std::optional<StorageFailure> failure;
};

// Reads the file. A missing file is the first run: empty progress and no message. A file
// that cannot be read whole or does not parse is moved aside ("NAME.damaged-DATE"), its
// intact records are salvaged into a new file, and `message` says how many were kept.
LoadedProgress loadProgress(const std::filesystem::path& file);

// Under the file's lock: reads what is on disk now (as loadProgress does), lets `change`
// fold this game's news into it and saves the result when it differs. Records another
// game saved meanwhile are kept; a file forgotten meanwhile starts again from nothing.
LoadedProgress updateProgress(const std::filesystem::path& file,
                              const std::function<void(Progress&)>& change);

// Replaces whatever progress is on disk with `progress` (under the lock, a damaged file
// kept aside first). Returns the reason when it could not be saved.
std::optional<std::string> saveProgress(const std::filesystem::path& file,
                                        const Progress& progress);

// Removes the file (under its lock; a symbolic link stays and points where it pointed);
// a missing file is already forgotten. Returns the reason on failure.
std::optional<std::string> forgetProgress(const std::filesystem::path& file);

// Why the folder could not take a new file, judged without writing anything (a folder
// that does not exist yet counts by its nearest existing parent); nothing when it can.
std::optional<std::string> unwritableReason(const std::filesystem::path& folder);

// The line the player is told when progress cannot be saved.
std::string cannotSaveMessage(const std::filesystem::path& folder, const std::string& reason);

}  // namespace velmora
