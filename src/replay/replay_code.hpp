// A replay's code: the replay file's text (which carries its level) packed into one line,
// to race or check on any machine. Only a replay that carries its level has one.
#pragma once

#include <optional>
#include <string>

#include "levels/share_code.hpp"
#include "replay/replay.hpp"

namespace velmora {

inline constexpr std::uint32_t replayCodeVersion = 1;

// Empty for a replay of the first file version, which carries no level.
std::optional<std::string> replayCode(const Replay& replay);

struct ReadReplayCode {
    std::optional<Replay> replay;
    std::string fault;
};

ReadReplayCode readReplayCode(const CodeHead& head);

}  // namespace velmora
