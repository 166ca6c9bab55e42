// Replay files through the level tool: solve writes one, replay proves it or says what
// changed, render draws it; files that cannot be used are one line and status 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/tool_run.hpp"

namespace {

namespace fs = std::filesystem;
using velmora::testing_tool::runTool;
using velmora::testing_tool::ToolRun;

// Binary mode keeps every byte, so replays and pictures can be compared exactly. A file that can't
// be opened gives an empty string, not a failure.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates the folders on the way and overwrites an existing file. The stream is a temporary, so it
// is flushed and closed before the function returns and a tool run right after sees the whole
// text.
void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Changes the first occurrence only. EXPECT_NE reports a missing `from` but does not stop; the
// replace at npos then throws std::out_of_range, so a test never goes on with unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// The same replay in the first version of the file, which names its level and carries
// none: what a game kept before replays carried their levels.
std::string firstVersion(const std::string& replay) {
    std::string text = replaced(replay, "velmora replay 2\n", "velmora replay 1\n");
    // Cuts from the "level-text " line up to the line end before "aim "; the +1 takes that line
    // end too, so "aim" follows "level-hash" directly. For narrow.lvl this drops the count line
    // and its 6 level lines, leaving 10 lines.
    const std::size_t from = text.find("level-text ");
    const std::size_t to = text.find("\naim ");
    EXPECT_NE(from, std::string::npos);
    return text.erase(from, to + 1 - from);
}

// A folder laid out like the game's: the level in levels/, its solved replay beside it;
// solved once for all the tests.
class ToolReplays : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running side by side out of each other's folder; the
        // removal after it clears what an earlier process with the same id may have left.
        folder = fs::path(::testing::TempDir()) / ("velmora_replays_" + std::to_string(getpid()));
        fs::remove_all(folder);
        write(folder / "levels" / "narrow.lvl",
              contents(fs::path(VELMORA_TOOL_FIXTURES) / "narrow.lvl"));
        const ToolRun solved =
            runTool({"solve", "levels/narrow.lvl", "--replay", "proof.replay"}, folder.string());
        ASSERT_EQ(solved.status, 0) << solved.err;
        // regex_match must cover the whole output and '.' does not match a line end, so this also
        // proves that solve prints exactly one line. The numbers stay as printed text, to be
        // compared and passed back digit for digit.
        const std::regex line(R"(angle: ([\d.]+) speed: ([\d.]+) ticks: (\d+) window: .*\n)");
        std::smatch m;
        ASSERT_TRUE(std::regex_match(solved.out, m, line)) << solved.out;
        angle = m[1];
        speed = m[2];
        ticks = m[3];
        // Must be read before proof.replay is overwritten below: afterwards the form that carries
        // the level exists only in this string.
        carrying = contents(folder / "proof.replay");
        // Most cases here are of a replay that must find its level as the game does.
        proof = firstVersion(carrying);
        write(folder / "proof.replay", proof);
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    static ToolRun run(const std::vector<std::string>& args) {
        return runTool(args, folder.string());
    }

    static inline fs::path folder;
    // Shared by all tests of the suite: `carrying` is the replay as solve wrote it, `proof` the
    // same in the first version, which is also what proof.replay holds. Tests write their variants
    // under other names, so that they don't depend on the order they run in.
    static inline std::string angle, speed, ticks, proof, carrying;
};

TEST_F(ToolReplays, SolveWritesTheShotThatReplayProves) {
    // The level as the writer puts it: "1.0" is "1".
    const std::string level =
        "0\n2\n100 30 0.3 0.6 1 640 100 0 0\n50 60 1 0.4 0.2 640 600 0 0\n0\n0\n";
    // The hash is copied from the replay itself, 16 characters after the 11 of "level-hash ", so
    // this fixes its place and length but not its value. All else is spelled out, including the
    // count of level lines, here 6.
    EXPECT_EQ(carrying, "velmora replay 2\nprogram " VELMORA_VERSION "\nlevel narrow\nlevel-hash " +
                            proof.substr(proof.find("level-hash ") + 11, 16) + "\nlevel-text " +
                            std::to_string(std::count(level.begin(), level.end(), '\n')) + "\n" +
                            level + "aim " + angle + "\nspeed " + speed +
                            "\nwait 0\nresult won\nticks " + ticks + "\nscore 200\n");
    const ToolRun replay = run({"replay", "proof.replay"});
    EXPECT_EQ(replay.status, 0) << replay.err;
    // The printed angle and speed must be enough to fly the same shot again: replay prints what
    // simulate prints for them, plus the verdict.
    const ToolRun simulated =
        run({"simulate", "levels/narrow.lvl", "--angle", angle, "--speed", speed});
    EXPECT_EQ(replay.out, simulated.out + "matches\n");
    EXPECT_EQ(replay.err, "");
}

TEST_F(ToolReplays, SaysWhatChangedWithStatusOne) {
    const std::string level = contents(folder / "levels" / "narrow.lvl");
    // Another file name, leading spaces and blank lines at the end must still give "matches": the
    // comparison is of the level, not of the file's bytes or name.
    write(folder / "elsewhere" / "renamed.lvl", "  " + level + "\n\n");
    write(folder / "edited.lvl", replaced(level, "640", "641"));
    // Records one tick more than the flight takes, so a shot of 120 ticks would claim 121. The
    // level is untouched, which leaves the outcome as the only difference.
    write(folder / "slower.replay",
          replaced(proof, "ticks " + ticks, "ticks " + std::to_string(std::stoi(ticks) + 1)));
    write(folder / "old.replay", replaced(proof, "program " VELMORA_VERSION, "program 0.7.2"));
    struct Case {
        std::vector<std::string> args;
        std::string verdict;
        int status;
    };
    // The last case repeats the one before it with the option ahead of the file and its value
    // joined by '=', so both spellings and both orders are covered.
    const Case cases[] = {
        {{"replay", "proof.replay", "--level", "elsewhere/renamed.lvl"}, "matches", 0},
        {{"replay", "proof.replay", "--level", "edited.lvl"}, "level changed", 1},
        {{"replay", "slower.replay"}, "outcome differs (recorded with " VELMORA_VERSION ")", 1},
        {{"replay", "--level=levels/narrow.lvl", "slower.replay"},
         "outcome differs (recorded with " VELMORA_VERSION ")",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        const ToolRun replay = run(c.args);
        EXPECT_EQ(replay.status, c.status) << replay.err;
        // Splits off the "result: " line; what remains must be the verdict and nothing more.
        // Without the assertion, npos + 1 would wrap to 0 and compare the whole output.
        const std::size_t lineEnd = replay.out.find('\n');
        ASSERT_NE(lineEnd, std::string::npos) << replay.out;
        EXPECT_TRUE(replay.out.starts_with("result: ")) << replay.out;
        EXPECT_EQ(replay.out.substr(lineEnd + 1), c.verdict + "\n");
    }
    // Only the program that recorded it is named.
    const ToolRun old = run({"replay", "old.replay", "--level", "edited.lvl"});
    // Both the level and the recording program differ here. The line ends around the verdict show
    // that a changed level is reported alone, without the "recorded with" note.
    EXPECT_TRUE(old.out.ends_with("\nlevel changed\n")) << old.out;
}

TEST_F(ToolReplays, AFileThatCannotBeUsedIsOneLineAndStatusTwo) {
    // Takes "00" and the line end off "score 200", leaving "score 2". That still reads as a
    // number, so only the missing line end gives the cut away.
    write(folder / "cut.replay", proof.substr(0, proof.size() - 3));
    write(folder / "future.replay", replaced(proof, "velmora replay 1", "velmora replay 9"));
    write(folder / "noise.replay", std::string(5000, '\x01'));
    // Starts as a valid replay and is padded with 2097152 spaces, so its size alone is the reason
    // to refuse it.
    write(folder / "huge.replay", proof + std::string(2 << 20, ' '));
    // Well formed, but names a level that has no file. It is checked after the loop, where only
    // the path in the message matters.
    write(folder / "lost.replay", replaced(proof, "level narrow", "level gone"));
    const std::pair<std::string, std::string> cases[] = {
        {"cut.replay",
         "Error: Replay cut.replay: line 10: the last line has no line end (cut short?)\n"},
        {"future.replay",
         "Error: Replay future.replay: line 1: format version '9' is not one this program reads "
         "(it reads 1 and 2)\n"},
        {"noise.replay",
         "Error: Replay noise.replay: line 1: not a replay file (it does not start with 'velmora "
         "replay')\n"},
        {"huge.replay", "Error: Replay huge.replay: cannot be read (larger than 1048576 bytes)\n"},
        {"missing.replay", "Error: Replay missing.replay: no such file\n"},
    };
    for (const auto& [file, message] : cases) {
        SCOPED_TRACE(file);
        // A refused replay must be left as it was. For missing.replay both sides are the empty
        // string.
        const std::string before = fs::exists(folder / file) ? contents(folder / file) : "";
        const ToolRun replay = run({"replay", file});
        EXPECT_EQ(replay.status, 2);
        EXPECT_EQ(replay.out, "");
        EXPECT_EQ(replay.err, message);
        EXPECT_EQ(fs::exists(folder / file) ? contents(folder / file) : "", before);
    }
    const ToolRun noLevel = run({"replay", "lost.replay"});
    EXPECT_EQ(noLevel.status, 2);
    EXPECT_NE(noLevel.err.find("levels/gone.lvl"), std::string::npos) << noLevel.err;
}

// The level a replay names is found as the game finds it, never by a path the file spells
// out: a name with a slash is one line and status 1, whatever lies there; "NAME (yours)"
// is the player's own level.
TEST_F(ToolReplays, TheLevelIsFoundByItsNameInTheGamesFoldersOnly) {
    // A real copy of the level, which "../x/evil" would reach from levels/. The refusal below
    // therefore has to come from the name, not from a missing or different file.
    write(folder / "x" / "evil.lvl", contents(folder / "levels" / "narrow.lvl"));
    fs::create_symlink("/etc/passwd", folder / "x" / "passwd.lvl");
    // Each name is paired with the way the message shows it. Bytes C2 9B encode a control
    // character, so they appear as octal escapes, \302\233, and never reach the terminal raw.
    const std::pair<std::string, std::string> outside[] = {
        {"../x/evil", "'../x/evil'"},
        {"../x/passwd", "'../x/passwd'"},
        {"/etc/passwd", "'/etc/passwd'"},
        {"..", "'..'"},
        {"bad\xc2\x9bname", "$'bad\\302\\233name'"},
    };
    for (const auto& [name, shown] : outside) {
        SCOPED_TRACE(name);
        write(folder / "outside.replay", replaced(proof, "level narrow", "level " + name));
        const ToolRun replay = run({"replay", "outside.replay"});
        // Status 1, unlike the 2 of a replay that can't be read: the file itself is well formed,
        // only its level is not to be had.
        EXPECT_EQ(replay.status, 1);
        EXPECT_EQ(replay.out, "");
        EXPECT_EQ(replay.err, "Error: the replay's level " + shown +
                                  " is neither a level of the levels folder nor one of your own "
                                  "levels\n");
    }

    // The player's own copy of the level, in their data folder.
    const fs::path data = folder / "data";
    // "mine (yours)" stands for mine.lvl in this folder. It has the same text as narrow.lvl, so
    // the hash in the replay still fits. The variable is set around the one run only, to keep
    // other tests from seeing it.
    write(data / "velmora" / "levels" / "mine.lvl", contents(folder / "levels" / "narrow.lvl"));
    write(folder / "own.replay", replaced(proof, "level narrow", "level mine (yours)"));
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    const ToolRun own = run({"replay", "own.replay"});
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(own.status, 0) << own.err;
    EXPECT_TRUE(own.out.ends_with("\nmatches\n")) << own.out;

    // A program name a terminal would act on is no replay of the game's.
    write(folder / "program.replay",
          replaced(proof, "program " VELMORA_VERSION, "program 1.0\x1b]2;TITLE\a"));
    // The version holds an escape sequence that sets a terminal's title. The exact message proves
    // that none of it is echoed.
    const ToolRun program = run({"replay", "program.replay"});
    EXPECT_EQ(program.status, 2);
    EXPECT_EQ(program.err,
              "Error: Replay program.replay: line 2: the program version is not a plain text\n");
}

// A replay that carries its level, of a generated level and of an own level, proves itself
// in a folder where no file of its level is, and its code gives the same file back.
TEST_F(ToolReplays, AReplayCarryingItsLevelMatchesWithNoLevelFileAround) {
    const fs::path away = folder / "away";
    fs::create_directories(away);
    ASSERT_EQ(runTool({"generate", "--seed", "41", "--difficulty", "2", "-o", "endless-41-2.lvl"},
                      away.string())
                  .status,
              0);
    const ToolRun solved =
        runTool({"solve", "endless-41-2.lvl", "--replay", "sky.replay"}, away.string());
    ASSERT_EQ(solved.status, 0) << solved.err;
    // From here on the replay's own level text is the only source of the level.
    fs::remove(away / "endless-41-2.lvl");
    write(away / "own.replay", replaced(carrying, "level narrow", "level mine (yours)"));
    // An empty data folder makes sure that "mine" can't be found among the levels of whoever runs
    // the tests.
    const fs::path empty = folder / "no-data";
    fs::create_directories(empty);
    ::setenv("XDG_DATA_HOME", empty.c_str(), 1);
    for (const std::string file : {"sky.replay", "own.replay"}) {
        SCOPED_TRACE(file);
        const ToolRun replay = runTool({"replay", file}, away.string());
        EXPECT_EQ(replay.status, 0) << replay.err;
        EXPECT_TRUE(replay.out.ends_with("\nmatches\n")) << replay.out;
        const ToolRun code = runTool({"code", file}, away.string());
        ASSERT_EQ(code.status, 0) << code.err;
        EXPECT_TRUE(code.out.starts_with("velmora-replay-1.")) << code.out;
        // 600 characters of code and the line end, which is cut off before the code is passed on
        // as an argument.
        EXPECT_LE(code.out.size(), 601u);
        const ToolRun decoded =
            runTool({"decode", code.out.substr(0, code.out.size() - 1), "-o", "back.replay"},
                    away.string());
        EXPECT_EQ(decoded.status, 0) << decoded.err;
        // The second round writes back.replay again, so this also shows that decode replaces an
        // existing file.
        EXPECT_EQ(contents(away / "back.replay"), contents(away / file));
    }
    ::unsetenv("XDG_DATA_HOME");
    // A replay kept before, with its level in the levels folder, gets a code that carries it.
    const ToolRun old = run({"code", "proof.replay"});
    ASSERT_EQ(old.status, 0) << old.err;
    const ToolRun decoded = run({"decode", old.out.substr(0, old.out.size() - 1)});
    // Without -o the decoded file goes to standard output. It equals the replay solve first wrote,
    // so coding a first-version replay adds the level found in levels/ and raises the version.
    EXPECT_EQ(decoded.out, carrying);
}

// The command line's codes: a level's and a generated level's code and back, and a code
// that is not whole refused in one line, status 2.
TEST_F(ToolReplays, CodesOfLevelsAndSkiesComeBackAsTheirFiles) {
    const ToolRun code = run({"code", "levels/narrow.lvl"});
    ASSERT_EQ(code.status, 0) << code.err;
    EXPECT_TRUE(code.out.starts_with("velmora-level-1.")) << code.out;
    const std::string line = code.out.substr(0, code.out.size() - 1);
    const ToolRun decoded = run({"decode", line, "-o", "back.lvl"});
    EXPECT_EQ(decoded.status, 0) << decoded.err;
    EXPECT_EQ(decoded.out, "back.lvl: level\n");
    EXPECT_EQ(run({"check", "back.lvl"}).out, "back.lvl: valid\n");
    // Compared by code and not by bytes, because the writer may spell a number differently from
    // the source file, "1.0" as "1".
    EXPECT_EQ(run({"code", "back.lvl"}).out, code.out);

    // Four characters short: refused as a whole, and no output file may be left behind.
    const ToolRun cut = run({"decode", line.substr(0, line.size() - 4), "-o", "cut.lvl"});
    EXPECT_EQ(cut.status, 2);
    EXPECT_EQ(cut.err, "Error: the level code is cut short\n");
    EXPECT_FALSE(fs::exists(folder / "cut.lvl"));

    const ToolRun daily = run({"daily", "2027-01-03", "-o", "daily.lvl"});
    ASSERT_EQ(daily.status, 0) << daily.err;
    // With -o, daily prints a line that holds the sky code, followed by a comma; the code is cut
    // out between the two. Decoding it must rebuild the day's level byte for byte.
    const std::string sky = daily.out.substr(daily.out.find("velmora-sky-"));
    const ToolRun skyDecoded = run({"decode", sky.substr(0, sky.find(',')), "-o", "sky.lvl"});
    EXPECT_EQ(skyDecoded.status, 0) << skyDecoded.err;
    EXPECT_EQ(contents(folder / "sky.lvl"), contents(folder / "daily.lvl"));
    // Without -o the level itself is printed, and the same date must give the same level again.
    EXPECT_EQ(run({"daily", "2027-01-03"}).out, contents(folder / "daily.lvl"));
    EXPECT_EQ(run({"daily", "2027-02-30"}).err,
              "Error: '2027-02-30' is not a date YYYY-MM-DD from 2000 on\n");
}

TEST_F(ToolReplays, RenderDrawsTheReplaysFlight) {
    const ToolRun drawn =
        run({"render", "levels/narrow.lvl", "--replay", "proof.replay", "-o", "flight.png"});
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    const ToolRun plain = run({"render", "levels/narrow.lvl", "-o", "plain.png"});
    EXPECT_EQ(plain.status, 0) << plain.err;
    // The first four bytes of the PNG signature. The inequality after it shows that the flight
    // changes the picture, not that it is drawn in the right place.
    EXPECT_TRUE(contents(folder / "flight.png").starts_with("\x89PNG"));
    EXPECT_NE(contents(folder / "flight.png"), contents(folder / "plain.png"));
}

// Needs no folder: the test makes none of the files named, so each refusal must come from the
// arguments alone. Such errors start with "velmora-level: ", not "Error: ".
TEST(ToolReplayCommandLine, RefusesWrongUseWithOneLine) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"replay"}, "replay needs exactly one replay file"},
        {{"replay", "a.replay", "b.replay"}, "replay needs exactly one replay file"},
        {{"replay", "a.replay", "--level"}, "--level needs a value"},
        {{"replay", "a.replay", "--angle", "90"},
         "unknown option '--angle' for replay (try --help)"},
        {{"render", "narrow.lvl", "-o", "x.png", "--replay", "a.replay", "--angle", "90", "--speed",
          "3"},
         "render draws either a shot or --replay, not both"},
        {{"solve", "narrow.lvl", "--replay="}, "--replay needs a file name"},
        {{"simulate", "narrow.lvl", "--angle", "90", "--speed", "3", "--replay", "a.replay"},
         "unknown option '--replay' for simulate (try --help)"},
    };
    for (const auto& [args, message] : cases) {
        const ToolRun run = runTool(args);
        EXPECT_EQ(run.status, 2) << args[0];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "velmora-level: " + message + "\n");
    }
}

}  // namespace
