/*
 * Checks the rules the world's bodies keep: influence radius from mass, the kind they report, how
 * marks grow, the order of a motion step, and where their pointers lead. A level owns its bodies
 * in one list per kind, while the registry, a moon's parent and a box's attractors are plain
 * pointers into those lists. Tests therefore fill the lists first, then set parents and call
 * registerBodies, and add boxes last. The later tests follow these pointers through registering,
 * moving and cloning a level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "world/box.hpp"
#include "world/center_of_mass.hpp"
#include "world/level.hpp"
#include "world/space_ship.hpp"
#include "world/trajectory.hpp"

using namespace velmora;

// The radius grows with the square root of the mass: 100 times the mass gives 10 times the radius,
// 18.267868 to 182.67868. No mass gives exactly zero, and the constructor must arrive at the same
// value as the function.
TEST(InfluenceRadius, FollowsTheMass) {
    EXPECT_FLOAT_EQ(influenceRadiusFor(1.0f), 18.267868f);
    EXPECT_FLOAT_EQ(influenceRadiusFor(100.0f), 182.67868f);
    EXPECT_EQ(influenceRadiusFor(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(PointMass(100.0f, Vec2{1.0f, 2.0f}).influenceRadius, 182.67868f);
}

TEST(TypeName, ReportsTheKindThroughTheBase) {
    // Black holes count as planets; every helper object as a plain point mass.
    std::vector<std::pair<std::unique_ptr<PointMass>, std::string>> table;
    table.emplace_back(std::make_unique<PointMass>(), "PointMass");
    table.emplace_back(std::make_unique<Planet>(), "Planet");
    table.emplace_back(std::make_unique<Moon>(), "Moon");
    table.emplace_back(std::make_unique<BlackHole>(), "Planet");
    table.emplace_back(std::make_unique<SpaceShip>(), "PointMass");
    table.emplace_back(std::make_unique<Trajectory>(), "PointMass");
    table.emplace_back(std::make_unique<Box>(), "PointMass");
    table.emplace_back(std::make_unique<CenterOfMass>(), "PointMass");
    // Asked through the base pointer, so the answer depends on virtual dispatch; without it even
    // the planets and the moon would say PointMass.
    for (const auto& [body, expected] : table) {
        EXPECT_EQ(body->typeName(), expected);
    }
}

TEST(Mark, GrowsFromOneToAHundredAndStays) {
    Planet planet;
    PointMass& body = planet;
    body.setMark(1);
    EXPECT_EQ(planet.mark, 1u);
    // From 1, 99 updates reach 100. One more update and a step must then leave it there, so the
    // mark neither overflows nor starts again.
    for (int i = 0; i < 99; ++i) {
        body.update();
    }
    EXPECT_EQ(planet.mark, 100u);
    body.update();
    body.step();
    EXPECT_EQ(planet.mark, 100u);
}

TEST(Mark, StartsOnlyOnAnUnmarkedBody) {
    Planet planet;
    planet.mark = 37;
    // A mark that is already running is not replaced, not even by a higher one: 37 stays and goes
    // on to 38 with the next update.
    planet.setMark(100);
    EXPECT_EQ(planet.mark, 37u);
    planet.update();
    EXPECT_EQ(planet.mark, 38u);

    Moon moon;
    moon.setMark(1);
    EXPECT_EQ(moon.mark, 1u);
}

TEST(Mark, BlackHoleKeepsWhatItWasGiven) {
    BlackHole hole;
    PointMass& body = hole;
    body.setMark(1);
    // Stepping never advances a black hole's mark, unlike a planet's. The second setMark is
    // ignored because the mark is no longer zero.
    for (int i = 0; i < 200; ++i) {
        body.step();
    }
    EXPECT_EQ(hole.mark, 1u);
    body.setMark(100);
    EXPECT_EQ(hole.mark, 1u);
}

TEST(Mark, UnmarkedAndFullyMarkedPlanetsDoNotChange) {
    // Zero means unmarked, and stepping alone must not start a mark; 100 is the end of the growth.
    for (const std::uint32_t start : {0u, 100u}) {
        Planet planet;
        planet.mark = start;
        for (int i = 0; i < 50; ++i) {
            planet.step();
        }
        EXPECT_EQ(planet.mark, start);
    }
    // A mark between the two ends does move with step, which shows that the loop above did not
    // pass merely because step ignores marks.
    Planet planet;
    planet.mark = 5;
    planet.step();
    EXPECT_EQ(planet.mark, 6u);
}

// The new velocity (1, 1) is used for the move in the same step, taking (10, 10) to (11, 11).
// Moving first would end at (11, 10), and flights would take other paths.
TEST(BasicStep, VelocityFirstThenPosition) {
    PointMass body;
    body.position = {10.0f, 10.0f};
    body.velocity = {1.0f, 0.0f};
    body.acceleration = {0.0f, 1.0f};
    body.step();
    EXPECT_EQ(body.position, Vec2(11.0f, 11.0f));
    EXPECT_EQ(body.velocity, Vec2(1.0f, 1.0f));
}

namespace {

// Leaves registering to the caller, so the marks are still zero and the registry is not yet
// filled. The parent is set only after both planets are in place.
Level levelWithOneOfEach() {
    Level level;
    level.pointMasses.emplace_back(5.0f, Vec2{1.0f, 1.0f});
    level.planets.emplace_back(100.0f, Vec2{200.0f, 360.0f});
    level.planets.emplace_back(80.0f, Vec2{1080.0f, 360.0f});
    level.moons.emplace_back(5.0f, Vec2{1080.0f, 420.0f});
    level.moons.back().parent = &level.planets[1];
    level.blackHoles.emplace_back(200.0f, Vec2{640.0f, 500.0f});
    return level;
}

}  // namespace

TEST(Registry, HoldsEveryAttractorInListOrderAndMarksStartAndTarget) {
    Level level = levelWithOneOfEach();
    level.registerBodies();
    // Point masses, planets, moons, then black holes. Addresses are compared, so the registry must
    // hold the level's own bodies and not copies. Other tests rely on this order when they index
    // the registry.
    const std::vector<PointMass*> expected{&level.pointMasses[0], &level.planets[0],
                                           &level.planets[1], &level.moons[0],
                                           &level.blackHoles[0]};
    EXPECT_EQ(level.registry, expected);
    EXPECT_EQ(level.planets[0].mark, 100u);
    EXPECT_EQ(level.planets[1].mark, 100u);
    EXPECT_EQ(level.moons[0].mark, 0u);
    EXPECT_EQ(level.blackHoles[0].mark, 0u);
}

TEST(Registry, SurvivesMovingTheLevel) {
    Level level = levelWithOneOfEach();
    level.registerBodies();
    const PointMass* planet = &level.planets[1];
    // Moving a vector hands over its storage, so the bodies keep their addresses and the pointers
    // stay valid. Entry 2 is the second planet, after one point mass and the first planet.
    Level moved = std::move(level);
    EXPECT_EQ(moved.registry[2], planet);
    EXPECT_EQ(moved.moons[0].parent, planet);
}

TEST(Clone, PointsIntoItsOwnBodies) {
    Level level = levelWithOneOfEach();
    level.registerBodies();
    level.boxes.emplace_back(Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.0f}, level.registry);
    // Copying the lists puts the bodies at new addresses, so clone has to redirect each pointer;
    // one copied as it is would still lead into the original level.
    const Level copy = level.clone();
    ASSERT_EQ(copy.registry.size(), level.registry.size());
    EXPECT_EQ(copy.registry[0], &copy.pointMasses[0]);
    EXPECT_EQ(copy.registry[2], &copy.planets[1]);
    EXPECT_EQ(copy.registry[4], &copy.blackHoles[0]);
    EXPECT_EQ(copy.moons[0].parent, &copy.planets[1]);
    EXPECT_EQ(copy.boxes[0].attractors, copy.registry);
}

namespace {

// Where a body pointer points, found the slow and obvious way: which list, which index.
std::pair<int, std::size_t> placeOf(const Level& level, const PointMass* body) {
    auto search = [&](int list, const auto& bodies) -> std::optional<std::pair<int, std::size_t>> {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (&bodies[i] == body)
                return std::pair{list, i};
        }
        return std::nullopt;
    };
    if (auto place = search(0, level.pointMasses))
        return *place;
    if (auto place = search(1, level.planets))
        return *place;
    if (auto place = search(2, level.moons))
        return *place;
    if (auto place = search(3, level.blackHoles))
        return *place;
    return {-1, 0};
}

}  // namespace

TEST(Clone, KeepsEveryPointerAtTheSameListAndIndex) {
    // Several bodies per list, a moon of the last planet, and attractor lists in an order
    // of their own: every pointer of the copy must land on the twin of its original.
    Level level;
    for (int i = 0; i < 4; ++i) {
        level.pointMasses.emplace_back(1.0f + i, Vec2{1.0f * i, 0.0f});
        level.planets.emplace_back(100.0f + i, Vec2{100.0f * i, 50.0f});
        level.blackHoles.emplace_back(10.0f + i, Vec2{10.0f * i, 600.0f});
    }
    for (std::size_t i = 0; i < 3; ++i) {
        level.moons.emplace_back(1.0f, Vec2{5.0f, 5.0f});
        // Crossed over on purpose: moons 0, 1 and 2 belong to planets 3, 2 and 1, so a clone that
        // paired moons and planets by equal index would be caught.
        level.moons.back().parent = &level.planets[3 - i];
    }
    level.registerBodies();
    // The 15 registry entries back to front, so this box starts with the last black hole. Handing
    // each cloned box the new registry would give the wrong order here.
    std::vector<PointMass*> reversed(level.registry.rbegin(), level.registry.rend());
    level.boxes.emplace_back(Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.0f}, reversed);
    // Just two attractors, so the length of the list has to be kept as well.
    level.boxes.emplace_back(Vec2{0.0f, 0.0f}, Vec2{1.0f, 0.0f},
                             std::vector<PointMass*>{&level.moons[2], &level.pointMasses[0]});

    const Level copy = level.clone();
    auto expectTwins = [&](const std::vector<PointMass*>& original,
                           const std::vector<PointMass*>& copied) {
        // A failure leaves only this lambda, before copied could be read past its end; the
        // remaining lists are still compared.
        ASSERT_EQ(copied.size(), original.size());
        for (std::size_t i = 0; i < original.size(); ++i) {
            EXPECT_EQ(placeOf(copy, copied[i]), placeOf(level, original[i])) << "entry " << i;
            // Two pointers that lead nowhere would both give -1 and count as equal, so the copy's
            // entry must also be found in the copy.
            EXPECT_NE(placeOf(copy, copied[i]).first, -1) << "entry " << i;
        }
    };
    expectTwins(level.registry, copy.registry);
    for (std::size_t b = 0; b < level.boxes.size(); ++b) {
        expectTwins(level.boxes[b].attractors, copy.boxes[b].attractors);
    }
    for (std::size_t m = 0; m < level.moons.size(); ++m) {
        EXPECT_EQ(copy.moons[m].parent, &copy.planets[3 - m]);
    }
}
