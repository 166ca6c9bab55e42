// Reading a kept file whole, and telling apart "not there" from "there but unreadable".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace velmora {

struct WholeFile {
    enum class State {
        missing,     // nothing at the path (or a symbolic link to nothing): a first run
        whole,       // every byte was read
        unreadable,  // something is there but could not be read whole
    };
    State state = State::missing;
    // Every byte read; for an unreadable file whatever could be read before the fault
    // (at most `largest` bytes), so intact parts can still be salvaged.
    std::string text;
    // Why it is unreadable, e.g. "Permission denied", "not a regular file", "larger than
    // 1048576 bytes".
    std::string reason;
};

// Reads the file at `path` (following symbolic links), refusing more than `largest` bytes.
WholeFile readWholeFile(const std::filesystem::path& path, std::uintmax_t largest);

}  // namespace velmora
