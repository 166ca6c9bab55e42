// Reading level files: four sections of whitespace-separated numbers.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "world/level.hpp"

namespace velmora {

// The level's name for a file path: the file name without its folder and without ".lvl".
std::string levelNameFor(std::string_view path);

// Parses the text of a level file. Every problem is reported on `out` as one line naming
// `path` and the line; a file that is not a well-formed level comes back not valid, with
// the bodies read before the problem. Never allocates in proportion to a declared count.
Level parseLevel(std::string_view text, std::string_view path, std::ostream& out);

// Reads and parses the file at path, reporting on standard output.
Level readLevelFile(const std::string& path);
Level readLevelFile(const std::string& path, std::ostream& out);

// Reads "levels/<name>.lvl".
Level loadLevel(const std::string& name);

}  // namespace velmora
