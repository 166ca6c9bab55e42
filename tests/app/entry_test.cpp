/*
 * Drives runEntry and playCatalogue against real level files, with a string stream as standard
 * input and a recording callback in place of the game. A test writes its files, calls the entry,
 * then compares the returned status, the text sent to std::cout and the levels the callback was
 * handed. The calls share process-wide state: the working directory, the buffer of std::cout,
 * levelCatalog and levelIndex. The fixture prepares all four before a test and puts the directory
 * and the buffer back after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/entry.hpp"
#include "levels/level_catalog.hpp"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

// The 2 on the second line is the planet count, with one line for each planet after it. Two is the
// fewest the loader accepts.
constexpr const char* playableLevel =
    "0\n2\n10 30 0.2 0.5 1 640 200 0 0\n100 30 1 0.4 0.2 640 500 0 0\n0\n0\n";
constexpr const char* onePlanetLevel = "0\n1\n10 30 0.2 0.5 1 640 200 0 0\n0\n0\n";

// Runs each test in a fresh working directory with a levels folder, and captures
// standard output.
class Entry : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string;
        // afterwards it holds the path of the new directory.
        std::string pattern = (fs::temp_directory_path() / "velmora-entry-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        workDir = pattern;
        previousDir = fs::current_path();
        fs::current_path(workDir);
        fs::create_directory("levels");
        // The old buffer is kept because std::cout outlives the fixture and must not be left
        // pointing into output.
        previousOut = std::cout.rdbuf(output.rdbuf());
        // Both are globals that outlast a test, so entries left by an earlier test would otherwise
        // be played or counted here.
        levelCatalog.clear();
        levelIndex = 0;
    }
    // The stream gets its buffer back while output still exists, and the process leaves the
    // directory before it is deleted.
    void TearDown() override {
        std::cout.rdbuf(previousOut);
        fs::current_path(previousDir);
        fs::remove_all(workDir);
    }

    // The path is relative, so this works only after SetUp has changed directory. The temporary
    // stream closes at the end of the statement, which puts the text on disk before the entry
    // reads it.
    static void writeLevel(const std::string& name, const char* text) {
        std::ofstream("levels/" + name + ".lvl") << text;
    }

    // A runner that records what it was given.
    GameRunner recorder(int status = 0) {
        // The callback holds a pointer to the fixture, so it must not outlive the test. The status
        // it returns lets a test tell the runner's result from the entry's own.
        return [this, status](Level& level) {
            played.push_back(level.name);
            // Tests that the bodies were registered before the level was handed over. The calls to
            // at need two planets and throw if there are fewer.
            registered = !level.registry.empty() && level.planets.at(0).mark == 100 &&
                         level.planets.at(1).mark == 100;
            // Read during the call, so it shows the index chosen before the level starts, not a
            // later one.
            indexWhenPlayed = levelIndex;
            return status;
        };
    }

    fs::path workDir;
    fs::path previousDir;
    std::ostringstream output;
    std::streambuf* previousOut = nullptr;
    std::vector<std::string> played;
    bool registered = false;
    // No test expects 99, so a runner that was not called cannot pass for one that saw index 0.
    std::uint32_t indexWhenPlayed = 99;
};

// The prompt has no line break of its own, so the expected texts add one before whatever is
// printed next.
const std::string emptyCatalogueLines =
    "Directory 'level' must contain at least 1 valid level with file extension '.lvl'\n"
    "Press Enter to exit";

}  // namespace

TEST_F(Entry, EmptyCatalogueWaitsForOneLineAndEnds) {
    writeLevel("broken", onePlanetLevel);
    std::ofstream("levels/notes.txt") << "not a level";
    std::istringstream in("\nleft over\n");
    // A returned 5 would mean the runner was called; with nothing to play the result is 0.
    EXPECT_EQ(runEntry({}, in, recorder(5)), 0);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(output.str(),
              "Error: Level needs at least 2 planets\n"
              "Error: levels/broken.lvl:2: the planet count is 1\nLoaded levels: 0\n" +
                  emptyCatalogueLines + "\nLevels in the folder 'levels': broken\n");
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "left over") << "exactly one line is read";
}

TEST_F(Entry, EmptyCatalogueWithoutALevelsFolder) {
    fs::remove("levels");
    // The input is at its end from the start, so the wait for Enter has to finish without a line.
    std::istringstream in("");
    EXPECT_EQ(runEntry({}, in, recorder()), 0);
    EXPECT_EQ(output.str(), "Loaded levels: 0\n" + emptyCatalogueLines +
                                "\nThere is no folder 'levels' in the working directory " +
                                fs::current_path().string() +
                                ": start the game in the folder that holds it\n");
}

TEST_F(Entry, AMistypedNameIsToldTheLevelsThatExist) {
    writeLevel("02-long throw", playableLevel);
    writeLevel("01-first", playableLevel);
    writeLevel("broken", onePlanetLevel);
    std::ofstream("levels/readme.txt") << "not a level";
    std::istringstream in("\n");
    // Only the named file is tried, so the broken level causes no error lines here. The list that
    // follows goes by file name, sorted, and therefore still includes it.
    EXPECT_EQ(runEntry({"01-frist"}, in, recorder()), 1)
        << "a named level that cannot be played fails";
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(output.str(), "Could not open levels/01-frist.lvl\nLoaded levels: 0\n" +
                                emptyCatalogueLines +
                                "\nLevels in the folder 'levels': 01-first, 02-long throw, "
                                "broken\n");
    // Drops the text of the first run, so the search below sees only what an existing but empty
    // folder prints.
    output.str({});
    fs::remove_all("levels");
    fs::create_directory("levels");
    std::istringstream again("\n");
    runEntry({"01-first"}, again, recorder());
    EXPECT_NE(output.str().find("\nThe folder 'levels' holds no '.lvl' file\n"), std::string::npos);
}

TEST_F(Entry, PrintsNoNameThatCouldActOnTheTerminal) {
    // The catalogue refuses the hostile names with one escaped line each; the list of
    // levels that exist leaves them out.
    writeLevel("ok", playableLevel);
    // An escape sequence that sets a terminal's title, closed by a bell; the next name would split
    // one line of output into two.
    writeLevel("\x1b]0;owned\x07", playableLevel);
    writeLevel("two\nlines", playableLevel);
    std::istringstream in("\n");
    // The name typed as an argument is escaped like a file name: its escape character comes out as
    // the four characters \033.
    EXPECT_EQ(runEntry({"\x1b[2J"}, in, recorder()), 1);
    EXPECT_EQ(output.str(),
              "Error: $'levels/\\033[2J.lvl': the file name holds a control "
              "character\nLoaded levels: 0\n" +
                  emptyCatalogueLines + "\nLevels in the folder 'levels': ok\n");
    output.str({});
    std::istringstream none;
    runEntry({}, none, recorder());
    const std::string printed = output.str();
    EXPECT_EQ(printed.find('\x1b'), std::string::npos);
    EXPECT_NE(printed.find("Error: $'levels/\\033]0;owned\\a.lvl': "), std::string::npos);
    EXPECT_NE(printed.find("Error: $'levels/two\\nlines.lvl': "), std::string::npos);
    EXPECT_NE(printed.find("Loaded levels: 1\nok\nLoading level: ok\n"), std::string::npos);
}

TEST_F(Entry, WithoutArgumentPlaysTheFirstOfAllLevels) {
    writeLevel("level2", playableLevel);
    writeLevel("level10", playableLevel);
    writeLevel("bad", onePlanetLevel);
    std::istringstream in;
    // Names are ordered as text, so level10 comes before level2 because '1' sorts before '2'. The
    // runner's 3 comes back as the result.
    EXPECT_EQ(runEntry({}, in, recorder(3)), 3);
    EXPECT_EQ(played, std::vector<std::string>{"level10"});
    EXPECT_TRUE(registered);
    EXPECT_EQ(indexWhenPlayed, 0u);
    EXPECT_EQ(output.str(),
              "Error: Level needs at least 2 planets\n"
              "Error: levels/bad.lvl:2: the planet count is 1\n"
              "Loaded levels: 2\nlevel10\nlevel2\nLoading level: level10\n");
}

TEST_F(Entry, OnlyTheFirstArgumentCounts) {
    writeLevel("alpha", playableLevel);
    writeLevel("beta", playableLevel);
    std::istringstream in;
    // The later arguments are ignored, even _loadAll, and a negative status is passed on
    // unchanged.
    EXPECT_EQ(runEntry({"beta", "alpha", "_loadAll"}, in, recorder(-1)), -1);
    EXPECT_EQ(played, std::vector<std::string>{"beta"});
    EXPECT_EQ(levelCatalog, LevelCatalog{"beta"});
    EXPECT_EQ(output.str(), "Loaded levels: 1\nbeta\nLoading level: beta\n");
}

TEST_F(Entry, ExplicitLoadAllIsLikeNoArgument) {
    writeLevel("alpha", playableLevel);
    std::istringstream in;
    runEntry({"_loadAll"}, in, recorder());
    EXPECT_EQ(played, std::vector<std::string>{"alpha"});
}

TEST_F(Entry, StartLevelThatBrokeIsSkipped) {
    writeLevel("beta", playableLevel);
    writeLevel("gamma", onePlanetLevel);
    // The catalogue is filled by hand, so playCatalogue meets names that no load has checked. It
    // moves on from index 0 past two failures and plays at index 2.
    levelCatalog = {"alpha", "gamma", "beta"};  // alpha has no file any more
    std::istringstream in;
    EXPECT_EQ(playCatalogue(in, recorder(0)), 0);
    EXPECT_EQ(played, std::vector<std::string>{"beta"});
    EXPECT_EQ(indexWhenPlayed, 2u) << "restart and next level go on from the level played";
    EXPECT_EQ(output.str(),
              "Could not open levels/alpha.lvl\n"
              "Error: level 'alpha' can no longer be played\n"
              "Error: Level needs at least 2 planets\n"
              "Error: levels/gamma.lvl:2: the planet count is 1\n"
              "Error: level 'gamma' can no longer be played\n"
              "Loading level: beta\n");
}

TEST_F(Entry, NoLevelLeftEndsLikeAnEmptyCatalogue) {
    writeLevel("gamma", onePlanetLevel);
    levelCatalog = {"gamma"};
    std::istringstream in("\n");
    // Once the last name has failed, the same message and wait follow as for an empty catalogue,
    // and the runner's 4 is not returned.
    EXPECT_EQ(playCatalogue(in, recorder(4)), 0);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(output.str(),
              "Error: Level needs at least 2 planets\n"
              "Error: levels/gamma.lvl:2: the planet count is 1\n"
              "Error: level 'gamma' can no longer be played\n" +
                  emptyCatalogueLines + "\nLevels in the folder 'levels': gamma\n");
}
