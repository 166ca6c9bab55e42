/*
 * Searches a level for a winning shot, prints the best one and, on request, saves it as a replay.
 * solveLevel loads the level, tests the replay's path, runs the search under the time limit and
 * prints the shot; only then does solutionReplay play that shot to fill in the outcome that is
 * written. The exit code tells a search that finished from one that was stopped.
 */
#include <ostream>

#include "analysis/aim_search.hpp"
#include "command_support.hpp"
#include "commands.hpp"
#include "levels/terminal_text.hpp"
#include "long_run.hpp"
#include "png_file.hpp"
#include "replay/replay_file.hpp"
#include "replay/replay_player.hpp"

namespace velmora {

namespace {

// The solver's shot as the game would record it: launched at once, nothing else pressed;
// its outcome is the one playing it gives.
Replay solutionReplay(const Level& level, const Solution& solution) {
    Replay replay;
    replay.programVersion = VELMORA_VERSION;
    replay.levelName = level.name;
    replay.levelHash = level.contentHash;
    replay.levelText = level.text;
    replay.aimTenths = static_cast<std::int32_t>(solution.angleTenths);
    replay.speedTenths = static_cast<std::int32_t>(solution.speedTenths);
    // The solver's tick count is in place while playReplay reads the replay; the playback's own
    // outcome then replaces it.
    replay.outcome.ticks = solution.ticks;
    const ReplayPlayback playback = playReplay(level, replay);
    // A playback that reports no end is recorded as lost.
    replay.outcome = {playback.end.value_or(AttemptEnd::Lost), playback.ticks, playback.score};
    return replay;
}

}  // namespace

int solveLevel(const std::string& file, const LongRun& run, std::ostream& out, std::ostream& err,
               const std::string& replayOutput) {
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    // Told before the search, not after it.
    if (!replayOutput.empty()) {
        // The level's own path goes along so that a replay path naming the level file is refused.
        if (const auto failure = checkWritable(replayOutput, file)) {
            err << "Error: " << *failure << '\n';
            return exitUsage;
        }
    }
    const SearchResult result = searchWithin(
        run, [&](const SolveOptions& options) { return solveWithin(inspection->level, options); });
    const std::optional<Solution>& solution = result.best;
    if (!solution) {
        // A search stopped early proves nothing about the shots it did not try, so only a finished
        // one may say that there is no winning shot.
        out << (result.stopped ? "no winning shot found within the limit\n" : "no winning shot\n");
        return result.stopped ? exitStopped : exitNegative;
    }
    out << "angle: " << tenths(solution->angleTenths) << " speed: " << tenths(solution->speedTenths)
        << " ticks: " << solution->ticks << " window: " << tenths(solution->windowTenths);
    if (result.stopped)
        out << " (stopped at the limit: the widest window seen so far)";
    out << '\n';
    if (!replayOutput.empty()) {
        // The result line is already out by now, so a failed write changes the exit code but the
        // user still has the shot.
        if (const auto failure =
                writeReplayFile(replayOutput, solutionReplay(inspection->level, *solution))) {
            err << "Error: " << shownName(replayOutput) << " cannot be written (" << *failure
                << ")\n";
            return exitUsage;
        }
    }
    // Even with a shot found, a stopped search returns exitStopped, since a wider window may
    // remain unseen.
    return result.stopped ? exitStopped : exitOk;
}

}  // namespace velmora
