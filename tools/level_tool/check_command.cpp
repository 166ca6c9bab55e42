/*
 * Judges each named level file and prints the messages from reading it ahead of its verdict. A
 * file that is not valid does not stop the loop, but it makes the final exit code negative.
 */
#include <ostream>

#include "command_support.hpp"
#include "commands.hpp"
#include "levels/level_overlaps.hpp"
#include "levels/terminal_text.hpp"

namespace velmora {

int checkLevels(std::span<const std::string> files, std::ostream& out) {
    bool allValid = true;
    for (const std::string& file : files) {
        const LevelInspection inspection = inspectLevel(file);
        out << inspection.messages << shownName(file) << ": ";
        if (inspection.playable()) {
            out << "valid\n";
            // Such a level loads and plays; the editor would not save it as it is.
            const std::vector<Overlap> overlaps = overlapsIn(inspection.level);
            // A remark leaves allValid alone, so overlaps do not change the exit code.
            if (!overlaps.empty())
                out << shownName(file) << ": remark: " << overlapsLine(overlaps) << '\n';
        } else {
            out << "not valid (" << inspection.reason() << ")\n";
            allValid = false;
        }
    }
    return allValid ? exitOk : exitNegative;
}

}  // namespace velmora
