/*
 * Turns the words after the program name into a ToolArguments, or into one line saying why they
 * were refused. Parser::run looks for a help request, names the command, reads files and options,
 * and last checks what that command needs as a whole. The order matters: the command decides which
 * options are accepted, and rules that join two options, such as a boost frame within the tick
 * limit, wait until the options have been read in whatever order they came. The first problem met
 * ends the parse, so a half-filled result does not reach the caller.
 */
#include "command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>

#include "generator/endless_run.hpp"
#include "levels/terminal_text.hpp"
#include "world/box.hpp"

namespace velmora {

// The extern declaration in the header gives this external linkage; a const at namespace scope
// would otherwise be private to this file. The ranges are plain words, so a limit changed in
// setOption or setGenerateOption, such as speed 1 to 7, has to be changed here by hand as well.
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
    "  replay FILE [--level LEVELFILE] [--goals]\n"
    "      Play a replay file on its level (levels/NAME.lvl here, else the installed\n"
    "      campaign's, or LEVELFILE) and print the\n"
    "      result as simulate does, then: matches, level changed (not the level it was\n"
    "      recorded on), or outcome differs (recorded with VERSION). Exit status 0 only\n"
    "      for a match, 1 otherwise. With --goals, then one line for each of the level's\n"
    "      goals: the goal and whether the replay reaches it (its medal).\n"
    "  render FILE -o OUT.png --replay REPLAY\n"
    "      Draw the level with the flight of a replay file.\n"
    "  solve FILE --replay OUT.replay\n"
    "      Also write the winning shot as a replay file, a proof to hand along.\n"
    "  generate --seed N --difficulty D [-o FILE]\n"
    "  generate --seed N --difficulty D --count K -o FOLDER\n"
    "      Generate a level from seed N (0 to 4294967295) at difficulty D (1 to 5), proven\n"
    "      winnable: the level file, then a line with its published shot. Without -o on\n"
    "      standard output; with --count K (1 to 10000) K levels of seeds N, N+1, ... as\n"
    "      FOLDER/endless-SEED-D.lvl, the folder made when missing.\n"
    "  goals FILE... [--write]\n"
    "      Set the goals of each level from every aim a player can set and print them,\n"
    "      each with the shot that reaches it: Landed (any win), Quick and Swift (a win\n"
    "      within so many ticks), Harvest (a win with boxes scoring so much). With\n"
    "      --write the goal lines are put after the level in its file.\n"
    "  code FILE\n"
    "      Print the code of a level file or a replay file: one line to paste or send.\n"
    "      A generated level's code is its seed, difficulty and generator version; a\n"
    "      replay's carries its level.\n"
    "  decode CODE [-o FILE]\n"
    "      Write the level or replay a code holds (standard output without -o). A code\n"
    "      cut short, altered or of a newer version is refused in one line.\n"
    "  daily [YYYY-MM-DD] [-o FILE]\n"
    "      The daily sky of the date (today in universal time without one), as generate\n"
    "      writes a level: the same on every machine of the same generator version.\n"
    "  --help\n"
    "      Print this help.\n"
    "\n"
    "solve and map show a progress bar on standard error when it is a terminal.\n"
    "\"--\" ends the options: every argument after it is a file.\n"
    "A wrong option, a file that cannot be read or played, or a picture that cannot be\n"
    "written gives exit status 2.\n";

namespace {

// Reads the whole text as one finite number. from_chars skips no blanks, takes no leading plus and
// ignores the locale, so " 5", "+5" and "5,5" give nothing, while "5.5" and "1e2" are read.
std::optional<double> asReal(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: "45deg" parses as 45 but stops before the d. The
    // isfinite test is needed because from_chars accepts "inf" and "nan", and a nan would pass the
    // callers' range checks, as it compares false with both bounds.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A whole number from low to high.
std::optional<std::uint64_t> asWhole(std::string_view text, std::uint64_t low, std::uint64_t high) {
    // An unsigned target makes from_chars refuse a minus sign, so "-1" gives nothing instead of
    // wrapping to a huge number. A number too large for 64 bits comes back as an error too.
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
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

// Splits at commas and reads the pieces with asFrame: "30,60,90" gives 30, then 60, then 90. One
// bad piece refuses the list, and so does an empty one, as in "", "30," or "30,,90". Order and
// repeats are kept as typed.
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

// Expects the long name without any =value: readArguments has turned -o into --output and cut the
// value off before it asks. An option missing here is refused as unknown, even when setOption can
// read it.
bool takesOption(ToolCommand command, std::string_view option) {
    switch (command) {
        case ToolCommand::Simulate:
            return isShotOption(option);
        case ToolCommand::Solve:
            return option == "--time-limit" || option == "--replay";
        case ToolCommand::Render:
            return isShotOption(option) || option == "--output" || option == "--replay";
        case ToolCommand::Replay:
            return option == "--level" || option == "--goals";
        case ToolCommand::Goals:
            return option == "--write";
        case ToolCommand::Map:
            return option == "--time-limit" || option == "--output";
        case ToolCommand::Generate:
            return option == "--seed" || option == "--difficulty" || option == "--count" ||
                   option == "--output";
        case ToolCommand::Decode:
        case ToolCommand::Daily:
            return option == "--output";
        case ToolCommand::Help:
        case ToolCommand::Check:
        case ToolCommand::Code:
            return false;
    }
    return false;
}

// The match is exact, with case. Help has no word here: it is asked for with --help or -h, which
// run handles first.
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
    if (name == "generate")
        return ToolCommand::Generate;
    if (name == "goals")
        return ToolCommand::Goals;
    if (name == "code")
        return ToolCommand::Code;
    if (name == "decode")
        return ToolCommand::Decode;
    if (name == "daily")
        return ToolCommand::Daily;
    return std::nullopt;
}

// Holds the state of one parse. Use a new Parser for each command line, since the result and the
// record of options given are not reset.
class Parser {
  public:
    explicit Parser(std::span<const std::string_view> args) : args(args) {}

    ParsedArguments run() {
        // Help wins over whatever else is on the line, even a wrong command, so it is looked for
        // before anything is checked. The search stops at "--", after which --help is a file name.
        // It also finds --help where an option's value would stand.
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
            return refuse("unknown command " + quotedName(args[0]) + " (try --help)");
        // Set before readArguments, which asks takesOption about this command.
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
            // After "--" the rest are files, even those that start with a dash; a second "--" is
            // then a file as well.
            if (optionsEnded || !isOption(arg)) {
                result.files.emplace_back(arg);
                continue;
            }
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            // Checked before the general split at the equals sign, which would turn -o=FILE into
            // an option named -o and report it as unknown.
            if (arg.starts_with("-o="))
                return std::string("-o takes the file name as the next argument: -o FILE");
            std::string_view value;
            bool valueGiven = false;
            // Renamed here so that the checks below know one name, and -o A --output B counts as
            // given twice.
            if (arg == "-o") {
                arg = "--output";
            } else if (const std::size_t equals = arg.find('='); equals != std::string_view::npos) {
                // Splits at the first equals sign, so --output=a=b.png names the file a=b.png.
                // With nothing after the sign the value is empty but still given: the next
                // argument is not taken in its place.
                value = arg.substr(equals + 1);
                arg = arg.substr(0, equals);
                valueGiven = true;
            }
            if (!takesOption(result.command, arg))
                return unknownOption(args[i]);
            // A second value would silently win over the first.
            if (!seen.insert(std::string(arg)).second)
                return std::string(arg) + " is given twice";
            // Flags are handled before a value is looked for, or goals --write FILE would swallow
            // FILE.
            if (isFlag(arg)) {
                if (valueGiven)
                    return std::string(arg) + " takes no value";
                setFlag(arg);
                continue;
            }
            if (!valueGiven) {
                if (i + 1 >= args.size())
                    return std::string(arg) + " needs a value";
                // The next argument is taken whatever it looks like: --angle -5 reaches the range
                // check and is refused there with a message about angles. The increment keeps the
                // value from being read again as a file.
                value = args[++i];
            }
            if (auto error = setOption(arg, value))
                return error;
        }
        return std::nullopt;
    }

    // Options that stand alone, without a value.
    static bool isFlag(std::string_view option) {
        return option == "--goals" || option == "--write";
    }
    // Call it with a name isFlag accepts: whatever is not --goals sets write.
    void setFlag(std::string_view option) {
        (option == "--goals" ? result.goals : result.write) = true;
    }

    // "-" alone is standard output, not an option.
    static bool isOption(std::string_view arg) { return arg.starts_with("-") && arg != "-"; }

    // Checks one value and stores it, returning the complaint or nothing. The caller has made sure
    // that the command takes the option and that a value is there, though it may be empty.
    std::optional<std::string> setOption(std::string_view option, std::string_view value) {
        Shot& shot = result.shot;
        if (option == "--angle") {
            // The upper end is open: 359.9 passes and 360, the same direction as 0, is refused.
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
            // Marks a detail of the flight, which render refuses without an angle and speed, and
            // beside a replay. The same holds for --fire-ticks and --max-ticks.
            flightDetailGiven = true;
        } else if (option == "--fire-ticks") {
            const auto frames = asFrameList(value);
            if (!frames)
                return badValue(option, value, "frame numbers from 1, like 30,60,90");
            // A fourth Space in flight drops nothing: the ship carries three boxes.
            if (frames->size() > maxBoxes)
                return "--fire-ticks takes at most " + std::to_string(maxBoxes) +
                       " frames, one a box, not " + quotedName(value);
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
            // An empty name is refused because an empty output stands for none given: generate
            // would take it as standard output, and render and map would complain that -o is
            // missing.
            if (value.empty())
                return std::string("--output needs a file name");
            if (result.command == ToolCommand::Generate) {
                if (std::ranges::find(generateOptionsGiven, option) != generateOptionsGiven.end())
                    return std::string("-o is given twice");
                generateOptionsGiven.push_back(option);
            }
            result.output = std::string(value);
            // generateLevels is handed a GenerateRequest alone, so the name is stored there too.
            result.generate.output = result.output;
        } else if (option == "--replay") {
            if (value.empty())
                return std::string("--replay needs a file name");
            result.replayFile = std::string(value);
        } else if (option == "--level") {
            if (value.empty())
                return std::string("--level needs a file name");
            result.levelFile = std::string(value);
        } else if (option == "--seed" || option == "--difficulty" || option == "--count") {
            return setGenerateOption(option, value);
        }
        return std::nullopt;
    }

    std::optional<std::string> setGenerateOption(std::string_view option, std::string_view value) {
        GenerateRequest& request = result.generate;
        if (std::ranges::find(generateOptionsGiven, option) != generateOptionsGiven.end())
            return std::string(option) + " is given twice";
        generateOptionsGiven.push_back(option);
        if (option == "--seed") {
            const auto seed = asWhole(value, 0, highestSeed);
            if (!seed)
                return badValue(option, value, "a whole number from 0 to 4294967295");
            request.seed = *seed;
        } else if (option == "--difficulty") {
            const auto difficulty = asWhole(value, 1, 5);
            if (!difficulty)
                return badValue(option, value, "a difficulty from 1 to 5");
            request.difficulty = static_cast<std::uint32_t>(*difficulty);
        } else {
            const auto count = asWhole(value, 1, maxGenerateCount);
            if (!count)
                return badValue(option, value, "a count from 1 to 10000");
            // Giving a count, even 1, switches generate from a single file to a folder, so an
            // unset count and a count of 1 are different requests.
            request.count = *count;
        }
        return std::nullopt;
    }

    // What each command needs beyond what it was given.
    std::optional<std::string> complete() {
        const std::string name(args[0]);
        const Shot& shot = result.shot;
        // The last tick itself is allowed: with --max-ticks 100, frame 100 passes and 101 is
        // refused. Without --max-ticks the default in Shot is the limit. Tested here because
        // --max-ticks may follow the frames on the line.
        if (shot.boostFrame > shot.maxTicks)
            return "--boost-tick " + std::to_string(shot.boostFrame) + " is beyond --max-ticks " +
                   std::to_string(shot.maxTicks);
        for (const std::uint32_t frame : shot.fireFrames) {
            if (frame > shot.maxTicks)
                return "--fire-ticks " + std::to_string(frame) + " is beyond --max-ticks " +
                       std::to_string(shot.maxTicks);
        }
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
                // Comes before the pairing tests, so render with --replay and --angle hears that
                // the two exclude each other and is not asked for --speed.
                if (!result.replayFile.empty() && (angleGiven || speedGiven || flightDetailGiven))
                    return "render draws either a shot or --replay, not both";
                if (angleGiven != speedGiven)
                    return "render needs --angle and --speed together";
                if (flightDetailGiven && !angleGiven)
                    return "render needs --angle and --speed for a shot's options";
                // Angle and speed are both given or both absent by now, so one flag speaks for the
                // pair. The fallthrough is wanted: render shares the file and picture checks below
                // with solve and map.
                result.shotGiven = angleGiven;
                [[fallthrough]];
            case ToolCommand::Solve:
            case ToolCommand::Map:
                if (result.files.size() != 1)
                    return name + " needs exactly one level file";
                if (result.command != ToolCommand::Solve && result.output.empty())
                    return name + " needs -o OUT.png";
                return std::nullopt;
            case ToolCommand::Generate:
                return completeGenerate();
            case ToolCommand::Goals:
                if (result.files.empty())
                    return "goals needs at least one level file";
                return std::nullopt;
            case ToolCommand::Code:
                if (result.files.size() != 1)
                    return "code needs exactly one level or replay file";
                return std::nullopt;
            // The code arrives in the files list like any argument that is not an option, so one
            // that starts with a dash has to follow "--".
            case ToolCommand::Decode:
                if (result.files.size() != 1)
                    return "decode needs exactly one code";
                return std::nullopt;
            // No date is a valid request and means today. A date is passed on as typed; its form
            // is not looked at here.
            case ToolCommand::Daily:
                if (result.files.size() > 1)
                    return "daily takes at most one date";
                return std::nullopt;
            case ToolCommand::Help:
                return std::nullopt;
        }
        return std::nullopt;
    }

    // Seed and difficulty are asked for by what was typed, not by value, since their defaults 0
    // and 1 are also valid choices.
    std::optional<std::string> completeGenerate() const {
        const GenerateRequest& request = result.generate;
        if (!result.files.empty())
            return "generate takes no level file";
        const auto given = [&](std::string_view option) {
            return std::ranges::find(generateOptionsGiven, option) != generateOptionsGiven.end();
        };
        if (!given("--seed"))
            return "generate needs --seed N";
        if (!given("--difficulty"))
            return "generate needs --difficulty D";
        if (request.count) {
            if (request.output.empty())
                return "generate --count needs -o FOLDER";
            // The last seed is seed + count - 1, so seed 4294967295 passes with count 1, while
            // count 2 would end at 4294967296 and is refused. The sum is taken in 64 bits, so it
            // does not wrap at the highest seed.
            if (request.seed + *request.count - 1 > highestSeed)
                return "--count " + std::to_string(*request.count) + " from seed " +
                       std::to_string(request.seed) + " runs past the highest seed, 4294967295";
        }
        return std::nullopt;
    }

    // Success is a filled arguments value with an empty error. For help the result is otherwise at
    // its defaults, as run returns before reading anything.
    ParsedArguments ok(ToolCommand command) {
        result.command = command;
        return {result, ""};
    }

    // Leaves out whatever result holds so far, so a caller sees either arguments or an error.
    static ParsedArguments refuse(std::string error) { return {std::nullopt, std::move(error)}; }

    std::string unknownOption(std::string_view arg) const {
        return "unknown option " + quotedName(arg) + " for " + std::string(args[0]) +
               " (try --help)";
    }

    // Gives the complaints one form: --speed with 9 yields "--speed wants a speed from 1 to 7,
    // not" and then the quoted value. The wanted text has to read well after the word "wants".
    static std::string badValue(std::string_view option, std::string_view value,
                                std::string_view wanted) {
        return std::string(option) + " wants " + std::string(wanted) + ", not " + quotedName(value);
    }

    // A view of the caller's strings, which must outlive the parse. What goes into the result is
    // copied into strings or numbers, so the result does not depend on them.
    std::span<const std::string_view> args;
    ToolArguments result;
    // Zero is a valid angle, so a flag and not the value tells whether --angle was typed.
    bool angleGiven = false;
    bool speedGiven = false;
    bool flightDetailGiven = false;
    std::vector<std::string_view> generateOptionsGiven;
    // Holds option names after renaming and splitting, so two spellings of one option meet here.
    std::set<std::string> seen;
};

}  // namespace

ParsedArguments parseToolArguments(std::span<const std::string_view> args) {
    return Parser(args).run();
}

}  // namespace velmora
