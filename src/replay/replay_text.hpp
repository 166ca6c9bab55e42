// The replay file's text: line by line, in a fixed order (see docs/replays.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "replay/replay.hpp"

namespace velmora {

// The whole file, every line ended by a line feed.
std::string formatReplay(const Replay& replay);

struct ParsedReplay {
    std::optional<Replay> replay;
    // Why the text is not a replay, in one line ("line 4: ..."), when replay is empty.
    std::string fault;
};

// Reads the text of a replay file; refuses anything that is not exactly one.
ParsedReplay parseReplay(std::string_view text);

// Tenths as the HUD shows them: 900 -> "90.0".
std::string tenthsText(std::int32_t tenths);

}  // namespace velmora
