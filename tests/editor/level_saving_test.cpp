// Saving an own level at the edges the player can reach: the longest name Save As allows,
// and what a save killed before its rename left beside the level.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "editor/level_saving.hpp"
#include "levels/own_levels.hpp"
#include "replay/replay_keeper.hpp"
#include "storage/file_lock.hpp"
#include "storage/kept_file.hpp"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

class LevelSaving : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velmora-saving-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }

    std::set<std::string> names(const fs::path& folder) const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            found.insert(entry.path().filename().string());
        }
        return found;
    }

    fs::path root;
};

// A process id that no longer runs: a child that has ended and been waited for.
long endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

}  // namespace

TEST_F(LevelSaving, ASaveRemovesWhatAKilledSaveLeft) {
    const fs::path folder = root / "levels";
    fs::create_directories(folder);
    const std::string stale = ".velmora-tmp." + std::to_string(endedProcess()) + ".0.mine.lvl";
    const std::string live = ".velmora-tmp." + std::to_string(::getpid()) + ".9.mine.lvl";
    std::ofstream(folder / stale) << "half a le";
    std::ofstream(folder / live) << "being written";
    ASSERT_EQ(replaceLevelFile(folder / "mine.lvl", "0\n2\n"), std::nullopt);
    EXPECT_EQ(names(folder), (std::set<std::string>{"mine.lvl", live}));
}

// Sixty four-byte characters, the most Save As takes: the level, its replays, their lock
// and a best replay kept aside all have names the folder takes.
TEST_F(LevelSaving, TheLongestNameKeepsItsLevelAndItsReplays) {
    std::string name;
    for (int i = 0; i < static_cast<int>(longestLevelName); ++i) name += "\xf0\x9f\x9a\x80";
    ASSERT_EQ(levelNameProblem(name), std::nullopt);
    const fs::path levels = root / "levels";
    ASSERT_EQ(replaceLevelFile(levels / (name + ".lvl"), "0\n2\n"), std::nullopt);

    const fs::path replays = root / "replays";
    fs::create_directories(replays);
    const fs::path best = replays / bestReplayFileName(ownLevelKey(name));
    EXPECT_LE(best.filename().string().size(), std::size_t{NAME_MAX});
    std::ofstream(best) << "not a replay\n";
    const KeptFileOutcome kept = editKeptFile(
        best, 1000,
        [](const WholeFile&) {
            return KeptFileEdit{"a replay\n", true};
        },
        replays / replaysFolderName);
    EXPECT_EQ(kept.failure, std::nullopt);
    EXPECT_TRUE(kept.written);
    ASSERT_TRUE(kept.keptAside);
    for (const std::string& file : names(replays)) {
        EXPECT_LE(file.size(), std::size_t{NAME_MAX}) << file;
    }
    EXPECT_EQ(names(replays).size(), 3u);  // the best, the one aside, the folder's lock
    EXPECT_LE(FileLock::lockPath(best).filename().string().size(), std::size_t{NAME_MAX});
}
