/*
 * Turns one command line into one command: the arguments are parsed, the matching function is
 * called, and its exit code becomes the tool's. The time limit and the progress terminal travel
 * together in a LongRun, which only the solve and map commands receive.
 */
#include <ostream>

#include "command_line.hpp"
#include "command_support.hpp"
#include "commands.hpp"

namespace velmora {

int runLevelTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                 std::FILE* progressTerminal) {
    const ParsedArguments parsed = parseToolArguments(args);
    // No arguments means parsing failed: the reason goes to err and no command runs.
    if (!parsed.arguments) {
        err << toolName << ": " << parsed.error << '\n';
        return exitUsage;
    }
    const ToolArguments& arguments = *parsed.arguments;
    const LongRun run{arguments.timeLimit, progressTerminal};
    switch (arguments.command) {
        case ToolCommand::Help:
            out << toolUsage;
            return exitOk;
        case ToolCommand::Check:
            return checkLevels(arguments.files, out);
        case ToolCommand::Simulate:
            // Calling front() needs at least one file, so the commands that use it without a test
            // rely on the parser to have supplied one.
            return simulateLevel(arguments.files.front(), arguments.shot, out, err);
        case ToolCommand::Solve:
            return solveLevel(arguments.files.front(), run, out, err, arguments.replayFile);
        case ToolCommand::Render:
            // arguments.shot holds a value even when the user gave none, so shotGiven decides
            // whether a shot is passed on or nullopt.
            return renderLevel(
                arguments.files.front(),
                {arguments.shotGiven ? std::optional<Shot>(arguments.shot) : std::nullopt,
                 arguments.replayFile},
                arguments.output, err);
        case ToolCommand::Replay:
            return replayLevel(arguments.files.front(), arguments.levelFile, out, err,
                               arguments.goals);
        case ToolCommand::Map:
            return mapLevel(arguments.files.front(), arguments.output, run, out, err);
        case ToolCommand::Generate:
            return generateLevels(arguments.generate, out, err);
        case ToolCommand::Goals:
            return levelGoals(arguments.files, arguments.write, out, err);
        case ToolCommand::Code:
            return codeOf(arguments.files.front(), out, err);
        case ToolCommand::Decode:
            return decodeCode(arguments.files.front(), arguments.output, out, err);
        case ToolCommand::Daily:
            // The file is optional for this command, so emptiness is tested before front() is
            // called.
            return dailyLevel(arguments.files.empty()
                                  ? std::nullopt
                                  : std::optional<std::string>(arguments.files.front()),
                              arguments.output, out, err);
    }
    return exitUsage;
}

}  // namespace velmora
