// Every shipped level needs its idea: each test below plays the shipped file, or a copy
// of it with the idea taken away, and shows that the way the level is meant to be won
// is the way it is won. The published shots are read from the campaign table in
// docs/levels.md, so the guide and the tests cannot drift apart.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>

#include <cmath>
#include <vector>

#include "analysis/win_map.hpp"
#include "support/campaign_flight.hpp"
#include "world/constants.hpp"
#include "world/units.hpp"

namespace velmora {

// Outcomes by name in the test's messages.
void PrintTo(Outcome outcome, std::ostream* out) {
    *out << outcomeName(outcome);
}

namespace campaign {
namespace {

const std::string sourceDir = VELMORA_SOURCE_DIR;

struct Published {
    double angle = 0.0;
    double speed = 0.0;
    std::uint32_t ticks = 0;
};

// The shots of the campaign table: "| `NAME` | idea | reason | ANGLE, SPEED, TICKS | WINDOW |".
std::map<std::string, Published> readCampaignTable() {
    std::ifstream guide(sourceDir + "/docs/levels.md");
    const std::regex row(
        R"(^\| `([0-9][0-9]-[a-z-]+)` \|.*\| ([0-9.]+), ([0-9.]+), ([0-9]+) \| [0-9.]+ \|$)");
    std::map<std::string, Published> shots;
    std::string line;
    while (std::getline(guide, line)) {
        std::smatch match;
        if (std::regex_match(line, match, row)) {
            shots[match[1]] = {std::stod(match[2]), std::stod(match[3]),
                               static_cast<std::uint32_t>(std::stoul(match[4]))};
        }
    }
    return shots;
}

const std::map<std::string, Published>& campaignTable() {
    static const std::map<std::string, Published> table = readCampaignTable();
    return table;
}

Published published(const std::string& name) {
    const auto found = campaignTable().find(name);
    if (found == campaignTable().end()) {
        ADD_FAILURE() << name << " has no row in the campaign table of docs/levels.md";
        return {};
    }
    return found->second;
}

Level shipped(const std::string& name) {
    return loadCampaignLevel(sourceDir + "/levels/" + name + ".lvl");
}

Level edited(const Level& level, const std::function<void(Level&)>& edit) {
    Level copy = level.clone();
    edit(copy);
    return copy;
}

Outcome outcomeOf(const Level& level, const Published& shot) {
    return fly(level, shot.angle, shot.speed).result.outcome;
}

// Every level's published shot wins as the table says, on the screen and within ten
// seconds, so the shots the reasons below build on are the real ones.
TEST(CampaignTable, EveryPublishedShotWinsOnScreenWithinTenSeconds) {
    ASSERT_GE(campaignTable().size(), 15u);
    for (const auto& [name, shot] : campaignTable()) {
        SCOPED_TRACE(name);
        const Flight flight = fly(shipped(name), shot.angle, shot.speed);
        EXPECT_EQ(flight.result.outcome, Outcome::Won);
        EXPECT_EQ(flight.result.ticks, shot.ticks);
        EXPECT_LE(flight.result.ticks, 1200u);
        EXPECT_TRUE(staysOnScreen(flight.path));
    }
}

// The ship's first aim, straight up at speed 3.0, wins the first level.
TEST(CampaignReasons, FirstFlightIsWonByTheFirstAim) {
    EXPECT_EQ(fly(shipped("01-first-flight"), 90.0, 3.0).result.outcome, Outcome::Won);
}

// Levels whose idea is a body or a motion: the published shot wins as shipped and no
// longer wins once that body is taken out or that motion stopped.
TEST(CampaignReasons, PublishedShotNeedsTheIdea) {
    struct Case {
        const char* level;
        const char* takenAway;
        std::function<Level(const Level&)> variant;
    };
    const std::vector<Case> cases = {
        {"02-long-throw", "the target's pull",
         [](const Level& l) { return edited(l, [](Level& e) { e.planets[1].mass = 0.0f; }); }},
        {"04-falling-star", "the target's fall",
         [](const Level& l) {
             return edited(l, [](Level& e) { e.planets[1].velocity = {0.0f, 0.0f}; });
         }},
        {"05-slingshot", "the heavy planet",
         [](const Level& l) { return without(l, BodyKind::Planet, {2}); }},
        {"08-hidden-mass", "the unseen masses",
         [](const Level& l) {
             return without(l, BodyKind::PointMass, {0, 1});
         }},
        {"09-dark-lanes", "the unseen masses",
         [](const Level& l) {
             return without(l, BodyKind::PointMass, {0, 1, 2});
         }},
        {"10-event-horizon", "the black hole",
         [](const Level& l) { return without(l, BodyKind::BlackHole, {0}); }},
        {"13-clockwork", "the planet's drift",
         [](const Level& l) {
             return edited(l, [](Level& e) { e.planets[2].velocity = {0.0f, 0.0f}; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " without " + c.takenAway);
        const Level level = shipped(c.level);
        const Published shot = published(c.level);
        EXPECT_EQ(outcomeOf(level, shot), Outcome::Won);
        EXPECT_NE(outcomeOf(c.variant(level), shot), Outcome::Won);
    }
}

// Levels that put something in the way: no aim within a few degrees of the line from the
// start to the target wins at any speed a player can set.
TEST(CampaignReasons, NoStraightShotWins) {
    struct Case {
        const char* level;
        double degreesEitherSide;
    };
    const std::vector<Case> cases = {
        {"03-crossing-traffic", 4.0}, {"06-moon-gate", 4.0}, {"10-event-horizon", 5.0},
        {"12-twin-holes", 4.0},       {"13-clockwork", 4.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Level level = shipped(c.level);
        const auto win = anyWin(level, anglesAroundTarget(level, c.degreesEitherSide), 1, 1200);
        EXPECT_FALSE(win) << "wins at " << win->angleTenths / 10.0 << " degrees, speed "
                          << win->speedTenths / 10.0;
    }
}

// Levels whose obstacles circle: waiting does not clear the way. The published shot
// launched later is lost, and once the moons have come round it wins again.
TEST(CampaignReasons, CirclingObstaclesComeBack) {
    struct Case {
        const char* level;
        std::uint32_t lostAfterTicks;
        std::uint32_t wonAgainAfterTicks;
    };
    const std::vector<Case> cases = {
        {"03-crossing-traffic", 500, 1400},
        {"06-moon-gate", 220, 300},
        {"07-counter-orbits", 280, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const Level level = shipped(c.level);
        const Published shot = published(c.level);
        const auto late = [&](std::uint32_t wait) {
            return fly(level, shot.angle, shot.speed, defaultMaxTicks + wait, wait).result.outcome;
        };
        EXPECT_NE(late(c.lostAfterTicks), Outcome::Won);
        EXPECT_EQ(late(c.wonAgainAfterTicks), Outcome::Won);
    }
}

// The traffic of crossing-traffic circles for good: through a minute of waiting, each ring
// keeps a moon on the screen.
TEST(CampaignReasons, CrossingTrafficNeverLeavesTheScreen) {
    Level level = shipped("03-crossing-traffic");
    ASSERT_FALSE(level.moons.empty());
    for (std::uint32_t tick = 0; tick < 7200; ++tick) {
        level.stepWorld();
        for (const Planet& planet : level.planets) {
            bool ringed = false;
            bool seen = false;
            for (const Moon& moon : level.moons) {
                if (moon.parent != &planet)
                    continue;
                ringed = true;
                seen = seen || (moon.position.x + moon.radius >= 0.0f &&
                                moon.position.x - moon.radius <= screenWidth &&
                                moon.position.y + moon.radius >= 0.0f &&
                                moon.position.y - moon.radius <= screenHeight);
            }
            ASSERT_TRUE(!ringed || seen) << "no moon of a ring on the screen in tick " << tick;
        }
    }
}

// Levels with fast moons, where the preview's frozen moons could mislead: the preview
// shown before the launch draws the published shot landing on the target, so a player
// can find it by reading the screen.
TEST(CampaignReasons, PreviewShowsThePublishedShotWinning) {
    for (const char* name : {"11-moon-harvest", "15-last-gate"}) {
        SCOPED_TRACE(name);
        const Level level = shipped(name);
        const Published shot = published(name);
        EXPECT_EQ(previewEndsOn(level, shot.angle, shot.speed), targetIndex(level));
    }
}

// The harvest: on the published arc, boxes dropped in ticks 110, 250 and 365 mark both
// moons and the middle planet, 700 with the landing.
TEST(CampaignReasons, MoonHarvestBoxesScoreOnBothMoons) {
    const Published published11 = published("11-moon-harvest");
    Shot shot;
    shot.angleDegrees = published11.angle;
    shot.hudSpeed = published11.speed;
    shot.fireFrames = {110, 250, 365};
    const AttemptResult result = playAttempt(shipped("11-moon-harvest"), shot);
    EXPECT_EQ(result.outcome, Outcome::Won);
    EXPECT_EQ(result.score, 700u);
}

// The deep well's two ways out: a gentle launch falls back without the boost and wins
// with it near the top.
TEST(CampaignReasons, DeepWellGentleLaunchNeedsTheBoost) {
    const Level level = shipped("14-deep-well");
    Shot shot;
    shot.angleDegrees = 101.2;
    shot.hudSpeed = 3.5;
    EXPECT_NE(playAttempt(level, shot).outcome, Outcome::Won);
    shot.boostFrame = 120;
    const AttemptResult boosted = playAttempt(level, shot);
    EXPECT_EQ(boosted.outcome, Outcome::Won);
    EXPECT_EQ(boosted.score, 100u);
}

// The last gate's route goes through the gate: the published flight crosses the gate's
// line between the surfaces of its two planets.
TEST(CampaignReasons, LastGateRouteGoesThroughTheGate) {
    const Level level = shipped("15-last-gate");
    const Published shot = published("15-last-gate");
    const Planet& lower = level.planets.at(2);
    const Planet& upper = level.planets.at(3);
    const float gateX = lower.position.x;
    const Flight flight = fly(level, shot.angle, shot.speed);
    ASSERT_EQ(flight.result.outcome, Outcome::Won);
    bool through = false;
    for (std::size_t i = 1; i < flight.path.size(); ++i) {
        const Vec2 before = flight.path[i - 1];
        const Vec2 after = flight.path[i];
        if (before.x < gateX && after.x >= gateX) {
            through = after.y > lower.position.y + lower.radius &&
                      after.y < upper.position.y - upper.radius;
        }
    }
    EXPECT_TRUE(through);
}

// The moon gate and the counter orbits teach two things: the gate's way round the rock on its
// line leaves no win near that line, while the counter orbits' open line is the way, timed
// past both moons; their published shots point apart.
TEST(CampaignReasons, MoonGateAndCounterOrbitsDiffer) {
    const Level gate = shipped("06-moon-gate");
    const Level orbits = shipped("07-counter-orbits");
    EXPECT_FALSE(anyWin(gate, anglesAroundTarget(gate, 4.0), 1, 1200));
    EXPECT_TRUE(anyWin(orbits, anglesAroundTarget(orbits, 4.0), 1, 1200));
    const double apart =
        std::fabs(published("06-moon-gate").angle - published("07-counter-orbits").angle);
    EXPECT_GT(std::min(apart, 360.0 - apart), 20.0);
}

// Spearman's rank correlation of a measure with the levels' places: ranks by value (ties
// share their mean rank), then the correlation of the two rankings.
double rankCorrelation(const std::vector<double>& values) {
    const auto ranks = [](const std::vector<double>& v) {
        std::vector<double> r(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            double below = 0.0;
            double equal = 0.0;
            for (const double w : v) {
                below += w < v[i] ? 1.0 : 0.0;
                equal += w == v[i] ? 1.0 : 0.0;
            }
            r[i] = below + (equal + 1.0) / 2.0;
        }
        return r;
    };
    std::vector<double> places(values.size());
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = static_cast<double>(i + 1);
    const std::vector<double> a = ranks(places);
    const std::vector<double> b = ranks(values);
    const double n = static_cast<double>(values.size());
    double ma = 0.0, mb = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ma += a[i] / n;
        mb += b[i] / n;
    }
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return ab / std::sqrt(aa * bb);
}

TEST(CampaignOrder, RankCorrelationOfTheTableIsExact) {
    EXPECT_DOUBLE_EQ(rankCorrelation({5, 4, 3, 2, 1}), -1.0);
    EXPECT_DOUBLE_EQ(rankCorrelation({1, 2, 3, 4, 5}), 1.0);
    EXPECT_NEAR(rankCorrelation({5, 4, 4, 2, 1}), -0.9747, 1e-4);
}

// The campaign gets harder as it goes on every fair measure over every aim: the widest fair
// window, the widest at whole speeds (what the keys reach without Shift) and the largest
// patch of winning aims each fall with the level's place (rank correlation -0.9 or lower).
TEST(CampaignOrder, EveryMeasureFallsAlongTheCampaign) {
    std::vector<double> widest, whole, patch;
    std::string table;
    for (const auto& [name, shot] : campaignTable()) {
        const WinMapSummary summary = summarize(playWinMap(shipped(name), SolveOptions{}));
        ASSERT_TRUE(summary.widest && summary.widestAtWholeSpeeds) << name;
        widest.push_back(summary.widest->windowTenths);
        whole.push_back(summary.widestAtWholeSpeeds->windowTenths);
        patch.push_back(summary.largestPatch);
        table += name + " " + std::to_string(summary.widest->windowTenths) + " " +
                 std::to_string(summary.widestAtWholeSpeeds->windowTenths) + " " +
                 std::to_string(summary.largestPatch) + "\n";
    }
    ASSERT_EQ(widest.size(), 15u);
    EXPECT_LE(rankCorrelation(widest), -0.9) << table;
    EXPECT_LE(rankCorrelation(whole), -0.9) << table;
    EXPECT_LE(rankCorrelation(patch), -0.9) << table;
}

}  // namespace
}  // namespace campaign
}  // namespace velmora
