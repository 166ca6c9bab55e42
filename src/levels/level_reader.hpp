// levels/: level files read and written, the catalogue, own levels. Uses world.
//
// Reading level files: four sections of whitespace-separated numbers.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "levels/level_file.hpp"
#include "world/level.hpp"

namespace velmora {

// The level's name for a file path: the file name without its folder and without ".lvl".
std::string levelNameFor(std::string_view path);

// The reader's messages of fixed text, each on a line of its own as it always read: fewer
// than 2 planets, a planet index out of range, a moon too heavy.
inline constexpr std::string_view tooFewPlanetsMessage = "Error: Level needs at least 2 planets";
inline constexpr std::string_view planetIndexMessage = "Error: Planet index out of range";
inline constexpr std::string_view heavyMoonMessage = "Error: Moon's mass is too large";
// One of those: the line after it names the file and line it arose on, and what was there.
bool isFixedLevelMessage(std::string_view line);

// Parses the text of a level file. Every problem is reported on `out` as one line naming
// `path` and the line (after a message of fixed text, on the next line); a file that is not
// a well-formed level comes back not valid, with the bodies read before the problem. Never
// allocates in proportion to a declared count.
Level parseLevel(std::string_view text, std::string_view path, std::ostream& out);
// The same, and `records` receives every body the level keeps as the file gives it (a moon
// dropped for its planet index is not among them), for writing the level back.
Level parseLevel(std::string_view text, std::string_view path, std::ostream& out,
                 LevelFile& records);

// Reads and parses the file at path, reporting on standard output.
Level readLevelFile(const std::string& path);
Level readLevelFile(const std::string& path, std::ostream& out);
Level readLevelFile(const std::string& path, std::ostream& out, LevelFile& records);

// Reads "levels/<name>.lvl".
Level loadLevel(const std::string& name);

}  // namespace velmora
