// velmora-core-check: the core built for the page, run in node, printing what the desktop's
// level tool prints for the same work, so that the two can be compared line for line.
//
//   table LEVEL...            each level's fixed set of shots (those of scripts/web_core_check.sh)
//                             and its solve, one "NAME.WHAT: " line each
//   replay FILE [LEVEL]       a replay played on its level, as `velmora-level replay` says it
//   solve-replay LEVEL FILE   the solve's shot written as a replay, as `solve --replay` does
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/aim_search.hpp"
#include "command_support.hpp"
#include "commands.hpp"
#include "replay/replay_file.hpp"
#include "replay/replay_player.hpp"
#include "tenths.hpp"

namespace velmora {
namespace {

std::vector<Shot> tableShots() {
    std::vector<Shot> shots;
    for (const double angle : {0.0, 17.5, 41.2, 66.6, 90.0, 112.3, 135.0, 158.9, 180.0, 203.7,
                               225.0, 249.1, 270.0, 291.4, 315.0, 338.8}) {
        for (const double speed : {1.4, 3.3, 5.8}) {
            shots.push_back(Shot{angle, speed, 0, {}, defaultMaxTicks});
        }
    }
    for (const double angle : {10.1, 95.5, 188.8, 275.2}) {
        shots.push_back(Shot{angle, 4.4, 40, {}, defaultMaxTicks});
        shots.push_back(Shot{angle, 2.7, 150, {20, 90, 160}, defaultMaxTicks});
        shots.push_back(Shot{angle, 6.6, 0, {1, 5, 300}, defaultMaxTicks});
        shots.push_back(Shot{angle, 3.9, 0, {}, 333});
    }
    return shots;
}

std::optional<Solution> solved(const Level& level) {
    SolveOptions options;
    options.search.threads = 1;
    return solveWithin(level, options).best;
}

std::string solveLine(const Level& level) {
    const std::optional<Solution> solution = solved(level);
    if (!solution) {
        return "no winning shot";
    }
    return "angle: " + tenths(solution->angleTenths) + " speed: " +
           tenths(solution->speedTenths) + " ticks: " + std::to_string(solution->ticks) +
           " window: " + tenths(solution->windowTenths);
}

int table(const std::vector<std::string>& levels) {
    const std::vector<Shot> shots = tableShots();
    for (const std::string& file : levels) {
        const std::string name = std::filesystem::path(file).stem().string();
        for (std::size_t i = 0; i < shots.size(); ++i) {
            std::ostringstream out;
            simulateLevel(file, shots[i], out, out);
            std::cout << name << ".simulate." << i << ": " << out.str();
        }
        const auto inspection = playableLevel(file, std::cerr);
        if (inspection) {
            std::cout << name << ".solve: " << solveLine(inspection->level) << '\n';
        }
    }
    return 0;
}

int solveReplay(const std::string& file, const std::string& output) {
    const auto inspection = playableLevel(file, std::cerr);
    const std::optional<Solution> solution =
        inspection ? solved(inspection->level) : std::nullopt;
    if (!solution) {
        return 1;
    }
    const Level& level = inspection->level;
    Replay replay;
    replay.programVersion = "page";
    replay.levelName = level.name;
    replay.levelHash = level.contentHash;
    replay.aimTenths = static_cast<std::int32_t>(solution->angleTenths);
    replay.speedTenths = static_cast<std::int32_t>(solution->speedTenths);
    replay.outcome.ticks = solution->ticks;
    const ReplayPlayback playback = playReplay(level, replay);
    replay.outcome = {playback.end.value_or(AttemptEnd::Lost), playback.ticks, playback.score};
    return writeReplayFile(output, replay) ? 1 : 0;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() >= 2 && arguments[0] == "table") {
        return velmora::table({arguments.begin() + 1, arguments.end()});
    }
    if ((arguments.size() == 2 || arguments.size() == 3) && arguments[0] == "replay") {
        return velmora::replayLevel(arguments[1], arguments.size() == 3 ? arguments[2] : "",
                                    std::cout, std::cout);
    }
    if (arguments.size() == 3 && arguments[0] == "solve-replay") {
        return velmora::solveReplay(arguments[1], arguments[2]);
    }
    std::cout << "usage: velmora-core-check table LEVEL... | replay FILE [LEVEL] | "
                 "solve-replay LEVEL FILE\n";
    return 2;
}
