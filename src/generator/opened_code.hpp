// Any code a player pastes, opened: a level's text, a replay with its level, or a generated
// sky's seed and difficulty. Nothing of a code ever names a file: what it opens is kept, if
// at all, under a name the game makes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generator/endless_run.hpp"
#include "replay/replay.hpp"

namespace velmora {

enum class CodeKind { Level, Replay, Sky };

struct OpenedCode {
    CodeKind kind = CodeKind::Level;
    // Level: the level's text (read by the level reader, playable).
    std::string levelText;
    // Replay: the replay, which carries its level.
    std::optional<Replay> replay;
    // Sky: the generated level it names, under this program's generator version.
    EndlessLevel sky;
};

struct ReadCode {
    std::optional<OpenedCode> opened;
    // One line, "the level code is cut short", when opened is empty.
    std::string fault;
};

ReadCode openCode(std::string_view code);

}  // namespace velmora
