// velmora --replay FILE: a replay of a campaign level plays on levels/NAME.lvl, one of the
// player's own levels on its file in their folder; a level that is gone is one line.
#include "app/replay_option.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "levels/level_reader.hpp"
#include "levels/own_levels.hpp"
#include "replay/replay_file.hpp"
#include "support/level_files.hpp"
#include "support/output_capture.hpp"

using namespace velmora;
using velmora::testing::OutputCapture;
using velmora::testing::TemporaryFolder;
using velmora::testing::twoPlanets;
using velmora::testing::WorkingDirectory;

namespace {

// Runs the --replay option inside a temporary folder that holds one campaign level and one own
// level. A test records a replay file with replayOf, hands it to run, then checks the returned
// code, the text in out, the captured console text and what the watch runner received. The runner
// only notes the level's name and hash, so no flight is simulated. SetUp enters the folder before
// any run, because campaign levels are looked up under the relative path levels/.
struct ReplayOption : ::testing::Test {
    TemporaryFolder folder;
    OutputCapture console;
    // Declared after folder, so it is destroyed before the folder it points into.
    std::optional<WorkingDirectory> here;
    std::istringstream in;
    std::ostringstream out;
    // What the game was asked to watch.
    std::optional<std::string> watchedName;
    std::uint64_t watchedHash = 0;
    // The 7 differs from the 1 of a missing level, so getting it back from run shows that the
    // runner's own result was passed on.
    ReplayRunner watch = [this](Level& level, const Replay&) {
        watchedName = level.name;
        watchedHash = level.contentHash;
        return 7;
    };

    void SetUp() override {
        folder.write("levels/a.lvl", twoPlanets());
        folder.write("mine/x.lvl", twoPlanets("100 30 0.2 0.5 1.0 300 360 0 0"));
        here.emplace(folder.path());
    }

    // A replay of the level `key` names, recorded on the file's contents.
    std::string replayOf(const std::string& key, const std::string& levelFile) {
        Replay replay;
        replay.programVersion = "1.0.0";
        replay.levelName = key;
        replay.levelHash = readLevelFile((folder.path() / levelFile).string()).contentHash;
        replay.outcome = {AttemptEnd::Won, 465, 200};
        const std::filesystem::path file = folder.path() / "kept.replay";
        // An empty optional means the file was written. EXPECT is used because gtest's ASSERT
        // macros cannot stand in a function that returns a value.
        EXPECT_EQ(writeReplayFile(file, replay), std::nullopt);
        return file.string();
    }

    int run(const std::string& replayFile, const std::filesystem::path& ownFolder) {
        return *answerReplayOption({"--replay", replayFile}, in, out, watch, ownFolder);
    }
};

TEST_F(ReplayOption, AReplayOfAnOwnLevelPlaysOnItsFileInThePlayersFolder) {
    const std::string file = replayOf(ownLevelKey("x"), "mine/x.lvl");
    EXPECT_EQ(run(file, folder.path() / "mine"), 7);
    EXPECT_EQ(watchedName, ownLevelKey("x"));
    EXPECT_EQ(watchedHash, readLevelFile((folder.path() / "mine/x.lvl").string()).contentHash);
    EXPECT_EQ(out.str(), "Loading your level: " + (folder.path() / "mine/x.lvl").string() + "\n");
    EXPECT_EQ(console.take(), "");
}

TEST_F(ReplayOption, AGoneOwnLevelIsOneLineAndNothingPlays) {
    const std::string file = replayOf(ownLevelKey("x"), "mine/x.lvl");
    // The first folder was never created, the second is an empty path; both must end in the same
    // one-line answer.
    for (const std::filesystem::path& ownFolder :
         {folder.path() / "elsewhere", std::filesystem::path{}}) {
        out.str({});
        EXPECT_EQ(run(file, ownFolder), 1);
        EXPECT_EQ(watchedName, std::nullopt);
        const std::string said = out.str();
        EXPECT_FALSE(said.empty());
        // The first newline must also be the last character, which makes it exactly one line. On
        // an empty string both sides would wrap to npos and agree, so the emptiness check above is
        // needed.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        EXPECT_NE(said.find("x"), std::string::npos) << said;
    }
}

TEST_F(ReplayOption, AReplayOfACampaignLevelPlaysOnTheLevelsFolder) {
    const std::string file = replayOf("a", "levels/a.lvl");
    EXPECT_EQ(run(file, folder.path() / "mine"), 7);
    EXPECT_EQ(watchedName, "a");
    // A campaign level reports its loading on the console and leaves out empty, the reverse of an
    // own level. The count is 1 because mine/x.lvl is not part of the catalog.
    EXPECT_EQ(console.take(), "Loaded levels: 1\na\nLoading level: a\n");
    EXPECT_EQ(out.str(), "");
}

}  // namespace
