// The hints: each stage's sector holds the solver's best aim and lies within the stage
// before, round the full turn too; on shipped levels the solve behind the hints finds the
// shot their guide publishes, inside every sector; and a solve can be left at any moment.
#include "analysis/aim_hint.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "levels/level_reader.hpp"

namespace velmora {
namespace {

const std::string sourceDir = VELMORA_SOURCE_DIR;

void expectLadder(const Solution& best) {
    const std::uint32_t widths[] = {1800, 300, 50};
    AimSector outer{0, 3600};
    for (std::uint32_t stage = 1; stage <= 3; ++stage) {
        const AimSector sector = hintSector(best, stage);
        SCOPED_TRACE("stage " + std::to_string(stage));
        EXPECT_EQ(sector.widthTenths, widths[stage - 1]);
        EXPECT_LT(sector.fromTenths, 3600u);
        EXPECT_TRUE(sector.contains(best.angleTenths)) << sector.fromTenths;
        // Room on both sides: at least a sixth of the width (the 5-degree sector: 2 degrees).
        const std::uint32_t sixth = sector.widthTenths * 4 / 10;
        EXPECT_TRUE(sector.contains((best.angleTenths + 3600 - sixth) % 3600));
        EXPECT_TRUE(sector.contains((best.angleTenths + sixth) % 3600));
        EXPECT_TRUE(outer.holds(sector)) << outer.fromTenths << " / " << sector.fromTenths;
        outer = sector;
    }
}

TEST(HintSector, EveryStageHoldsTheAimAndLiesInTheOneBefore) {
    // Aims on and between the grid lines, and next to 0 on either side.
    for (const std::uint32_t angle : {0u, 1u, 25u, 449u, 450u, 900u, 1799u, 2701u, 3575u, 3599u}) {
        SCOPED_TRACE("angle " + std::to_string(angle));
        expectLadder({angle, 30, 500, 20});
    }
    EXPECT_EQ(hintSector({900, 30, 500, 20}, 1), (AimSector{0, 1800}))
        << "straight up: the top half";
    EXPECT_EQ(hintSector({3599, 30, 500, 20}, 3), (AimSector{3570, 50})) << "across 0";
    EXPECT_TRUE((AimSector{3570, 50}).contains(10));
    EXPECT_FALSE((AimSector{3570, 50}).contains(20));
}

struct PublishedShot {
    std::uint32_t angleTenths;
    std::uint32_t speedTenths;
};

// The campaign table of docs/levels.md: "| `NAME` | ... | ANGLE, SPEED, TICKS | WINDOW |".
PublishedShot published(const std::string& name) {
    std::ifstream guide(sourceDir + "/docs/levels.md");
    const std::regex row(
        R"(^\| `([0-9][0-9]-[a-z-]+)` \|.*\| ([0-9]+)\.([0-9]), ([0-9])\.([0-9]), [0-9]+ \| [0-9.]+ \|$)");
    std::string line;
    while (std::getline(guide, line)) {
        std::smatch m;
        if (std::regex_match(line, m, row) && m[1] == name) {
            return {static_cast<std::uint32_t>(std::stoul(m[2]) * 10 + std::stoul(m[3])),
                    static_cast<std::uint32_t>(std::stoul(m[4]) * 10 + std::stoul(m[5]))};
        }
    }
    ADD_FAILURE() << name << " has no row in docs/levels.md";
    return {};
}

std::optional<Solution> solvedInTheBackground(const std::string& name) {
    std::ostringstream messages;
    Level level = readLevelFile(sourceDir + "/levels/" + name + ".lvl", messages);
    level.registerBodies();
    const HintSolver solver(level);
    while (!solver.finished()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return solver.answer();
}

// Levels whose solves are quick, from the first to the narrowest window.
TEST(HintSolver, FindsThePublishedShotOfShippedLevelsInsideEverySector) {
    for (const char* name : {"01-first-flight", "14-deep-well", "15-last-gate"}) {
        SCOPED_TRACE(name);
        const PublishedShot shot = published(name);
        const std::optional<Solution> best = solvedInTheBackground(name);
        ASSERT_TRUE(best.has_value());
        EXPECT_EQ(best->angleTenths, shot.angleTenths);
        EXPECT_EQ(best->speedTenths, shot.speedTenths);
        for (std::uint32_t stage = 1; stage <= 3; ++stage) {
            EXPECT_TRUE(hintSector(*best, stage).contains(shot.angleTenths)) << stage;
        }
        expectLadder(*best);
    }
}

TEST(HintSolver, CanBeLeftWhileSolving) {
    std::ostringstream messages;
    Level level = readLevelFile(sourceDir + "/levels/09-dark-lanes.lvl", messages);
    level.registerBodies();
    const auto solver = std::make_unique<HintSolver>(level);
    EXPECT_FALSE(solver->answer().has_value());
    // Its destructor stops the solve and joins the thread; a hang fails the test by time out.
}

}  // namespace
}  // namespace velmora
