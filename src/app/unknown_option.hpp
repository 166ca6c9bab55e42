// A mistyped option is told as one, not searched for as a level.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// When the first argument looks like an option ("-" first), is none the game answered
// before, and names no level file in the folder, says so in one line and returns exit
// status 2; otherwise nothing happens and the first argument stays the level's name.
std::optional<int> refuseUnknownOption(const std::vector<std::string>& arguments, std::ostream& out,
                                       const std::string& levelsFolder = "levels");

}  // namespace velmora
