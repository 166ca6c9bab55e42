// The level tool's commands, one file each. Each writes its results to out and its
// complaints to err, and returns the exit status (see command_support.hpp).
#pragma once

#include <cstdio>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/attempt.hpp"

namespace velmora {

// "FILE: valid" or "FILE: not valid (REASON)" for each file, after the reader's messages.
int checkLevels(std::span<const std::string> files, std::ostream& out);

// "result: won|lost|signal lost|flying ticks: N score: N".
int simulateLevel(const std::string& file, const Shot& shot, std::ostream& out, std::ostream& err);

// Where the long commands show their progress bar: a terminal, or nothing.
struct LongRun {
    std::optional<double> timeLimitSeconds;
    std::FILE* progressTerminal = nullptr;
};

// "angle: A speed: S ticks: N window: W", or "no winning shot" with status 1.
int solveLevel(const std::string& file, const LongRun& run, std::ostream& out, std::ostream& err);

// The level's picture, with the shot's flight when one is given.
int renderLevel(const std::string& file, const std::optional<Shot>& shot, const std::string& output,
                std::ostream& err);

// The win map's picture and its one-line summary.
int mapLevel(const std::string& file, const std::string& output, const LongRun& run,
             std::ostream& out, std::ostream& err);

// Parses the arguments after the program name and runs the command they name. The long
// commands draw their progress on progressTerminal when it is a terminal.
int runLevelTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                 std::FILE* progressTerminal = nullptr);

}  // namespace velmora
