// StorageFailure: why a file kept for the player could not be read, locked or written,
// with the place it happened, so the player can be told which folder to look at.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

struct StorageFailure {
    // The folder (or, for a file that exists but cannot be replaced, the file) at fault.
    std::filesystem::path place;
    // A short reason, e.g. the system's "No space left on device".
    std::string reason;

    bool operator==(const StorageFailure&) const = default;
};

}  // namespace velmora
