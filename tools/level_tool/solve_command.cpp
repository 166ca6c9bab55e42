#include <ostream>

#include "aim_search.hpp"
#include "command_support.hpp"
#include "commands.hpp"

namespace velmora {

int solveLevel(const std::string& file, const LongRun& run, std::ostream& out, std::ostream& err) {
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    std::optional<StopRequest> deadline;
    if (run.timeLimitSeconds)
        deadline.emplace(deadlineAfter(*run.timeLimitSeconds));
    Progress progress;
    SearchResult result;
    {
        const ProgressBar bar(progress, run.progressTerminal);
        SolveOptions options;
        options.search.stop = deadline ? &*deadline : nullptr;
        options.search.progress = &progress;
        result = solveWithin(inspection->level, options);
    }
    const std::optional<Solution>& solution = result.best;
    if (!solution) {
        out << (result.stopped ? "no winning shot found within the limit\n" : "no winning shot\n");
        return result.stopped ? exitStopped : exitNegative;
    }
    out << "angle: " << tenths(solution->angleTenths) << " speed: " << tenths(solution->speedTenths)
        << " ticks: " << solution->ticks << " window: " << tenths(solution->windowTenths);
    if (result.stopped)
        out << " (stopped at the limit: the widest window seen so far)";
    out << '\n';
    return result.stopped ? exitStopped : exitOk;
}

}  // namespace velmora
