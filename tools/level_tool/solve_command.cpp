#include <ostream>

#include "aim_search.hpp"
#include "command_support.hpp"
#include "commands.hpp"

namespace velmora {

int solveLevel(const std::string& file, std::ostream& out, std::ostream& err) {
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    const std::optional<Solution> solution = solve(inspection->level);
    if (!solution) {
        out << "no winning shot\n";
        return exitNegative;
    }
    out << "angle: " << tenths(solution->angleTenths) << " speed: " << tenths(solution->speedTenths)
        << " ticks: " << solution->ticks << " window: " << tenths(solution->windowTenths) << '\n';
    return exitOk;
}

}  // namespace velmora
