// Reading a level file for the tool: the level, the reader's messages and, when the
// level cannot be played, why not.
#pragma once

#include <string>

#include "world/level.hpp"

namespace velmora {

enum class LevelProblem { None, CouldNotOpen, TooFewPlanets, Malformed };

struct LevelInspection {
    // Registered when playable, so attempts can be played on copies of it.
    Level level;
    // The reader's messages, one per line, as it printed them.
    std::string messages;
    LevelProblem problem = LevelProblem::None;

    bool playable() const { return problem == LevelProblem::None; }
    // Short reason for a level that cannot be played, e.g. "fewer than 2 planets".
    std::string reason() const;
    // The same on one line without reference to the messages, for the error line of
    // a command that needs a playable level.
    std::string detail() const;
};

// Reads the file at path with the level reader (the level's name is the file name
// without its folder and ".lvl") and classifies the result.
LevelInspection inspectLevel(const std::string& path);

}  // namespace velmora
