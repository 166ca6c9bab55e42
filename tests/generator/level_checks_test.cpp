#include "generator/level_checks.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "analysis/attempt_runner.hpp"
#include "levels/level_reader.hpp"

namespace velmora {
namespace {

Level levelFrom(const std::string& text) {
    std::ostringstream messages;
    Level level = parseLevel(text, "fixture.lvl", messages);
    EXPECT_TRUE(level.playable()) << messages.str();
    level.registerBodies();
    return level;
}

// Two planets at rest, then whatever else the case adds.
std::string twoPlanets(const std::string& start, const std::string& target,
                       const std::string& more = "", std::size_t morePlanets = 0) {
    return "0\n" + std::to_string(2 + morePlanets) + "\n30 30 0.4 0.6 0.8 " + start +
           " 0 0\n20 25 0.9 0.6 0.4 " + target + " 0 0\n" + more + "0\n0\n";
}

TEST(EndsRule, StartAndTargetOnScreenAndApart) {
    struct Case {
        const char* what;
        std::string start;
        std::string target;
        const char* problem;  // a part of the message, or null when the rule holds
    };
    const Case cases[] = {
        {"both well inside", "200 360", "1000 360", nullptr},
        {"start over the left edge", "20 360", "1000 360", "start planet"},
        {"start over the top", "200 700", "1000 360", "start planet"},
        {"target over the right edge", "200 360", "1270 360", "target planet"},
        {"target below the screen", "200 360", "1000 -40", "target planet"},
        {"too close", "200 360", "590 360", "400 apart"},
        {"just far enough", "200 360", "600 360", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problem = endsProblem(levelFrom(twoPlanets(c.start, c.target)));
        if (c.problem == nullptr) {
            EXPECT_FALSE(problem) << *problem;
        } else {
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

TEST(OverlapRule, WatchesTheFirstMinuteOfMotion) {
    struct Case {
        const char* what;
        std::string level;
        const char* problem;
    };
    // A planet of radius 20 drifting at 1 a tick towards another of radius 20, 300 away:
    // they touch once the gap is under 40, in tick 261.
    const std::string drift = "20 20 0.5 0.5 0.5 600 600 1 0\n20 20 0.5 0.5 0.5 900 600 0 0\n";
    // The same drift from 7,500 away never meets it within the minute.
    const std::string slowDrift = "20 20 0.5 0.5 0.5 600 600 1 0\n20 20 0.5 0.5 0.5 8100 600 0 0\n";
    // A moon 60 from the target's centre sweeps through a planet standing on its orbit.
    const std::string moonPath = "20 10 0.5 0.5 0.5 1000 300 0 0\n1\n5 8 0.7 0.7 0.7 1 60 0 0\n";
    const Case cases[] = {
        {"nothing moves into anything", twoPlanets("200 360", "1000 360"), nullptr},
        {"overlapping at the start",
         twoPlanets("200 360", "1000 360", "20 20 0.5 0.5 0.5 220 400 0 0\n", 1), "tick 0"},
        {"a drifting planet meets a resting one", twoPlanets("200 200", "1000 200", drift, 2),
         "tick 261"},
        {"a meeting after the minute", twoPlanets("200 200", "1000 200", slowDrift, 2), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problem = overlapProblem(levelFrom(c.level));
        if (c.problem == nullptr) {
            EXPECT_FALSE(problem) << *problem;
        } else {
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
    // The moon's case, whose section order differs: the planet, then the moon's section.
    const std::string moonLevel =
        "0\n3\n30 30 0.4 0.6 0.8 200 360 0 0\n20 25 0.9 0.6 0.4 1000 360 0 0\n" + moonPath + "0\n";
    const auto moon = overlapProblem(levelFrom(moonLevel));
    ASSERT_TRUE(moon);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Every body on the screen through the first 1200 ticks, and the planets, moons and the
// target with its flag clear of the HUD's boxes at the largest text size.
TEST(LayoutRule, ScreenAndHudAtTheLargestTextSize) {
    struct Case {
        const char* what;
        std::string level;
        const char* problem;
    };
    const Case cases[] = {
        {"both in the free middle", twoPlanets("200 300", "1000 300"), nullptr},
        {"the target under the level panel", twoPlanets("200 300", "300 620"), "HUD"},
        {"the start under the launch panel", twoPlanets("200 60", "1000 300"), "HUD"},
        {"the target's flag reaching under the counters", twoPlanets("200 300", "1100 560"), "HUD"},
        {"a drifting planet leaving the screen",
         twoPlanets("200 300", "1000 300", "20 20 0.5 0.5 0.5 640 200 0 -0.2\n", 1),
         "leaves the screen"},
        {"a point mass may stand under the HUD",
         "1\n50 100 650 0 0\n" + twoPlanets("200 300", "1000 300").substr(2), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problem = layoutProblem(AttemptRunner(levelFrom(c.level)));
        if (c.problem == nullptr) {
            EXPECT_FALSE(problem) << *problem;
        } else {
            ASSERT_TRUE(problem);
            EXPECT_NE(problem->find(c.problem), std::string::npos) << *problem;
        }
    }
}

// The idea is needed when the published shot loses without it.
TEST(IdeaNeededRule, TheShotMustLoseWithoutTheIdea) {
    // Straight up onto a target above: the shot wins whatever else there is.
    const Level open = levelFrom(twoPlanets("640 200", "640 600"));
    EXPECT_TRUE(ideaNeededProblem(open, 900, 30));
    // The same shot at a target far to the side does not win: that idea was needed.
    const Level aside = levelFrom(twoPlanets("640 200", "1100 300"));
    EXPECT_FALSE(ideaNeededProblem(aside, 900, 30));
}

}  // namespace
}  // namespace velmora
