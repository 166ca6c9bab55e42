#include "command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace velmora {

const std::string_view toolUsage =
    "Usage: velmora-level COMMAND ...\n"
    "\n"
    "  check FILE...\n"
    "      Read each level file and say whether it can be played.\n"
    "      Exit status 0 when every file is valid, 1 otherwise.\n"
    "  simulate FILE --angle DEG --speed S [--boost-tick N] [--fire-ticks N,N,N]\n"
    "           [--max-ticks N]\n"
    "      Play one attempt: aim DEG degrees (0 to below 360, counter-clockwise from the\n"
    "      right), launch speed S on the HUD's 1 to 7 scale, launched in frame 1. Up is\n"
    "      pressed in frame N of --boost-tick, Space in each frame of --fire-ticks. One\n"
    "      tick per frame, 120 frames a second, at most --max-ticks (default 7200,\n"
    "      at most 1000000).\n"
    "      Prints: result: won|lost|signal lost|flying ticks: N score: N\n"
    "  solve FILE [--time-limit SECONDS]\n"
    "      Find the most forgiving winning launch without boost or boxes. Prints\n"
    "      angle: A speed: S ticks: N window: W, or \"no winning shot\" (exit status 1).\n"
    "      Stopped by --time-limit: \"no winning shot found within the limit\", or the\n"
    "      widest window seen so far, and exit status 3.\n"
    "  render FILE -o OUT.png [--angle DEG --speed S [--boost-tick N]\n"
    "         [--fire-ticks N,N,N] [--max-ticks N]]\n"
    "      Draw the level as the game frames it, 1280x720, and with a shot its whole\n"
    "      flight, where it ended, and where boxes and the boost were used.\n"
    "  map FILE -o OUT.png [--time-limit SECONDS]\n"
    "      Draw the outcome of every aim a player can set (angle across, speed down)\n"
    "      and print a summary: share of winning aims, separate winning windows, the\n"
    "      widest window. Stopped by --time-limit: the aims played so far, exit status 3.\n"
    "  replay FILE [--level LEVELFILE]\n"
    "      Play a replay file on its level (levels/NAME.lvl, or LEVELFILE) and print the\n"
    "      result as simulate does, then: matches, level changed (not the level it was\n"
    "      recorded on), or outcome differs (recorded with VERSION). Exit status 0 only\n"
    "      for a match, 1 otherwise.\n"
    "  render FILE -o OUT.png --replay REPLAY\n"
    "      Draw the level with the flight of a replay file.\n"
    "  solve FILE --replay OUT.replay\n"
    "      Also write the winning shot as a replay file, a proof to hand along.\n"
    "  --help\n"
    "      Print this help.\n"
    "\n"
    "solve and map show a progress bar on standard error when it is a terminal.\n"
    "\"--\" ends the options: every argument after it is a file.\n"
    "A wrong option, a file that cannot be read or played, or a picture that cannot be\n"
    "written gives exit status 2.\n";

namespace {

std::optional<double> asReal(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A frame or tick number: 1 or more.
std::optional<std::uint32_t> asFrame(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value == 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::vector<std::uint32_t>> asFrameList(std::string_view text) {
    std::vector<std::uint32_t> frames;
    for (;;) {
        const std::size_t comma = text.find(',');
        const auto frame = asFrame(text.substr(0, comma));
        if (!frame)
            return std::nullopt;
        frames.push_back(*frame);
        if (comma == std::string_view::npos)
            return frames;
        text.remove_prefix(comma + 1);
    }
}

// The options each command takes; every one of them wants a value.
constexpr std::string_view shotOptions[] = {"--angle", "--speed", "--boost-tick", "--fire-ticks",
                                            "--max-ticks"};

bool isShotOption(std::string_view option) {
    return std::ranges::find(shotOptions, option) != std::end(shotOptions);
}

bool takesOption(ToolCommand command, std::string_view option) {
    switch (command) {
        case ToolCommand::Simulate:
            return isShotOption(option);
        case ToolCommand::Solve:
            return option == "--time-limit" || option == "--replay";
        case ToolCommand::Render:
            return isShotOption(option) || option == "--output" || option == "--replay";
        case ToolCommand::Replay:
            return option == "--level";
        case ToolCommand::Map:
            return option == "--time-limit" || option == "--output";
        case ToolCommand::Help:
        case ToolCommand::Check:
            return false;
    }
    return false;
}

std::optional<ToolCommand> commandNamed(std::string_view name) {
    if (name == "check")
        return ToolCommand::Check;
    if (name == "simulate")
        return ToolCommand::Simulate;
    if (name == "solve")
        return ToolCommand::Solve;
    if (name == "render")
        return ToolCommand::Render;
    if (name == "map")
        return ToolCommand::Map;
    if (name == "replay")
        return ToolCommand::Replay;
    return std::nullopt;
}

class Parser {
  public:
    explicit Parser(std::span<const std::string_view> args) : args(args) {}

    ParsedArguments run() {
        for (std::string_view arg : args) {
            if (arg == "--")
                break;
            if (arg == "--help" || arg == "-h")
                return ok(ToolCommand::Help);
        }
        if (args.empty())
            return refuse("no command given (try --help)");
        const auto command = commandNamed(args[0]);
        if (!command)
            return refuse("unknown command '" + std::string(args[0]) + "' (try --help)");
        result.command = *command;
        if (auto error = readArguments())
            return refuse(*error);
        if (auto error = complete())
            return refuse(*error);
        return ok(*command);
    }

  private:
    // Files and options after the command; the first problem met, if any.
    std::optional<std::string> readArguments() {
        bool optionsEnded = false;
        for (std::size_t i = 1; i < args.size(); ++i) {
            std::string_view arg = args[i];
            if (optionsEnded || !isOption(arg)) {
                result.files.emplace_back(arg);
                continue;
            }
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            std::string_view value;
            bool valueGiven = false;
            if (arg == "-o") {
                arg = "--output";
            } else if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
                value = arg.substr(equals + 1);
                arg = arg.substr(0, equals);
                valueGiven = true;
            }
            if (!takesOption(result.command, arg))
                return unknownOption(args[i]);
            if (!valueGiven) {
                if (i + 1 >= args.size())
                    return std::string(arg) + " needs a value";
                value = args[++i];
            }
            if (auto error = setOption(arg, value))
                return error;
        }
        return std::nullopt;
    }

    static bool isOption(std::string_view arg) { return arg.starts_with("--") || arg == "-o"; }

    std::optional<std::string> setOption(std::string_view option, std::string_view value) {
        Shot& shot = result.shot;
        if (option == "--angle") {
            const auto angle = asReal(value);
            if (!angle || *angle < 0.0 || *angle >= 360.0)
                return badValue(option, value, "an angle from 0 to below 360");
            shot.angleDegrees = *angle;
            angleGiven = true;
        } else if (option == "--speed") {
            const auto speed = asReal(value);
            if (!speed || *speed < 1.0 || *speed > 7.0)
                return badValue(option, value, "a speed from 1 to 7");
            shot.hudSpeed = *speed;
            speedGiven = true;
        } else if (option == "--boost-tick") {
            const auto frame = asFrame(value);
            if (!frame)
                return badValue(option, value, "a frame number from 1");
            shot.boostFrame = *frame;
            flightDetailGiven = true;
        } else if (option == "--fire-ticks") {
            const auto frames = asFrameList(value);
            if (!frames)
                return badValue(option, value, "frame numbers from 1, like 30,60,90");
            shot.fireFrames = *frames;
            flightDetailGiven = true;
        } else if (option == "--max-ticks") {
            const auto ticks = asFrame(value);
            if (!ticks || *ticks > maxTickLimit)
                return badValue(option, value,
                                "a tick count from 1 to " + std::to_string(maxTickLimit));
            shot.maxTicks = *ticks;
            flightDetailGiven = true;
        } else if (option == "--time-limit") {
            const auto seconds = asReal(value);
            if (!seconds || *seconds <= 0.0 || *seconds > maxTimeLimitSeconds)
                return badValue(option, value, "a number of seconds above 0, at most 10000000");
            result.timeLimit = *seconds;
        } else if (option == "--output") {
            if (value.empty())
                return std::string("--output needs a file name");
            result.output = std::string(value);
        } else if (option == "--replay") {
            if (value.empty())
                return std::string("--replay needs a file name");
            result.replayFile = std::string(value);
        } else if (option == "--level") {
            if (value.empty())
                return std::string("--level needs a file name");
            result.levelFile = std::string(value);
        }
        return std::nullopt;
    }

    // What each command needs beyond what it was given.
    std::optional<std::string> complete() {
        const std::string name(args[0]);
        switch (result.command) {
            case ToolCommand::Check:
                if (result.files.empty())
                    return "check needs at least one level file";
                return std::nullopt;
            case ToolCommand::Simulate:
                if (result.files.size() != 1)
                    return "simulate needs exactly one level file";
                if (!angleGiven)
                    return "simulate needs --angle DEG";
                if (!speedGiven)
                    return "simulate needs --speed S";
                return std::nullopt;
            case ToolCommand::Replay:
                if (result.files.size() != 1)
                    return "replay needs exactly one replay file";
                return std::nullopt;
            case ToolCommand::Render:
                if (!result.replayFile.empty() && (angleGiven || speedGiven || flightDetailGiven))
                    return "render draws either a shot or --replay, not both";
                if (angleGiven != speedGiven)
                    return "render needs --angle and --speed together";
                if (flightDetailGiven && !angleGiven)
                    return "render needs --angle and --speed for a shot's options";
                result.shotGiven = angleGiven;
                [[fallthrough]];
            case ToolCommand::Solve:
            case ToolCommand::Map:
                if (result.files.size() != 1)
                    return name + " needs exactly one level file";
                if (result.command != ToolCommand::Solve && result.output.empty())
                    return name + " needs -o OUT.png";
                return std::nullopt;
            case ToolCommand::Help:
                return std::nullopt;
        }
        return std::nullopt;
    }

    ParsedArguments ok(ToolCommand command) {
        result.command = command;
        return {result, ""};
    }

    static ParsedArguments refuse(std::string error) { return {std::nullopt, std::move(error)}; }

    std::string unknownOption(std::string_view arg) const {
        return "unknown option '" + std::string(arg) + "' for " + std::string(args[0]) +
               " (try --help)";
    }

    static std::string badValue(std::string_view option, std::string_view value,
                                std::string_view wanted) {
        return std::string(option) + " wants " + std::string(wanted) + ", not '" +
               std::string(value) + "'";
    }

    std::span<const std::string_view> args;
    ToolArguments result;
    bool angleGiven = false;
    bool speedGiven = false;
    bool flightDetailGiven = false;
};

}  // namespace

ParsedArguments parseToolArguments(std::span<const std::string_view> args) {
    return Parser(args).run();
}

}  // namespace velmora
