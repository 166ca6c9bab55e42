/*
 * Inspects each level file in turn, prints its messages and verdict, and goes on after an
 * unplayable one so that all are reported; a single failure is enough for exitNegative.
 */
#include <ostream>

#include "command_support.hpp"
#include "commands.hpp"
#include "levels/terminal_text.hpp"

namespace velmora {

int checkLevels(std::span<const std::string> files, std::ostream& out) {
    bool allValid = true;
    for (const std::string& file : files) {
        const LevelInspection inspection = inspectLevel(file);
        out << inspection.messages << shownName(file) << ": ";
        if (inspection.playable()) {
            out << "valid\n";
        } else {
            out << "not valid (" << inspection.reason() << ")\n";
            allValid = false;
        }
    }
    return allValid ? exitOk : exitNegative;
}

}  // namespace velmora
