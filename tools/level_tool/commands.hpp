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
#include "generate_request.hpp"
#include "replay/replay.hpp"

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

// "angle: A speed: S ticks: N window: W", or "no winning shot" with status 1. With a
// replay file named, the winning shot is also written there as a replay.
int solveLevel(const std::string& file, const LongRun& run, std::ostream& out, std::ostream& err,
               const std::string& replayOutput = {});

// What the level's picture shows beside the level: nothing, a shot or a replay.
struct RenderedFlight {
    std::optional<Shot> shot;
    std::string replayFile;
};

// The level's picture, with the shot's or the replay's flight when one is given.
int renderLevel(const std::string& file, const RenderedFlight& flight, const std::string& output,
                std::ostream& err);

// Plays a replay file on its level (levels/NAME.lvl, or levelFile): the result as simulate
// prints it, then "matches" (status 0), "level changed" or "outcome differs (recorded
// with VERSION)" (status 1).
int replayLevel(const std::string& file, const std::string& levelFile, std::ostream& out,
                std::ostream& err, bool goals = false);
// The replay in a file, or the one "Error: " line on err that says why there is none.
std::optional<Replay> readReplayFor(const std::string& file, std::ostream& err);
// The level file a replay is played on: levelFile; or, when it is empty, the level the
// replay names, found as the game finds it: levels/NAME.lvl for a name that is a plain file
// name there, NAME.lvl in the player's own levels for "NAME (yours)". Nothing, after one
// "Error: " line on err, for a name that is neither.
std::optional<std::string> replayLevelFile(const Replay& replay, const std::string& levelFile,
                                           std::ostream& err);

// A file's code on one line: a level's (a generated level's is its seed, difficulty and
// generator version) or a replay's, which carries its level.
int codeOf(const std::string& file, std::ostream& out, std::ostream& err);
// The level or replay a code holds, written to output (standard output when empty).
int decodeCode(const std::string& code, const std::string& output, std::ostream& out,
               std::ostream& err);
// The daily sky of a date (today in universal time when none), as generate writes a level.
int dailyLevel(const std::optional<std::string>& date, const std::string& output, std::ostream& out,
               std::ostream& err);

// The win map's picture and its one-line summary.
int mapLevel(const std::string& file, const std::string& output, const LongRun& run,
             std::ostream& out, std::ostream& err);

// Generated levels: to standard output, a file, or with a count a folder of
// endless-SEED-D.lvl files, one "PATH: shot: ..." line for each file written.
int generateLevels(const GenerateRequest& request, std::ostream& out, std::ostream& err);

// Each level's goals with their shots; with `write`, the goal lines put into the files.
// Status 1 when a level has no winning shot, so no goals.
int levelGoals(std::span<const std::string> files, bool write, std::ostream& out,
               std::ostream& err);

// Parses the arguments after the program name and runs the command they name. The long
// commands draw their progress on progressTerminal when it is a terminal.
int runLevelTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                 std::FILE* progressTerminal = nullptr);

}  // namespace velmora
