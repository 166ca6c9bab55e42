/*
 * Draws a level, with a flight over it when a shot or a replay is given, and writes the picture.
 * The inputs are read and the output path is checked before a flight is played. Both kinds of
 * flight become a FlightTrace, so the drawing need not know which one it got.
 */
#include <cstdio>
#include <ostream>

#include "command_support.hpp"
#include "commands.hpp"
#include "level_picture.hpp"
#include "png_file.hpp"
#include "replay/replay_text.hpp"
#include "replay_trace.hpp"

namespace velmora {
namespace {

std::string shotCaption(const std::string& levelName, const Shot& shot) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "angle %.1f, speed %.1f", shot.angleDegrees,
                  shot.hudSpeed);
    return levelName + ": " + numbers;
}

}  // namespace

int renderLevel(const std::string& file, const RenderedFlight& rendered, const std::string& output,
                std::ostream& err) {
    std::optional<Replay> replay;
    // The replay is read even when a shot is given as well, so an unreadable one ends the command;
    // the shot then decides what is drawn.
    if (!rendered.replayFile.empty()) {
        replay = readReplayFor(rendered.replayFile, err);
        if (!replay)
            return exitUsage;
    }
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    const Level& level = inspection->level;
    if (const auto failure = checkWritable(output, file)) {
        err << "Error: " << *failure << '\n';
        return exitUsage;
    }
    std::optional<FlightTrace> flight;
    std::string caption = level.name;
    if (rendered.shot) {
        flight = traceFlight(level, *rendered.shot);
        caption = shotCaption(level.name, *rendered.shot);
    } else if (replay) {
        flight = traceReplay(level, *replay);
        caption = level.name + ": replay, angle " + tenthsText(replay->aimTenths) + ", speed " +
                  tenthsText(replay->speedTenths);
        // A differing level is no error here: the replay is flown on the level as read, and the
        // caption tells of the mismatch.
        if (level.contentHash != replay->levelHash)
            caption += " (recorded on another version of the level)";
    }
    const CairoSurface picture = drawLevelPicture(level, flight ? &*flight : nullptr, caption);
    if (const auto failure = writePng(picture.get(), output)) {
        err << "Error: " << *failure << '\n';
        return exitUsage;
    }
    return exitOk;
}

}  // namespace velmora
