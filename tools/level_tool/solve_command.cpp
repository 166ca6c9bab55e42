#include <ostream>

#include "analysis/aim_search.hpp"
#include "command_support.hpp"
#include "commands.hpp"
#include "long_run.hpp"

namespace velmora {

int solveLevel(const std::string& file, const LongRun& run, std::ostream& out, std::ostream& err) {
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    const SearchResult result = searchWithin(
        run, [&](const SolveOptions& options) { return solveWithin(inspection->level, options); });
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
