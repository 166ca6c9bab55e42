// Moving a kept file that could not be used out of the way, so that the next save never
// overwrites it: the player (or a newer game) may still want what is in it.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <variant>

#include "storage/storage_failure.hpp"

namespace velmora {

// "NAME.damaged-YYYYMMDD-HHMMSS" (universal time) for `file`, the name cut to leave room
// for a counter within the file-name limit.
std::filesystem::path asideName(const std::filesystem::path& file,
                                std::chrono::system_clock::time_point when);

// Renames `file` (the file a symbolic link names, when it is one) to its aside name,
// never over an existing file: a second one in the same second gets "-2", "-3", ...
// Returns the new path.
std::variant<std::filesystem::path, StorageFailure> moveAside(
    const std::filesystem::path& file,
    std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

}  // namespace velmora
