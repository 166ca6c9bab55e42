// The replay module's reach into the player's files: a bounded read and a whole-file
// replacement. One place to point at the shared per-user file module.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velmora {

struct StoredText {
    std::optional<std::string> text;
    bool missing = false;
    // Why there is no text, e.g. "cannot be read (Permission denied)".
    std::string problem;
};

// Only a regular file of at most `limit` bytes is read.
StoredText readStoredText(const std::filesystem::path& file, std::uintmax_t limit);

// Written beside the file, flushed and renamed over it; the folder is made first.
std::optional<std::string> replaceStoredText(const std::filesystem::path& file,
                                             const std::string& text);

}  // namespace velmora
