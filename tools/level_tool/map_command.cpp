/*
 * Plays a level's win map within the limits of a long run, then writes it as a picture and prints
 * a one-line summary. The level is read and the output path probed before the search, so a fault
 * in either ends the command before the long work. The summary is printed only once the picture
 * has been written.
 */
#include <ostream>

#include "command_support.hpp"
#include "commands.hpp"
#include "long_run.hpp"
#include "png_file.hpp"
#include "win_map_picture.hpp"
#include "win_map_text.hpp"

namespace velmora {

int mapLevel(const std::string& file, const std::string& output, const LongRun& run,
             std::ostream& out, std::ostream& err) {
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    const Level& level = inspection->level;
    if (const auto failure = checkWritable(output, file)) {
        err << "Error: " << *failure << '\n';
        return exitUsage;
    }
    const WinMap map =
        searchWithin(run, [&](const SolveOptions& options) { return playWinMap(level, options); });
    const WinMapSummary summary = summarize(map);
    const CairoSurface picture = drawWinMapPicture(map, summary, level, level.name + ": win map");
    if (const auto failure = writePng(picture.get(), output)) {
        err << "Error: " << *failure << '\n';
        return exitUsage;
    }
    // With the picture on standard output the summary would end up inside it.
    if (output != "-")
        out << summaryLine(map, summary) << '\n';
    // A map cut short by the limit still gets its picture and summary; the exit code differs.
    return map.complete ? exitOk : exitStopped;
}

}  // namespace velmora
