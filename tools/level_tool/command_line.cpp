#include "command_line.hpp"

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
    "      tick per frame, 120 frames a second, at most --max-ticks (default 7200).\n"
    "      Prints: result: won|lost|signal lost|flying ticks: N score: N\n"
    "  solve FILE\n"
    "      Find the most forgiving winning launch without boost or boxes. Prints\n"
    "      angle: A speed: S ticks: N window: W, or \"no winning shot\" (exit status 1).\n"
    "  --help\n"
    "      Print this help.\n"
    "\n"
    "A wrong option or a file that cannot be read gives exit status 2.\n";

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

class Parser {
  public:
    explicit Parser(std::span<const std::string_view> args) : args(args) {}

    ParsedArguments run() {
        for (std::string_view arg : args) {
            if (arg == "--help" || arg == "-h")
                return ok(ToolCommand::Help);
        }
        if (args.empty())
            return refuse("no command given (try --help)");
        const std::string_view command = args[0];
        if (command == "check")
            return check();
        if (command == "simulate")
            return simulate();
        if (command == "solve")
            return solve();
        return refuse("unknown command '" + std::string(command) + "' (try --help)");
    }

  private:
    ParsedArguments check() {
        for (std::string_view arg : args.subspan(1)) {
            if (arg.starts_with("--"))
                return unknownOption(arg);
            result.files.emplace_back(arg);
        }
        if (result.files.empty())
            return refuse("check needs at least one level file");
        return ok(ToolCommand::Check);
    }

    ParsedArguments solve() {
        for (std::string_view arg : args.subspan(1)) {
            if (arg.starts_with("--"))
                return unknownOption(arg);
            result.files.emplace_back(arg);
        }
        if (result.files.size() != 1)
            return refuse("solve needs exactly one level file");
        return ok(ToolCommand::Solve);
    }

    ParsedArguments simulate() {
        bool angleGiven = false;
        bool speedGiven = false;
        Shot& shot = result.shot;
        for (std::size_t i = 1; i < args.size(); ++i) {
            std::string_view arg = args[i];
            if (!arg.starts_with("--")) {
                result.files.emplace_back(arg);
                continue;
            }
            std::string_view value;
            const std::size_t equals = arg.find('=');
            if (equals != std::string_view::npos) {
                value = arg.substr(equals + 1);
                arg = arg.substr(0, equals);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else if (isShotOption(arg)) {
                return refuse(std::string(arg) + " needs a value");
            } else {
                return unknownOption(arg);
            }

            if (arg == "--angle") {
                const auto angle = asReal(value);
                if (!angle || *angle < 0.0 || *angle >= 360.0) {
                    return badValue(arg, value, "an angle from 0 to below 360");
                }
                shot.angleDegrees = *angle;
                angleGiven = true;
            } else if (arg == "--speed") {
                const auto speed = asReal(value);
                if (!speed || *speed < 1.0 || *speed > 7.0) {
                    return badValue(arg, value, "a speed from 1 to 7");
                }
                shot.hudSpeed = *speed;
                speedGiven = true;
            } else if (arg == "--boost-tick") {
                const auto frame = asFrame(value);
                if (!frame)
                    return badValue(arg, value, "a frame number from 1");
                shot.boostFrame = *frame;
            } else if (arg == "--fire-ticks") {
                const auto frames = asFrameList(value);
                if (!frames)
                    return badValue(arg, value, "frame numbers from 1, like 30,60,90");
                shot.fireFrames = *frames;
            } else if (arg == "--max-ticks") {
                const auto ticks = asFrame(value);
                if (!ticks)
                    return badValue(arg, value, "a tick count from 1");
                shot.maxTicks = *ticks;
            } else {
                return unknownOption(arg);
            }
        }
        if (result.files.size() != 1)
            return refuse("simulate needs exactly one level file");
        if (!angleGiven)
            return refuse("simulate needs --angle DEG");
        if (!speedGiven)
            return refuse("simulate needs --speed S");
        return ok(ToolCommand::Simulate);
    }

    static bool isShotOption(std::string_view arg) {
        return arg == "--angle" || arg == "--speed" || arg == "--boost-tick" ||
               arg == "--fire-ticks" || arg == "--max-ticks";
    }

    ParsedArguments ok(ToolCommand command) {
        result.command = command;
        return {result, ""};
    }

    static ParsedArguments refuse(std::string error) { return {std::nullopt, std::move(error)}; }

    ParsedArguments unknownOption(std::string_view arg) {
        return refuse("unknown option '" + std::string(arg) + "' for " + std::string(args[0]) +
                      " (try --help)");
    }

    static ParsedArguments badValue(std::string_view option, std::string_view value,
                                    std::string_view wanted) {
        return refuse(std::string(option) + " wants " + std::string(wanted) + ", not '" +
                      std::string(value) + "'");
    }

    std::span<const std::string_view> args;
    ToolArguments result;
};

}  // namespace

ParsedArguments parseToolArguments(std::span<const std::string_view> args) {
    return Parser(args).run();
}

}  // namespace velmora
