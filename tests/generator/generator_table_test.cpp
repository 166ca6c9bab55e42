#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "analysis/attempt.hpp"
#include "generator/difficulty_band.hpp"
#include "generator/endless_play.hpp"
#include "generator/fair_win.hpp"
#include "generator/generator.hpp"
#include "generator/level_checks.hpp"
#include "generator/sky_rating.hpp"
#include "levels/level_reader.hpp"

namespace velmora {
namespace {

// Seeds per difficulty: one in every test run (a level and its second generation cost seconds),
// all twenty with VELMORA_GENERATOR_SEEDS=20.
std::uint64_t seedsPerDifficulty() {
    const char* wanted = std::getenv("VELMORA_GENERATOR_SEEDS");
    return wanted != nullptr ? std::strtoull(wanted, nullptr, 10) : 1;
}

Level shippedLevel(const std::string& name) {
    std::ostringstream messages;
    Level level =
        readLevelFile(std::string(VELMORA_SOURCE_DIR) + "/levels/" + name + ".lvl", messages);
    level.registerBodies();
    return level;
}

// Every generated level, read back from its text as a player's game reads it, meets every
// rule, and its published shot wins as simulate plays it.
class GeneratedLevelsOf : public testing::TestWithParam<std::uint32_t> {};

TEST_P(GeneratedLevelsOf, MeetEveryRuleAndTheirBand) {
    const std::uint32_t difficulty = GetParam();
    for (std::uint64_t seed = 0; seed < seedsPerDifficulty(); ++seed) {
        const EndlessLevel id{seed, difficulty};
        SCOPED_TRACE(endlessLevelName(id));
        const auto generated = generateLevel(id);
        ASSERT_TRUE(generated);

        std::ostringstream messages;
        Level level = parseLevel(generated->text, "generated.lvl", messages);
        ASSERT_TRUE(level.playable());
        EXPECT_EQ(messages.str(), "");
        level.registerBodies();

        const auto shot = publishedShot(generated->text);
        ASSERT_TRUE(shot) << generated->text;
        EXPECT_EQ(shot->angleTenths, generated->shot.angleTenths);
        EXPECT_EQ(shot->speedTenths, generated->shot.speedTenths);
        Shot played;
        played.angleDegrees = shot->angleTenths / 10.0;
        played.hudSpeed = shot->speedTenths / 10.0;
        const AttemptResult result = playAttempt(level, played);
        EXPECT_EQ(result.outcome, Outcome::Won);
        EXPECT_EQ(result.ticks, shot->ticks);
        EXPECT_LE(result.ticks, fairWinTicks);

        const auto ends = endsProblem(level);
        EXPECT_FALSE(ends) << *ends;
        const auto overlap = overlapProblem(level);
        EXPECT_FALSE(overlap) << *overlap;
        const auto shotFault = shotProblem(level, shot->angleTenths, shot->speedTenths);
        EXPECT_FALSE(shotFault) << *shotFault;
        if (difficulty >= straightShotRuleFrom) {
            const auto straight = straightShotProblem(level).problem;
            EXPECT_FALSE(straight) << *straight;
        }

        const auto rating = rateSky(level);
        ASSERT_TRUE(rating);
        EXPECT_TRUE(bandFor(difficulty).holds(*rating)) << ratingText(*rating);
        ASSERT_TRUE(rating->widest);
        EXPECT_EQ(rating->widest->windowTenths, shot->windowTenths);
        EXPECT_EQ(rating->wonAims, generated->rating.wonAims);

        // One thread instead of all: the same bytes.
        GenerateOptions oneThread;
        oneThread.threads = 1;
        const auto again = generateLevel(id, oneThread);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->text, generated->text);
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulty, GeneratedLevelsOf, testing::Range(1u, 6u));

// Seeds far apart give different skies, and a difficulty changes the sky of a seed.
TEST(GeneratedLevels, SeedsAndDifficultiesGiveDifferentSkies) {
    const auto a = generateLevel({1, 1});
    const auto b = generateLevel({2, 1});
    const auto c = generateLevel({1, 2});
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a->text, b->text);
    EXPECT_NE(a->text, c->text);
}

// A stop request ends a generation at once, without a level.
TEST(GeneratedLevels, StopEndsWithoutALevel) {
    StopRequest stop;
    stop.raise();
    GenerateOptions options;
    options.stop = &stop;
    EXPECT_FALSE(generateLevel({3, 4}, options));
}

TEST(StraightShotRule, FindsTheOpenLineAndNotTheBlockedOne) {
    const auto open = straightShotProblem(shippedLevel("01-first-flight"));
    EXPECT_TRUE(open.problem);
    EXPECT_FALSE(open.stopped);
    const auto blocked = straightShotProblem(shippedLevel("12-twin-holes"));
    EXPECT_FALSE(blocked.problem) << *blocked.problem;
    EXPECT_FALSE(blocked.stopped);
}

TEST(ShotRule, TheCampaignsShotsAndAMiss) {
    const Level level = shippedLevel("01-first-flight");
    const auto published = shotProblem(level, 900, 20);
    EXPECT_FALSE(published) << *published;
    const auto miss = shotProblem(level, 0, 70);
    ASSERT_TRUE(miss);
    EXPECT_NE(miss->find("does not win"), std::string::npos) << *miss;
}

void waitForNext(const EndlessPlay& play) {
    while (!play.nextReady()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A run plays the tool's levels of its seeds, restarts the one being played, and counts
// only levels won one after another: a level left unwon ends the run.
TEST(EndlessPlay, PlaysTheSeedsInTurnAndCountsTheRun) {
    EndlessPlay play(41, 1);
    Level level;
    level.name = "before";
    EXPECT_FALSE(play.load(level, true)) << "nothing to restart before the first level";
    waitForNext(play);
    ASSERT_TRUE(play.load(level, false));
    EXPECT_EQ(level.name, "endless-41-1");
    EXPECT_TRUE(level.registry.empty()) << "the game registers the level it loads";
    const auto first = generateLevel({41, 1});
    ASSERT_TRUE(first);
    EXPECT_EQ(level.planets.size(), first->records.planets.size());

    play.won();
    play.won();
    EXPECT_EQ(play.run(), 1u);
    ASSERT_TRUE(play.load(level, true));
    EXPECT_EQ(level.name, "endless-41-1");

    waitForNext(play);
    ASSERT_TRUE(play.load(level, false));
    EXPECT_EQ(level.name, "endless-42-1");
    EXPECT_EQ(play.run(), 1u);
    waitForNext(play);
    ASSERT_TRUE(play.load(level, false));
    EXPECT_EQ(level.name, "endless-43-1");
    EXPECT_EQ(play.run(), 0u) << "endless-42-1 was left unwon";
    EXPECT_EQ(play.best(), (EndlessRecord{1, 1}));
}

}  // namespace
}  // namespace velmora
