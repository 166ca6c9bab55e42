#include "command_support.hpp"

#include <ostream>

#include "levels/terminal_text.hpp"

namespace velmora {

std::optional<LevelInspection> playableLevel(const std::string& file, std::ostream& err) {
    LevelInspection inspection = inspectLevel(file);
    if (inspection.problem == LevelProblem::CouldNotOpen) {
        err << "Error: cannot read " << shownName(file) << '\n';
        return std::nullopt;
    }
    if (!inspection.playable()) {
        err << "Error: " << shownName(file) << " is not a playable level: " << inspection.detail()
            << '\n';
        return std::nullopt;
    }
    // Warnings about a level that still plays (a dropped or heavy moon) stay visible
    // without mixing into the result line.
    err << inspection.messages;
    return inspection;
}

}  // namespace velmora
