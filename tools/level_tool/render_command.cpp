#include <cstdio>
#include <ostream>

#include "command_support.hpp"
#include "commands.hpp"
#include "level_picture.hpp"
#include "png_file.hpp"

namespace velmora {
namespace {

std::string shotCaption(const std::string& levelName, const Shot& shot) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "angle %.1f, speed %.1f", shot.angleDegrees,
                  shot.hudSpeed);
    return levelName + ": " + numbers;
}

}  // namespace

int renderLevel(const std::string& file, const std::optional<Shot>& shot, const std::string& output,
                std::ostream& err) {
    const auto inspection = playableLevel(file, err);
    if (!inspection)
        return exitUsage;
    const Level& level = inspection->level;
    if (const auto failure = checkWritable(output)) {
        err << "Error: " << *failure << '\n';
        return exitUsage;
    }
    std::optional<FlightTrace> flight;
    if (shot)
        flight = traceFlight(level, *shot);
    const CairoSurface picture = drawLevelPicture(
        level, flight ? &*flight : nullptr, shot ? shotCaption(level.name, *shot) : level.name);
    if (const auto failure = writePng(picture.get(), output)) {
        err << "Error: " << *failure << '\n';
        return exitUsage;
    }
    return exitOk;
}

}  // namespace velmora
