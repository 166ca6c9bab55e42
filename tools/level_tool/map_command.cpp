#include <ostream>

#include "command_support.hpp"
#include "commands.hpp"
#include "png_file.hpp"
#include "win_map.hpp"
#include "win_map_picture.hpp"

namespace velmora {

int mapLevel(const std::string& file, const std::string& output, const LongRun& run,
             std::ostream& out, std::ostream& err) {
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    const Level& level = inspection->level;
    if (const auto failure = checkWritable(output)) {
        err << "Error: " << *failure << '\n';
        return exitUsage;
    }
    std::optional<StopRequest> deadline;
    if (run.timeLimitSeconds)
        deadline.emplace(deadlineAfter(*run.timeLimitSeconds));
    Progress progress;
    WinMap map;
    {
        const ProgressBar bar(progress, run.progressTerminal);
        SolveOptions options;
        options.search.stop = deadline ? &*deadline : nullptr;
        options.search.progress = &progress;
        map = playWinMap(level, options);
    }
    const WinMapSummary summary = summarize(map);
    const CairoSurface picture = drawWinMapPicture(map, summary, level, level.name + ": win map");
    if (const auto failure = writePng(picture.get(), output)) {
        err << "Error: " << *failure << '\n';
        return exitUsage;
    }
    out << summaryLine(map, summary) << '\n';
    return map.complete ? exitOk : exitStopped;
}

}  // namespace velmora
