/*
 * Plays a single shot on a level and prints its outcome, ticks and score. A lost shot still exits
 * with exitOk, since the code tells only whether the level could be played.
 */
#include <ostream>

#include "command_support.hpp"
#include "commands.hpp"

namespace velmora {

int simulateLevel(const std::string& file, const Shot& shot, std::ostream& out, std::ostream& err) {
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    const AttemptResult result = playAttempt(inspection->level, shot);
    out << "result: " << outcomeName(result.outcome) << " ticks: " << result.ticks
        << " score: " << result.score << '\n';
    return exitOk;
}

}  // namespace velmora
