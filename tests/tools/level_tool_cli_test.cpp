// Runs the velmora-level program on the fixture levels and reads what it prints.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/tool_run.hpp"

namespace {

using velmora::testing_tool::quoted;
using velmora::testing_tool::runTool;
using velmora::testing_tool::ToolRun;

// The default values double as the answer for output that could not be parsed; the empty result
// equals none of the outcomes the tests expect.
struct Attempt {
    std::string result;
    unsigned ticks = 0;
    unsigned score = 0;
};

Attempt parseAttempt(const ToolRun& run) {
    // The whole output has to match, so extra lines before or after the result fail too. Being
    // static, the pattern is compiled once for all calls.
    static const std::regex line(
        R"(result: (won|lost|signal lost|flying) ticks: (\d+) score: (\d+)\n)");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(run.out, m, line)) << run.out << run.err;
    // After a failed match the groups are empty, and std::stoul would throw on them. The failure
    // is already recorded, so the defaults are returned instead.
    if (m.empty())
        return {};
    return {m[1], static_cast<unsigned>(std::stoul(m[2])), static_cast<unsigned>(std::stoul(m[3]))};
}

// Expects status 0 whatever the outcome: a lost ship, a lost signal or a flight cut short is still
// a completed simulation. Runs that should be refused have to call runTool directly.
Attempt simulate(const std::string& file, const std::vector<std::string>& options) {
    std::vector<std::string> args{"simulate", file};
    args.insert(args.end(), options.begin(), options.end());
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return parseAttempt(run);
}

// Tenths of a degree as the tool prints them, e.g. 1234 -> "123.4".
std::string tenths(int value) {
    // Meant for values of zero or more, where the remainder is a single digit: 900 gives "90.0"
    // and 5 gives "0.5".
    return std::to_string(value / 10) + "." + std::to_string(value % 10);
}

TEST(LevelToolCheck, ReportsEveryFileAfterTheReadersMessages) {
    struct Case {
        std::vector<std::string> files;
        std::string out;
        int status;
    };
    const std::vector<Case> cases = {
        {{"straight_up.lvl", "narrow.lvl"}, "straight_up.lvl: valid\nnarrow.lvl: valid\n", 0},
        {{"heavy_moon.lvl"},
         "Error: Moon's mass is too large\nError: heavy_moon.lvl:6: the mass of moon 1 is more "
         "than half the mass of planet 1: the moon is kept\nheavy_moon.lvl: valid\n",
         0},
        {{"one_planet.lvl", "straight_up.lvl"},
         "Error: Level needs at least 2 planets\nError: one_planet.lvl:2: the planet count is "
         "1\none_planet.lvl: not valid (fewer than 2 planets)\nstraight_up.lvl: valid\n",
         1},
        {{"straight_up.lvl", "missing.lvl"},
         "straight_up.lvl: valid\nCould not open missing.lvl\nmissing.lvl: not valid (could not "
         "open)\n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.front());
        std::vector<std::string> args{"check"};
        args.insert(args.end(), c.files.begin(), c.files.end());
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, "");
    }
}

TEST(LevelToolCheck, PointsAMalformedFileAtTheReadersError) {
    const ToolRun run = runTool({"check", "truncated.lvl", "straight_up.lvl"});
    EXPECT_EQ(run.status, 1);
    // The line number and the reason are left open, while the file name, the order of the lines
    // and the verdicts are fixed. The valid second file shows that the malformed one does not end
    // the run.
    const std::regex expected(
        "Error: truncated\\.lvl:\\d+: [^\n]+\n"
        "truncated\\.lvl: not valid \\(malformed: see the error above\\)\n"
        "straight_up\\.lvl: valid\n");
    EXPECT_TRUE(std::regex_match(run.out, expected)) << run.out;
}

TEST(LevelToolSimulate, StraightShotWinsAndTheBoostHalvesTheBonus) {
    // The plain shot is the yardstick for the rest of the test: the boosted shot must land earlier
    // with half the score, and the two limits are built from its tick count.
    const Attempt plain = simulate("straight_up.lvl", {"--angle", "90", "--speed", "3"});
    EXPECT_EQ(plain.result, "won");
    EXPECT_EQ(plain.score, 200u);
    // More than one tick is needed so that the limit one tick below the landing is still at least
    // 1.
    EXPECT_GT(plain.ticks, 1u);

    const Attempt boosted =
        simulate("straight_up.lvl", {"--angle", "90", "--speed", "3", "--boost-tick", "5"});
    EXPECT_EQ(boosted.result, "won");
    EXPECT_EQ(boosted.score, 100u);
    EXPECT_LT(boosted.ticks, plain.ticks);

    // The attempt ends in the tick of the landing: one tick less is still in flight.
    const std::string last = std::to_string(plain.ticks);
    // For a landing in tick 200 this would be 199: the same flight, stopped one tick early, with
    // no score yet.
    const std::string before = std::to_string(plain.ticks - 1);
    const Attempt upToLanding =
        simulate("straight_up.lvl", {"--angle", "90", "--speed", "3", "--max-ticks", last});
    EXPECT_EQ(upToLanding.result, "won");
    EXPECT_EQ(upToLanding.ticks, plain.ticks);
    const Attempt cutShort =
        simulate("straight_up.lvl", {"--angle", "90", "--speed", "3", "--max-ticks", before});
    EXPECT_EQ(cutShort.result, "flying");
    EXPECT_EQ(cutShort.ticks, plain.ticks - 1);
    EXPECT_EQ(cutShort.score, 0u);
}

TEST(LevelToolSimulate, OtherEndsOfAnAttempt) {
    // Aimed at the planet to the right of the start.
    const Attempt hit = simulate("straight_up.lvl", {"--angle", "0", "--speed", "3"});
    EXPECT_EQ(hit.result, "lost");
    EXPECT_EQ(hit.score, 0u);

    // Straight down, fast: off the bottom edge and never back. The signal goes after five
    // seconds (600 ticks) off screen, counted from the tick the ship left.
    const Attempt away = simulate("straight_up.lvl", {"--angle=270", "--speed=7"});
    EXPECT_EQ(away.result, "signal lost");
    // The 600 ticks start when the ship leaves the picture, so the upper bound of 700 means it was
    // gone within the first 100 ticks.
    EXPECT_GT(away.ticks, 600u);
    EXPECT_LT(away.ticks, 700u);

    // Here --max-ticks comes before the angle and speed, so the order of the options must not
    // matter.
    const Attempt early =
        simulate("straight_up.lvl", {"--max-ticks", "10", "--angle", "90", "--speed", "3"});
    EXPECT_EQ(early.result, "flying");
    EXPECT_EQ(early.ticks, 10u);
}

TEST(LevelToolSimulate, BoxesScoreOnUnmarkedPlanetsAndMoons) {
    // The ship flies right under planet 2 and later past the moon; a box dropped in frame 2
    // falls back on the start planet, which is marked from the start and earns nothing.
    struct Case {
        std::string frames;
        unsigned score;
    };
    // Frame 80 earns 100 on the planet and frame 200 earns 200 on the moon. Both together make
    // 300, and adding frame 2 changes nothing.
    const std::vector<Case> cases = {
        {"2", 0}, {"80", 100}, {"200", 200}, {"80,200", 300}, {"2,80,200", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        const Attempt attempt =
            simulate("boxes.lvl", {"--angle", "0", "--speed", "5", "--fire-ticks", c.frames});
        // No flight here ends in a landing, so the score comes from the boxes alone.
        EXPECT_EQ(attempt.result, "signal lost");
        EXPECT_EQ(attempt.score, c.score);
    }
}

TEST(LevelToolSolve, FindsTheStraightShotAndItsWindowReplays) {
    const ToolRun run = runTool({"solve", "narrow.lvl"});
    ASSERT_EQ(run.status, 0) << run.err;
    static const std::regex line(
        R"(angle: (\d+)\.(\d) speed: (\d)\.(\d) ticks: (\d+) window: (\d+)\.(\d)\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(run.out, m, line)) << run.out;
    const int angle = std::stoi(m[1]) * 10 + std::stoi(m[2]);
    const std::string speed = std::string(m[3]) + "." + std::string(m[4]);
    const unsigned ticks = static_cast<unsigned>(std::stoul(m[5]));
    const int window = std::stoi(m[6]) * 10 + std::stoi(m[7]);

    // The target is straight above the start; the window is about symmetric around it.
    EXPECT_NEAR(angle, 900, 10);
    ASSERT_GE(window, 1);

    const Attempt replay = simulate("narrow.lvl", {"--angle", tenths(angle), "--speed", speed});
    EXPECT_EQ(replay.result, "won");
    EXPECT_EQ(replay.ticks, ticks);
    EXPECT_EQ(replay.score, 200u);

    // Both ends of the window win and the tenths just outside do not win fairly (within ten
    // seconds: a later win, or one off the screen, is no fair win).
    const int first = angle - (window - 1) / 2;
    const int last = first + window - 1;
    for (int a : {first, last}) {
        EXPECT_EQ(simulate("narrow.lvl", {"--angle", tenths(a), "--speed", speed}).result, "won")
            << tenths(a);
    }
    for (int a : {first - 1, last + 1}) {
        EXPECT_NE(
            simulate("narrow.lvl", {"--angle", tenths(a), "--speed", speed, "--max-ticks", "1200"})
                .result,
            "won")
            << tenths(a);
    }
}

TEST(LevelToolSolve, SaysSoWhenNothingWins) {
    // The start planet sits inside a larger one: every launch touches it at once.
    const ToolRun run = runTool({"solve", "enclosed_start.lvl"});
    // Finding nothing is an answer and not an error: it goes to standard output with status 1,
    // while wrong use gives status 2.
    EXPECT_EQ(run.out, "no winning shot\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
}

TEST(LevelToolCommandLine, RefusesWrongUseWithOneLineAndStatusTwo) {
    // narrow.lvl is a valid level, so in its rows the arguments must cause the refusal. Many
    // values sit just past a limit: angle 360 and -1, speed 0.9 and 7.1, and 1000001 ticks, one
    // more than TheTickLimitItselfEnds plays. Tick 801 lies one past its own --max-ticks of 800,
    // and four fire ticks are refused where BoxesScoreOnUnmarkedPlanetsAndMoons uses three.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"check"},
        {"check", "--strict", "narrow.lvl"},
        {"simulate", "narrow.lvl", "--speed", "3"},
        {"simulate", "narrow.lvl", "--angle", "90"},
        {"simulate", "--angle", "90", "--speed", "3"},
        {"simulate", "narrow.lvl", "narrow.lvl", "--angle", "90", "--speed", "3"},
        {"simulate", "narrow.lvl", "--angle", "360", "--speed", "3"},
        {"simulate", "narrow.lvl", "--angle", "-1", "--speed", "3"},
        {"simulate", "narrow.lvl", "--angle", "nan", "--speed", "3"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "0.9"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "7.1"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "fast"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "3", "--boost-tick", "0"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "3", "--fire-ticks", "3,,4"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "3", "--max-ticks", "-5"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "3", "--max-ticks"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "3", "--warp", "2"},
        {"simulate", "missing.lvl", "--angle", "90", "--speed", "3"},
        {"simulate", "one_planet.lvl", "--angle", "90", "--speed", "3"},
        {"simulate", "truncated.lvl", "--angle", "90", "--speed", "3"},
        {"solve"},
        {"solve", "narrow.lvl", "straight_up.lvl"},
        {"solve", "narrow.lvl", "--fast"},
        {"solve", "missing.lvl"},
        // A tick count above the limit (the largest 32-bit count once never ended).
        {"simulate", "orbit.lvl", "--angle", "90", "--speed", "3", "--max-ticks", "1000001"},
        {"simulate", "orbit.lvl", "--angle", "90", "--speed", "3", "--max-ticks", "4294967295"},
        {"simulate", "orbit.lvl", "--angle", "90", "--speed", "3", "--time-limit", "1"},
        {"solve", "narrow.lvl", "--time-limit", "0"},
        {"solve", "narrow.lvl", "--time-limit", "-1"},
        {"solve", "narrow.lvl", "--time-limit", "inf"},
        {"solve", "narrow.lvl", "--time-limit", "1e8"},
        {"solve", "narrow.lvl", "--time-limit"},
        {"render", "narrow.lvl"},
        {"render", "narrow.lvl", "-o"},
        {"render", "narrow.lvl", "-o", ""},
        {"render", "narrow.lvl", "-o", "x.png", "--angle", "90"},
        {"render", "narrow.lvl", "-o", "x.png", "--boost-tick", "9"},
        {"render", "narrow.lvl", "-o", "x.png", "--time-limit", "1"},
        {"map", "narrow.lvl"},
        {"map", "narrow.lvl", "narrow.lvl", "-o", "x.png"},
        {"map", "narrow.lvl", "-o", "x.png", "--angle", "90"},
        {"check", "--"},
        // A second value would silently win; an impossible tick list; -o= is no file name.
        {"simulate", "narrow.lvl", "--angle", "90", "--angle", "80", "--speed", "3"},
        {"render", "narrow.lvl", "-o", "x.png", "--output", "y.png"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "3", "--boost-tick", "900",
         "--max-ticks", "800"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "3", "--fire-ticks", "5,801",
         "--max-ticks", "800"},
        {"simulate", "narrow.lvl", "--angle", "90", "--speed", "3", "--fire-ticks", "2,3,4,5"},
        {"render", "narrow.lvl", "-o=x.png"},
        {"check", "-x", "narrow.lvl"},
    };
    for (const std::vector<std::string>& args : cases) {
        // The joined arguments name the row in a failure report, which the loop alone would not
        // show.
        std::string shown;
        for (const std::string& arg : args) shown += arg + " ";
        SCOPED_TRACE(shown);
        const ToolRun run = runTool(args);
        // Status 2 is kept apart from 1, which means an invalid level or no winning shot, and from
        // 3, which means the time limit was reached.
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Wrong use names the tool; a file that cannot be used is an error of its own.
        EXPECT_TRUE(std::regex_match(run.err, std::regex("(velmora-level|Error): [^\n]+\n")))
            << run.err;
    }
}

// The longest attempt the tool allows runs to its end: an orbit that never lands or leaves.
TEST(LevelToolSimulate, TheTickLimitItselfEnds) {
    // At 120 ticks a second this is about 8333 seconds of flight, a little over two hours of game
    // time. RefusesWrongUseWithOneLineAndStatusTwo covers the next higher count, which is refused.
    const Attempt last =
        simulate("orbit.lvl", {"--angle", "90", "--speed", "3", "--max-ticks", "1000000"});
    EXPECT_EQ(last.result, "flying");
    EXPECT_EQ(last.ticks, 1000000u);
}

TEST(LevelToolCommandLine, DoubleDashEndsTheOptions) {
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / "velmora_double_dash";
    std::filesystem::create_directories(folder);
    // Overwriting is allowed because the folder name is fixed and a run that was cut off may have
    // left the file behind.
    std::filesystem::copy_file(std::filesystem::path(VELMORA_TOOL_FIXTURES) / "straight_up.lvl",
                               folder / "--x.lvl",
                               std::filesystem::copy_options::overwrite_existing);

    // Without the double dash the file name reads as an unknown option, so the command line is
    // refused although the file exists.
    const ToolRun refused = runTool({"check", "--x.lvl"}, folder.string());
    EXPECT_EQ(refused.status, 2);
    // After the double dash even --help is a file name. No such file exists, so check reports it
    // and ends with 1 instead of printing the help.
    const ToolRun checked = runTool({"check", "--", "--x.lvl", "--help"}, folder.string());
    EXPECT_EQ(checked.out,
              "--x.lvl: valid\nCould not open --help\n--help: not valid (could not open)\n");
    EXPECT_EQ(checked.status, 1);
    // Options still count before the double dash; only the file name has to follow it.
    const ToolRun played =
        runTool({"simulate", "--angle", "90", "--speed", "3", "--", "--x.lvl"}, folder.string());
    EXPECT_EQ(played.status, 0) << played.err;
    EXPECT_TRUE(played.out.starts_with("result: won")) << played.out;
    std::filesystem::remove_all(folder);
}

// A level of many bodies that nothing can win: every attempt flies until the signal is lost.
std::filesystem::path writeCrowdedLevel(const std::string& name, int pointMasses) {
    // The caller owns the file and has to remove it. The stream closes when the function returns,
    // so the text is complete before the tool opens it.
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / name;
    std::ofstream out(file);
    out << pointMasses << '\n';
    for (int i = 0; i < pointMasses; ++i) {
        // The multipliers scatter the masses without a random source: i = 0 lands at (100, 60) and
        // i = 30 at (110, 450). The remainders keep x between 100 and 1199 and y between 60 and
        // 659.
        out << "0.01 " << 100 + (i * 37) % 1100 << ' ' << 60 + (i * 53) % 600 << " 0 0\n";
    }
    // The second planet, the target, stands at (100000, 100000), far outside the 1280 by 720
    // picture, which is why no aim can win.
    out << "2\n10 20 0.3 0.6 1.0 640 100 0 0\n10 20 1 0.4 0.2 100000 100000 0 0\n0\n0\n";
    return file;
}

TEST(LevelToolLongRuns, StopAtTheTimeLimitWithTheirOwnStatus) {
    // The largest level the reader takes: 198 point masses and the two planets.
    const std::filesystem::path level = writeCrowdedLevel("velmora_crowded.lvl", 198);
    const auto started = std::chrono::steady_clock::now();
    // Fair flights end soon, so the whole search takes well under a second on many cores:
    // a twentieth of one is cut short on any machine.
    const ToolRun solved = runTool({"solve", level.string(), "--time-limit", "0.05"});
    // The limit is a promise to the user, not a speed: a moment of search, then an answer.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
              2.0);
    EXPECT_EQ(solved.out, "no winning shot found within the limit\n");
    EXPECT_EQ(solved.err, "");
    EXPECT_EQ(solved.status, 3);

    const std::filesystem::path picture =
        std::filesystem::path(testing::TempDir()) / "velmora_crowded_map.png";
    const ToolRun mapped =
        runTool({"map", level.string(), "-o", picture.string(), "--time-limit", "0.05"});
    EXPECT_TRUE(
        std::regex_match(mapped.out, std::regex("no winning shot found within the limit \\(\\d+ of "
                                                "219600 aims played\\)\n")))
        << mapped.out;
    EXPECT_EQ(mapped.err, "");
    EXPECT_EQ(mapped.status, 3);
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
    std::filesystem::remove(picture);
    std::filesystem::remove(level);
}

TEST(LevelToolLongRuns, AGenerousLimitChangesNothing) {
    const ToolRun plain = runTool({"solve", "walled.lvl"});
    // The limit of 600 seconds is meant to stay out of reach, and it is given in the form with an
    // equals sign.
    const ToolRun limited = runTool({"solve", "walled.lvl", "--time-limit=600"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(limited.status, 0);
    EXPECT_TRUE(plain.out.starts_with("angle: ")) << plain.out;
    EXPECT_EQ(limited.out, plain.out);
}

TEST(LevelToolCommandLine, HelpGoesToStandardOutput) {
    // Help must work both on its own and after a command whose required arguments are absent, so
    // it has to win over the checks for wrong use.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"simulate", "--help"}}) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("Usage: velmora-level")) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

// generate refuses bad input with one line and status 2, before any level is generated,
// and leaves nothing behind.
TEST(LevelToolGenerate, RefusesBadInputAndWritesNothing) {
    // The process number keeps test programs that run at the same time out of each other's
    // folders.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("generate_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Its parent folder does not exist, so this last row is refused for the output and not for the
    // numbers.
    const std::string blocked = (folder / "missing" / "sky.lvl").string();
    // 4294967296 is one more than 32 bits can hold. 4294967295 still fits, but with --count 2 the
    // next seed would not. Several levels without -o are refused as well, and so are difficulties
    // 0 and 6.
    const std::vector<std::vector<std::string>> cases = {
        {"generate", "--seed", "7"},
        {"generate", "--difficulty", "1"},
        {"generate", "--seed", "4294967296", "--difficulty", "1"},
        {"generate", "--seed", "-1", "--difficulty", "1"},
        {"generate", "--seed", "seven", "--difficulty", "1"},
        {"generate", "--seed", "7", "--difficulty", "0"},
        {"generate", "--seed", "7", "--difficulty", "6"},
        {"generate", "--seed", "7", "--seed", "8", "--difficulty", "1"},
        {"generate", "--seed", "7", "--difficulty", "1", "--difficulty", "2"},
        {"generate", "--seed", "7", "--difficulty", "1", "-o", "a.lvl", "-o", "b.lvl"},
        {"generate", "--seed", "7", "--difficulty", "1", "--count", "2"},
        {"generate", "--seed", "7", "--difficulty", "1", "--count", "0", "-o", "out"},
        {"generate", "--seed", "4294967295", "--difficulty", "1", "--count", "2", "-o", "out"},
        {"generate", "narrow.lvl", "--seed", "7", "--difficulty", "1"},
        {"generate", "--seed", "7", "--difficulty", "1", "-o", blocked},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        SCOPED_TRACE(shown);
        // The tool runs inside the empty folder, so relative outputs such as a.lvl or out would
        // land where the check below looks for them.
        const ToolRun run = runTool(args, folder.string());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Checked after each row and not once at the end, so the trace names the arguments that
        // left something behind.
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
    std::filesystem::remove_all(folder);
}

// A level on standard output, the same bytes in a file and in a folder of one, with its
// proven shot as the last line.
TEST(LevelToolGenerate, TheSameLevelWhereverItIsWritten) {
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("generate_same_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The printed level is the reference that both written files are compared with.
    const ToolRun printed = runTool({"generate", "--seed", "7", "--difficulty", "1"});
    ASSERT_EQ(printed.status, 0) << printed.err;
    // The leading newline makes sure that the shot starts a line of its own.
    EXPECT_NE(printed.out.find("\nangle: "), std::string::npos) << printed.out;
    const ToolRun file =
        runTool({"generate", "--seed", "7", "--difficulty", "1", "-o", "sky.lvl"}, folder.string());
    ASSERT_EQ(file.status, 0) << file.err;
    // With --count, -o names a folder, so the level is found at run/endless-7-1.lvl and not in a
    // file called run.
    const ToolRun many =
        runTool({"generate", "--seed", "7", "--difficulty", "1", "--count", "1", "-o", "run"},
                folder.string());
    ASSERT_EQ(many.status, 0) << many.err;
    const auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    EXPECT_EQ(read(folder / "sky.lvl"), printed.out);
    EXPECT_EQ(read(folder / "run" / "endless-7-1.lvl"), printed.out);
    // The full path is needed because this call does not pass the test's folder to runTool. It
    // also shows that check accepts a level with the shot's line at its end.
    const ToolRun check = runTool({"check", (folder / "sky.lvl").string()});
    EXPECT_EQ(check.status, 0) << check.out;
    std::filesystem::remove_all(folder);
}

}  // namespace

// Where a picture may land: a regular file or none is replaced whole through a temporary,
// anything else is written as it is, and the level itself or a read-only file is refused.
TEST(LevelToolOutputs, EachKindOfTargetIsWrittenOrRefusedAsItMustBe) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / "velmora_outputs";
    fs::remove_all(folder);
    fs::create_directories(folder / "real");
    // The level is copied because one row names it as the output; if the refusal failed, the copy
    // would be lost and not the fixture.
    fs::copy_file(fs::path(VELMORA_TOOL_FIXTURES) / "narrow.lvl", folder / "narrow.lvl");
    const auto slurp = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // The start of the PNG signature, enough to tell a picture from the "old" and "locked" texts.
    // The hex escape ends at P, which is not a hex digit.
    const std::string png = "\x89PNG";
    {
        std::ofstream(folder / "old.png") << "old";
        std::ofstream(folder / "locked.png") << "locked";
        fs::permissions(folder / "locked.png", fs::perms::owner_read);
        // The link's target does not exist yet and is read relative to the link's own folder, so
        // the render has to create real/target.png through it.
        fs::create_symlink("real/target.png", folder / "link.png");
    }
    // The last name has 251 + 4 = 255 characters, the usual limit for one file name on Linux. A
    // temporary name made by lengthening it would not fit.
    const struct {
        std::string output;
        int status;
    } cases[] = {
        {"new.png", 0},    {"old.png", 0},    {"link.png", 0},
        {"locked.png", 2}, {"narrow.lvl", 2}, {std::string(251, 'n') + ".png", 0},
    };
    for (const auto& c : cases) {
        const std::string& output = c.output;
        // Twenty characters are enough to tell the rows apart and keep the 255-character name out
        // of the report.
        SCOPED_TRACE(output.substr(0, 20));
        // Read afresh for each row, so a failure points at the output that changed the level.
        const std::string levelBefore = slurp(folder / "narrow.lvl");
        const ToolRun run = runTool({"render", "narrow.lvl", "-o", output}, folder.string());
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status == 0) {
            EXPECT_TRUE(slurp(folder / output).starts_with(png));
            EXPECT_EQ(run.err, "");
        } else {
            // The path is left open, but the pattern allows exactly one line.
            EXPECT_TRUE(std::regex_match(run.err, std::regex("Error: cannot write [^\n]+\n")))
                << run.err;
        }
        EXPECT_EQ(slurp(folder / "narrow.lvl"), levelBefore) << "the level is never replaced";
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link.png")) << "a link keeps pointing where it did";
    EXPECT_TRUE(slurp(folder / "real" / "target.png").starts_with(png));
    EXPECT_EQ(slurp(folder / "locked.png"), "locked");
    // Runs after all rows, so it covers the refused outputs as well as the written ones.
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".velmora-tmp"))
            << "no temporary left";
    }

    // Standard output (here a pipe) takes the picture itself.
    const ToolRun piped = runTool({"render", "narrow.lvl", "-o", "-"}, folder.string());
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_TRUE(piped.out.starts_with(png));
    // The dash has to mean standard output, so no file of that name may appear in the working
    // folder.
    EXPECT_FALSE(fs::exists(folder / "-"));

    // A named pipe is written into, never replaced by a file.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::string fromFifo;
    // A named pipe blocks whoever opens it until the other end is opened too, so the reader has to
    // run in a thread beside the tool. Started one after the other, each would wait without end.
    std::thread reader([&] { fromFifo = slurp(folder / "fifo"); });
    const ToolRun intoFifo = runTool({"render", "narrow.lvl", "-o", "fifo"}, folder.string());
    // Joining comes before fromFifo is looked at: the reader finishes when the tool closes the
    // pipe, and until then the string belongs to the thread.
    reader.join();
    EXPECT_EQ(intoFifo.status, 0) << intoFifo.err;
    EXPECT_TRUE(fromFifo.starts_with(png));
    EXPECT_EQ(fs::status(folder / "fifo").type(), fs::file_type::fifo);

    // /dev/null stays the null device, tried on a private /dev where the machine allows.
    const std::string inPrivateDev =
        "cd " + quoted(folder.string()) +
        " && unshare -m --propagation private sh -c 'mount -t tmpfs none /dev && "
        "mknod -m 666 /dev/null c 1 3 && \"$0\" render narrow.lvl -o /dev/null && "
        "test -c /dev/null' " +
        VELMORA_LEVEL_TOOL + " 2>/dev/null";
    // Where the system refuses a private mount space, the step is skipped and does not count as a
    // failure.
    if (std::system("unshare -m true 2>/dev/null") == 0) {
        EXPECT_EQ(std::system(inPrivateDev.c_str()), 0);
    }
    fs::remove_all(folder);
}

// Output that cannot be written is a failure of every command, not a silent success.
TEST(LevelToolOutputs, AFullStandardOutputIsStatusTwo) {
    // Writes to /dev/full fail as if the disk were full. The level is valid, so the command would
    // end with 0 if the lost output went unnoticed.
    const std::string command = std::string("cd ") + quoted(VELMORA_TOOL_FIXTURES) + " && " +
                                VELMORA_LEVEL_TOOL + " check narrow.lvl >/dev/full 2>/dev/null";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, whose exit code means something only after a normal exit.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
}
