// The level tool's commands, one file each. Each writes its results to out and its
// complaints to err, and returns the exit status (see command_support.hpp).
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "attempt.hpp"

namespace velmora {

// "FILE: valid" or "FILE: not valid (REASON)" for each file, after the reader's messages.
int checkLevels(std::span<const std::string> files, std::ostream& out);

// "result: won|lost|signal lost|flying ticks: N score: N".
int simulateLevel(const std::string& file, const Shot& shot, std::ostream& out, std::ostream& err);

// "angle: A speed: S ticks: N window: W", or "no winning shot" with status 1.
int solveLevel(const std::string& file, std::ostream& out, std::ostream& err);

// Parses the arguments after the program name and runs the command they name.
int runLevelTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace velmora
