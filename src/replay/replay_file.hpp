// Reading and writing one replay file, with the one line to tell when it cannot be used.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "replay/replay.hpp"

namespace velmora {

// Far above any replay the game writes (a few hundred bytes; a long attempt paused
// thousands of times stays well below); anything larger is not read at all.
inline constexpr std::uintmax_t largestReplayFile = 1 << 20;

struct ReadReplay {
    std::optional<Replay> replay;
    // "Replay FILE: line 3: ..." when replay is empty; empty for a missing file only when
    // asked to treat it as absent.
    std::string message;
    bool missing = false;
};

ReadReplay readReplayFile(const std::filesystem::path& file);

// Replaces the file as a whole: the old file or the new one, never half of either.
// Returns why it could not be written.
std::optional<std::string> writeReplayFile(const std::filesystem::path& file, const Replay& replay);

}  // namespace velmora
