#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

#include "analysis/attempt.hpp"
#include "analysis/attempt_runner.hpp"
#include "generator/candidate.hpp"
#include "generator/difficulty_band.hpp"
#include "generator/endless_play.hpp"
#include "generator/fair_win.hpp"
#include "generator/generator.hpp"
#include "generator/level_checks.hpp"
#include "generator/sky_rating.hpp"
#include "generator/sky_slot.hpp"
#include "levels/level_reader.hpp"
#include "levels/level_writer.hpp"

namespace velmora {
namespace {

// Seeds per difficulty: four in every test run (a level costs about a second), more with
// VELMORA_GENERATOR_SEEDS=N.
std::uint64_t seedsPerDifficulty() {
    const char* wanted = std::getenv("VELMORA_GENERATOR_SEEDS");
    return wanted != nullptr ? std::strtoull(wanted, nullptr, 10) : 4;
}

Level shippedLevel(const std::string& name) {
    std::ostringstream messages;
    Level level =
        readLevelFile(std::string(VELMORA_SOURCE_DIR) + "/levels/" + name + ".lvl", messages);
    level.registerBodies();
    return level;
}

Level readBack(const std::string& text) {
    std::ostringstream messages;
    Level level = parseLevel(text, "generated.lvl", messages);
    EXPECT_EQ(messages.str(), "");
    if (level.playable())
        level.registerBodies();
    return level;
}

struct Made {
    EndlessLevel id;
    std::uint32_t window = 0;
    SkyEnds ends;
};

// Every generated level of the table, read back from its text as a player's game reads it,
// meets every rule: its published shot wins fairly as simulate plays it and loses without
// the level's idea; the ends apart and on the screen; no overlap in the first minute; every
// body on the screen and clear of the HUD; from difficulty 2 no straight shot; its fair rating
// in its difficulty's band. Across the table the bands keep their order, and no two levels
// of a difficulty are near-copies.
TEST(GeneratedLevels, TableOverSeedsAndEveryDifficulty) {
    std::vector<Made> made;
    for (std::uint32_t difficulty = lowestDifficulty; difficulty <= highestDifficulty;
         ++difficulty) {
        for (std::uint64_t seed = 0; seed < seedsPerDifficulty(); ++seed) {
            const EndlessLevel id{seed, difficulty};
            SCOPED_TRACE(endlessLevelName(id));
            const auto generated = generateLevel(id);
            ASSERT_TRUE(generated);
            const Level level = readBack(generated->text);
            ASSERT_TRUE(level.playable());

            const auto shot = publishedShot(generated->text);
            ASSERT_TRUE(shot) << generated->text;
            EXPECT_EQ(shot->angleTenths, generated->shot.angleTenths);
            Shot played;
            played.angleDegrees = shot->angleTenths / 10.0;
            played.hudSpeed = shot->speedTenths / 10.0;
            const AttemptResult result = playAttempt(level, played);
            EXPECT_EQ(result.outcome, Outcome::Won);
            EXPECT_EQ(result.ticks, shot->ticks);
            EXPECT_LE(result.ticks, fairWinTicks);

            const AttemptRunner runner(level);
            for (const auto& problem :
                 {endsProblem(level), overlapProblem(runner), layoutProblem(runner),
                  shotProblem(level, shot->angleTenths, shot->speedTenths)}) {
                EXPECT_FALSE(problem) << *problem;
            }
            if (difficulty >= straightShotRuleFrom) {
                const auto straight = straightShotProblem(runner).problem;
                EXPECT_FALSE(straight) << *straight;
            }
            // The idea is needed: it has bodies (or a motion), and without them the shot loses.
            const std::string rest = writeLevelText(generated->withoutIdea);
            EXPECT_NE(rest, writeLevelText(generated->records));
            const auto needed =
                ideaNeededProblem(readBack(rest), shot->angleTenths, shot->speedTenths);
            EXPECT_FALSE(needed) << *needed;

            const auto rating = rateSky(runner);
            ASSERT_TRUE(rating && rating->widest);
            EXPECT_TRUE(bandFor(difficulty).holds(*rating)) << ratingText(*rating);
            EXPECT_EQ(rating->widest->windowTenths, shot->windowTenths);
            EXPECT_EQ(rating->wonAims, generated->rating.wonAims);
            made.push_back(
                {id, shot->windowTenths, {level.planets[0].position, level.planets[1].position}});

            if (seed == 0) {
                // One thread instead of all: the same bytes.
                GenerateOptions oneThread;
                oneThread.threads = 1;
                const auto again = generateLevel(id, oneThread);
                ASSERT_TRUE(again);
                EXPECT_EQ(again->text, generated->text);
            }
        }
    }
    // Neighbouring difficulties: the harder level narrower, in all but 3 % of the pairs.
    for (std::uint32_t d = lowestDifficulty; d < highestDifficulty; ++d) {
        std::size_t pairs = 0;
        std::size_t outOfOrder = 0;
        for (const Made& easier : made) {
            for (const Made& harder : made) {
                if (easier.id.difficulty != d || harder.id.difficulty != d + 1)
                    continue;
                ++pairs;
                outOfOrder += harder.window >= easier.window ? 1 : 0;
            }
        }
        EXPECT_LE(outOfOrder * 100, pairs * 3) << "difficulties " << d << " and " << d + 1;
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
        for (std::size_t j = i + 1; j < made.size(); ++j) {
            if (made[i].id.difficulty == made[j].id.difficulty) {
                EXPECT_FALSE(nearCopies(made[i].ends, made[j].ends))
                    << endlessLevelName(made[i].id) << " and " << endlessLevelName(made[j].id);
            }
        }
    }
}

// The first thousand seeds of every difficulty take a thousand different slots, so their
// skies are no near-copies whatever their candidates draw.
TEST(GeneratedLevels, TheFirstThousandSeedsTakeDifferentSlots) {
    for (std::uint32_t difficulty = lowestDifficulty; difficulty <= highestDifficulty;
         ++difficulty) {
        ASSERT_GE(slotCount(difficulty), 1000u);
        std::set<std::pair<std::pair<float, float>, std::pair<float, float>>> taken;
        for (std::uint64_t seed = 0; seed < 1000; ++seed) {
            const SkySlot slot = slotFor(seed, difficulty);
            EXPECT_TRUE(
                taken.insert({{slot.start.x, slot.start.y}, {slot.target.x, slot.target.y}}).second)
                << "seed " << seed << " at difficulty " << difficulty;
        }
    }
    // Two different slots are further apart than a near-copy at one end at least.
    EXPECT_GT(cellSpacing - 2.0f * std::sqrt(2.0f) * cellJitter, nearCopyDistance);
}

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
