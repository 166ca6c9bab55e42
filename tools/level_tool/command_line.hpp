// The level tool's command line: the command, its files, the shot to play and the
// options of the commands that draw or search.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/attempt.hpp"
#include "generate_request.hpp"

namespace velmora {

enum class ToolCommand {
    Help,
    Check,
    Simulate,
    Solve,
    Render,
    Map,
    Replay,
    Generate,
    Goals,
    Code,
    Decode,
    Daily
};

// The longest --time-limit, in seconds (about 116 days): far below any clock overflow.
inline constexpr double maxTimeLimitSeconds = 10'000'000.0;

struct ToolArguments {
    ToolCommand command = ToolCommand::Help;
    std::vector<std::string> files;
    Shot shot;
    // render: a shot was given (--angle and --speed), so its flight is drawn.
    bool shotGiven = false;
    // render and map: the picture to write.
    std::string output;
    // solve and map: stop after this many seconds.
    std::optional<double> timeLimit;
    // render: the replay to draw; solve: where to write the shot as a replay.
    std::string replayFile;
    // replay: the level file to play it on instead of levels/NAME.lvl.
    std::string levelFile;
    // replay: also say which of the level's goals it reaches.
    bool goals = false;
    // goals: write the goal lines into the level files.
    bool write = false;
    // generate: its seed, difficulty, count and output (`output` above is not used).
    GenerateRequest generate;
};

struct ParsedArguments {
    std::optional<ToolArguments> arguments;
    // Why the command line was refused, in one line, when arguments is empty.
    std::string error;
};

// The arguments after the program name. "--" ends the options: every argument after it
// is a file, even one that starts with "-".
ParsedArguments parseToolArguments(std::span<const std::string_view> args);

extern const std::string_view toolUsage;

}  // namespace velmora
