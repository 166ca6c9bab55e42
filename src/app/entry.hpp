// app/: main() and the command line. Uses app/shell.
//
// The program entry: the level catalogue from the command line, then the game.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "world/level.hpp"

namespace velmora {

inline constexpr std::string_view emptyCatalogueMessage =
    "Directory 'level' must contain at least 1 valid level with file extension '.lvl'";
inline constexpr std::string_view pressEnterPrompt = "Press Enter to exit";

// Plays a loaded and registered level; returns the exit status.
using GameRunner = std::function<int(Level&)>;

// Builds the catalogue from the first argument ("_loadAll" without one), lists it and
// plays it. `in` gives the line the empty-catalogue prompt waits for. A level named on the
// command line that cannot be played ends with status 1 after the prompt.
int runEntry(const std::vector<std::string>& arguments, std::istream& in,
             const GameRunner& runGame);

// Plays the first entry of the already built catalogue that can still be played; with
// none, the empty-catalogue message and prompt, then `nothingToPlayStatus`.
int playCatalogue(std::istream& in, const GameRunner& runGame, int nothingToPlayStatus = 0);

}  // namespace velmora
