// The campaign's goals as the level files carry them: set on the levels as they are now
// (the same goals again when set again), and every goal reached by flying its own shot
// through the game, as a replay the game would have recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "analysis/goal_lines.hpp"
#include "analysis/level_goals.hpp"
#include "analysis/medal_judge.hpp"
#include "levels/level_reader.hpp"
#include "replay/replay_player.hpp"

namespace velmora {
namespace {

// Checks that the goals stored in each campaign level file match those computed from the level
// now, and that each goal's own shot reaches it. The .lvl files are listed and sorted, as
// directory iteration has no fixed order, and the test runs once per file. A run first compares
// the stored hash with the level's, then recomputes the goals, then replays and judges each stored
// shot.
std::vector<std::string> campaignFiles() {
    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) + "/levels")) {
        if (entry.path().extension() == ".lvl")
            files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class CampaignGoals : public ::testing::TestWithParam<std::string> {};

TEST_P(CampaignGoals, AreTheLevelsOwnAndEachShotReachesItsGoal) {
    const std::string& file = GetParam();
    std::ostringstream messages;
    Level level = readLevelFile(file, messages);
    level.registerBodies();
    const ReadGoals read = readGoalFile(file);
    ASSERT_TRUE(read.goals) << file << " has no goal lines " << read.fault
                            << "; set them with `make goals`";
    ASSERT_EQ(read.goals->levelHash, level.contentHash)
        << file << " changed since its goals were set; set them again with `make goals`";
    const LevelGoals& shipped = *read.goals;

    const ComputedGoals computed = computeGoals(level);
    ASSERT_FALSE(computed.stopped);
    // Compared as the text lines a file would hold. A mismatch does not end the test, so the
    // stored shots are still flown below.
    EXPECT_EQ(goalLines(computed.goals), goalLines(shipped))
        << "the goals set now differ from the file's; set them again with `make goals`";

    ASSERT_TRUE(shipped.find(GoalKind::Landed) && shipped.find(GoalKind::Quick) &&
                shipped.find(GoalKind::Swift))
        << "every campaign level can be won";
    for (const Goal& goal : shipped.goals) {
        SCOPED_TRACE(goalLine(goal));
        const Replay replay = goalReplay(level, goal, "test");
        const ReplayPlayback playback = playReplay(level, replay);
        // Stops here on any other end, since ticks and score are compared as those of a win.
        ASSERT_EQ(playback.end, AttemptEnd::Won);
        EXPECT_EQ(playback.ticks, goal.shotTicks);
        EXPECT_EQ(playback.score, goal.shotScore);
        // Judged on what the playback gave, not on the figures stored with the goal.
        EXPECT_TRUE(goal.reachedBy({true, playback.ticks, playback.score}));
        const MedalVerdict verdict = judgeMedals(level, shipped, replay);
        EXPECT_TRUE(verdict.proven);
        // One flight may reach several goals, so its own kind only has to be among them.
        EXPECT_NE(std::find(verdict.reached.begin(), verdict.reached.end(), goal.kind),
                  verdict.reached.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignGoals, ::testing::ValuesIn(campaignFiles()),
                         [](const auto& info) {
                             std::string name = std::filesystem::path(info.param).stem().string();
                             // GoogleTest allows only letters, digits and underscores in these
                             // names: 15-last-gate becomes 15_last_gate.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace velmora
