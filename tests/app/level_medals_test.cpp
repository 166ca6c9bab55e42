// The medals of the game: a campaign level's goals read from its file at once, any other
// level's set in the background while an attempt that ended waits for them, and each
// medal's best replay kept, never replaced by a worse one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "analysis/goal_lines.hpp"
#include "app/play/level_medals.hpp"
#include "levels/level_reader.hpp"
#include "replay/replay_file.hpp"

namespace velmora {
namespace {

namespace fs = std::filesystem;

const std::string levelsFolder = std::string(VELMORA_SOURCE_DIR) + "/levels";
constexpr const char* deepWell = "14-deep-well";

class Medals : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() /
            ("velmora-medals-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        std::ostringstream messages;
        level = readLevelFile(levelsFolder + "/" + deepWell + ".lvl", messages);
        level.registerBodies();
        goals = *shippedGoals(levelsFolder + "/" + deepWell + ".lvl", level.contentHash);
    }
    void TearDown() override { fs::remove_all(folder); }

    RecordedAttempt attemptOf(GoalKind kind) const {
        return {goalReplay(level, *goals.find(kind), "test"), true};
    }
    static void waitForGoals(LevelMedals& medals) {
        for (int i = 0; i < 600 && !medals.goals(); ++i) {
            medals.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    fs::path folder;
    Level level;
    LevelGoals goals;
    std::ostringstream out;
};

TEST_F(Medals, ACampaignLevelsGoalsAreThereAtOnce) {
    LevelMedals medals({deepWell}, levelsFolder, folder, out);
    ASSERT_NE(medals.goalsOf(deepWell), nullptr);
    EXPECT_EQ(medals.campaignGoalCount(), goals.goals.size());
    medals.levelLoaded(level);
    ASSERT_TRUE(medals.goals());
    medals.attemptFinished(attemptOf(GoalKind::Swift));
    ASSERT_TRUE(medals.lastEarned());
    EXPECT_EQ(medals.lastEarned()->reached,
              (std::vector<GoalKind>{GoalKind::Landed, GoalKind::Quick, GoalKind::Swift}));
    const auto news = medals.takeNews();
    ASSERT_TRUE(news);
    EXPECT_EQ(news->bits, 0b0111);
    EXPECT_EQ(news->levelName, deepWell);
    EXPECT_FALSE(medals.takeNews()) << "told once";
    // A new load forgets the banner's medals.
    medals.levelLoaded(level);
    EXPECT_FALSE(medals.lastEarned());
}

TEST_F(Medals, AnotherLevelsGoalsAreSetWhileTheAttemptWaits) {
    LevelMedals medals({}, levelsFolder, folder, out);
    level.name = "mine (yours)";
    medals.levelLoaded(level);
    EXPECT_FALSE(medals.goals());
    RecordedAttempt attempt = attemptOf(GoalKind::Harvest);
    attempt.replay.levelName = level.name;
    medals.attemptFinished(attempt);
    EXPECT_TRUE(medals.judging() || medals.goals());
    waitForGoals(medals);
    medals.poll();
    ASSERT_TRUE(medals.goals());
    EXPECT_EQ(goalLines(*medals.goals()), goalLines(goals)) << "the same goals as the file's";
    EXPECT_FALSE(medals.judging());
    ASSERT_TRUE(medals.lastEarned());
    EXPECT_EQ(medals.lastEarned()->reached,
              (std::vector<GoalKind>{GoalKind::Landed, GoalKind::Harvest}));
    EXPECT_NE(medals.goalsOf(level.name), nullptr) << "known to the level select from now on";
}

TEST_F(Medals, AWinOnALevelLeftBeforeItsGoalsStillEarnsItsMedals) {
    LevelMedals medals({deepWell}, levelsFolder, folder, out);
    Level mine = level.clone();
    mine.name = "mine (yours)";
    medals.levelLoaded(mine);
    RecordedAttempt attempt = attemptOf(GoalKind::Swift);
    attempt.replay.levelName = mine.name;
    medals.attemptFinished(attempt);
    // On to the campaign's level at once: the banner there is its own.
    medals.levelLoaded(level);
    std::optional<EarnedMedals> news;
    for (int i = 0; i < 600 && !news; ++i) {
        medals.poll();
        news = medals.takeNews();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(news);
    EXPECT_EQ(news->levelName, mine.name);
    EXPECT_EQ(news->bits, 0b0111);
    EXPECT_FALSE(medals.lastEarned());
    EXPECT_NE(medals.goalsOf(mine.name), nullptr);
}

TEST_F(Medals, EachMedalKeepsItsBestReplay) {
    LevelMedals medals({deepWell}, levelsFolder, folder, out);
    medals.levelLoaded(level);
    const fs::path quick = folder / medalReplayFileName(GoalKind::Quick, deepWell);
    medals.attemptFinished(attemptOf(GoalKind::Swift));
    ASSERT_TRUE(readReplayFile(quick).replay);
    const std::uint32_t fastest = readReplayFile(quick).replay->outcome.ticks;
    // The solver's shot lands within Quick's ticks too, later: Quick's replay stays.
    medals.attemptFinished(attemptOf(GoalKind::Landed));
    EXPECT_EQ(medals.lastEarned()->reached,
              (std::vector<GoalKind>{GoalKind::Landed, GoalKind::Quick}));
    EXPECT_EQ(readReplayFile(quick).replay->outcome.ticks, fastest);
    // Landed's is the better win: the same score, fewer ticks first, so it stays too.
    const fs::path landed = folder / medalReplayFileName(GoalKind::Landed, deepWell);
    EXPECT_EQ(readReplayFile(landed).replay->outcome.ticks, fastest);
    EXPECT_FALSE(fs::exists(folder / medalReplayFileName(GoalKind::Harvest, deepWell)));
    // A replay that does not play back as recorded earns nothing.
    RecordedAttempt forged = attemptOf(GoalKind::Harvest);
    forged.replay.outcome.score += 100;
    medals.attemptFinished(forged);
    EXPECT_FALSE(medals.lastEarned());
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace velmora
