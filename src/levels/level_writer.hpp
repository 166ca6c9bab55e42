// Writing levels: the four sections, one record per line, every number in the shortest
// text that reads back to the very same 32-bit float.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "levels/level_file.hpp"

namespace velmora {

// A proven shot as the solver reports it, in tenths: the aim in degrees, the HUD's launch
// speed, the ticks to the landing and the width of the window of winning aims.
struct PublishedShot {
    std::uint32_t angleTenths = 0;
    std::uint32_t speedTenths = 0;
    std::uint32_t ticks = 0;
    std::uint32_t windowTenths = 0;
};

// "angle: A speed: S ticks: N window: W", the solver's own words.
std::string shotLine(const PublishedShot& shot);

// The level's text. With a shot, one more line after the four sections: the reader stops
// after the fourth section, so the line changes nothing in play.
std::string writeLevelText(const LevelFile& file, const std::optional<PublishedShot>& shot = {});

// One record's line as the file holds it, without its line end.
std::string recordText(const PointMassRecord& record);
std::string recordText(const PlanetRecord& record);
std::string recordText(const MoonRecord& record);
std::string recordText(const BlackHoleRecord& record);

// A real number the way the writer puts it: the shortest text that reads back to `value`.
std::string levelNumber(float value);

}  // namespace velmora
