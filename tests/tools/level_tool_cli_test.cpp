// Runs the velmora-level program on the fixture levels and reads what it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string quoted(const std::string& arg) {
    std::string q = "'";
    for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the tool in the fixture folder, so file names in its output are the bare ones.
ToolRun runTool(const std::vector<std::string>& args) {
    const std::filesystem::path errFile =
        std::filesystem::path(testing::TempDir()) /
        ("velmora_level_stderr_" + std::to_string(getpid()) + ".txt");
    std::string command = "cd " + quoted(VELMORA_TOOL_FIXTURES) + " && " + VELMORA_LEVEL_TOOL;
    for (const std::string& arg : args) command += " " + quoted(arg);
    command += " 2>" + quoted(errFile.string());

    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        run.out.append(buffer.data(), n);
    }
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream errStream(errFile);
    std::ostringstream err;
    err << errStream.rdbuf();
    run.err = err.str();
    errStream.close();
    std::filesystem::remove(errFile);
    return run;
}

struct Attempt {
    std::string result;
    unsigned ticks = 0;
    unsigned score = 0;
};

Attempt parseAttempt(const ToolRun& run) {
    static const std::regex line(
        R"(result: (won|lost|signal lost|flying) ticks: (\d+) score: (\d+)\n)");
    std::smatch m;
    EXPECT_TRUE(std::regex_match(run.out, m, line)) << run.out << run.err;
    if (m.empty())
        return {};
    return {m[1], static_cast<unsigned>(std::stoul(m[2])), static_cast<unsigned>(std::stoul(m[3]))};
}

Attempt simulate(const std::string& file, const std::vector<std::string>& options) {
    std::vector<std::string> args{"simulate", file};
    args.insert(args.end(), options.begin(), options.end());
    const ToolRun run = runTool(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return parseAttempt(run);
}

// Tenths of a degree as the tool prints them, e.g. 1234 -> "123.4".
std::string tenths(int value) {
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
        {{"heavy_moon.lvl"}, "Error: Moon's mass is too large\nheavy_moon.lvl: valid\n", 0},
        {{"one_planet.lvl", "straight_up.lvl"},
         "Error: Level needs at least 2 planets\none_planet.lvl: not valid (fewer than 2 "
         "planets)\nstraight_up.lvl: valid\n",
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
    const std::regex expected(
        "Error: truncated\\.lvl:\\d+: [^\n]+\n"
        "truncated\\.lvl: not valid \\(malformed: see the error above\\)\n"
        "straight_up\\.lvl: valid\n");
    EXPECT_TRUE(std::regex_match(run.out, expected)) << run.out;
}

TEST(LevelToolSimulate, StraightShotWinsAndTheBoostHalvesTheBonus) {
    const Attempt plain = simulate("straight_up.lvl", {"--angle", "90", "--speed", "3"});
    EXPECT_EQ(plain.result, "won");
    EXPECT_EQ(plain.score, 200u);
    EXPECT_GT(plain.ticks, 1u);

    const Attempt boosted =
        simulate("straight_up.lvl", {"--angle", "90", "--speed", "3", "--boost-tick", "5"});
    EXPECT_EQ(boosted.result, "won");
    EXPECT_EQ(boosted.score, 100u);
    EXPECT_LT(boosted.ticks, plain.ticks);

    // The attempt ends in the tick of the landing: one tick less is still in flight.
    const std::string last = std::to_string(plain.ticks);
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
    EXPECT_GT(away.ticks, 600u);
    EXPECT_LT(away.ticks, 700u);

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
    const std::vector<Case> cases = {
        {"2", 0}, {"80", 100}, {"200", 200}, {"80,200", 300}, {"2,80,200,210", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        const Attempt attempt =
            simulate("boxes.lvl", {"--angle", "0", "--speed", "5", "--fire-ticks", c.frames});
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

    // Both ends of the window win and the tenths just outside do not.
    const int first = angle - (window - 1) / 2;
    const int last = first + window - 1;
    for (int a : {first, last}) {
        EXPECT_EQ(simulate("narrow.lvl", {"--angle", tenths(a), "--speed", speed}).result, "won")
            << tenths(a);
    }
    for (int a : {first - 1, last + 1}) {
        EXPECT_NE(simulate("narrow.lvl", {"--angle", tenths(a), "--speed", speed}).result, "won")
            << tenths(a);
    }
}

TEST(LevelToolSolve, SaysSoWhenNothingWins) {
    // The start planet sits inside a larger one: every launch touches it at once.
    const ToolRun run = runTool({"solve", "enclosed_start.lvl"});
    EXPECT_EQ(run.out, "no winning shot\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
}

TEST(LevelToolCommandLine, RefusesWrongUseWithOneLineAndStatusTwo) {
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
    };
    for (const std::vector<std::string>& args : cases) {
        std::string shown;
        for (const std::string& arg : args) shown += arg + " ";
        SCOPED_TRACE(shown);
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // Wrong use names the tool; a file that cannot be used is an error of its own.
        EXPECT_TRUE(std::regex_match(run.err, std::regex("(velmora-level|Error): [^\n]+\n")))
            << run.err;
    }
}

TEST(LevelToolCommandLine, HelpGoesToStandardOutput) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"simulate", "--help"}}) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("Usage: velmora-level")) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
