// A replay file given by name (on the command line, or to share): read whole within a
// bound, or replaced whole, through the per-user file module's reading and atomic replace.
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

// Only a regular file of at most `limit` bytes is read; nothing is locked or created.
StoredText readStoredText(const std::filesystem::path& file, std::uintmax_t limit);

// Written beside the file, flushed and renamed over it; a missing folder is made first.
std::optional<std::string> replaceStoredText(const std::filesystem::path& file,
                                             const std::string& text);

}  // namespace velmora
