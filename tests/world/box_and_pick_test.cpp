/*
 * Checks how a box moves, spins, sticks and marks bodies tick by tick, and how clicks and stepping
 * choose a body in a level. The box tests pass pointers to local bodies, call step() and read the
 * box's public state, so the bodies have to outlive the box. The picking tests share one level
 * layout and carry a Selection from call to call, each result depending on the one before.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "world/box.hpp"
#include "world/level.hpp"
#include "world/pick.hpp"

using namespace velmora;

TEST(Box, FirstTickSpinsByTheReferenceThenByTheVelocity) {
    PointMass heavy(1000.0f, Vec2{100.0f, 0.0f});
    const std::vector<PointMass*> bodies{&heavy};
    Box box(Vec2{0.0f, 0.0f}, Vec2{3.0f, 1.0f}, bodies);
    // From (0, 0) and the second argument (3, 1) comes (-3, -1). The first tick uses it in place
    // of a velocity, which is still zero: spin is its dot product with the acceleration, about -3
    // * 0.333715 = -1.0011.
    EXPECT_EQ(box.spinReference, Vec2(-3.0f, -1.0f));
    EXPECT_EQ(box.velocity, Vec2(0.0f, 0.0f));
    EXPECT_EQ(box.spin, 0.0f);

    box.step();
    const Vec2 a1 = box.acceleration;
    EXPECT_FLOAT_EQ(a1.x, 0.333715f);
    EXPECT_FLOAT_EQ(box.spin, -3.0f * a1.x - 1.0f * a1.y);
    // The velocity is updated before the position, so after one tick from rest both equal the
    // acceleration.
    EXPECT_EQ(box.velocity, a1);
    EXPECT_EQ(box.position, a1);

    // Saved before the tick because spin grows by the old velocity times the new acceleration; the
    // updated velocity would give another value.
    const float spinBefore = box.spin;
    const Vec2 velocityBefore = box.velocity;
    box.step();
    const Vec2 a2 = box.acceleration;
    EXPECT_FLOAT_EQ(box.spin, spinBefore + velocityBefore.x * a2.x + velocityBefore.y * a2.y);
}

TEST(Box, SticksWithinContactDistanceAndStaysPut) {
    struct Case {
        float gap;
        bool stuck;
    };
    // Radius 30: the float sum 30 + 1.675 lies just below 31.675, within 1.6750001.
    for (const Case c : {Case{1.675f, true}, Case{1.68f, false}, Case{0.0f, true}}) {
        // With no mass and no starting velocity the box stays where it is put, so the gap tested
        // for contact is exactly the one in the case.
        Planet planet(0.0f, Vec2{0.0f, 0.0f});
        planet.radius = 30.0f;
        const std::vector<PointMass*> bodies{&planet};
        Box box(Vec2{0.0f, 30.0f + c.gap}, Vec2{0.0f, 0.0f}, bodies);
        box.step();
        EXPECT_EQ(box.stuck, c.stuck) << c.gap;
        EXPECT_EQ(planet.mark, c.stuck ? 1u : 0u) << c.gap;
    }
}

TEST(Box, MovesOntoTheContactPointThenNeverAgain) {
    Planet planet(0.0f, Vec2{0.0f, 0.0f});
    planet.radius = 30.0f;
    const std::vector<PointMass*> bodies{&planet};
    Box box(Vec2{0.0f, 40.0f}, Vec2{0.0f, 0.0f}, bodies);
    box.velocity = {0.0f, -9.0f};
    box.step();
    ASSERT_TRUE(box.stuck);
    // 40 - 9 = 31, which is 1 off the surface and within contact distance. The box stays at the
    // point it reached and is not moved onto the surface at 30.
    EXPECT_EQ(box.position, Vec2(0.0f, 31.0f));
    // Added only after the box is stuck, and heavy enough to move a free box at once; position and
    // spin must ignore it for all ten ticks.
    PointMass heavy(1.0e6f, Vec2{0.0f, 500.0f});
    box.attractors.push_back(&heavy);
    const float spin = box.spin;
    for (int i = 0; i < 10; ++i) {
        box.step();
    }
    EXPECT_EQ(box.position, Vec2(0.0f, 31.0f));
    EXPECT_EQ(box.spin, spin);
}

TEST(Box, MarksEveryBodyItTouchesAsThatBodyAllows) {
    // Four bodies meeting at one point: an unmarked moon, a fully marked planet, a
    // black hole and a point mass. Each gets setMark(1) through the virtual call.
    Moon moon(0.0f, Vec2{-10.0f, 0.0f});
    moon.radius = 10.0f;
    Planet target(0.0f, Vec2{10.0f, 0.0f});
    target.radius = 10.0f;
    // Already at 100, so setMark(1) must not lower it. The hole comes later in the list and is
    // still marked: the check goes on past the first contact and past a body that keeps its mark.
    target.mark = 100;
    BlackHole hole(0.0f, Vec2{0.0f, 10.0f});
    hole.radius = 10.0f;
    PointMass point(0.0f, Vec2{0.0f, -1.0f});
    const std::vector<PointMass*> bodies{&moon, &target, &hole, &point};
    Box box(Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f}, bodies);
    box.step();
    EXPECT_TRUE(box.stuck);
    EXPECT_EQ(moon.mark, 1u);
    EXPECT_EQ(target.mark, 100u);
    EXPECT_EQ(hole.mark, 1u);
}

// Distance zero would mean a division by zero in a plain inverse-square pull; one NaN or infinity
// would then spread from the acceleration into velocity, position and spin.
TEST(Box, FallingThroughACentreStaysFinite) {
    PointMass heavy(1.0e5f, Vec2{0.0f, 0.0f});
    const std::vector<PointMass*> bodies{&heavy};
    Box box(Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f}, bodies);
    box.step();
    EXPECT_TRUE(std::isfinite(box.position.x) && std::isfinite(box.velocity.y));
    EXPECT_TRUE(std::isfinite(box.spin));
}

namespace {

// Planet 2 and moon 0 overlap at (620, 360); black hole 0 sits at the top edge.
Level pickingLevel() {
    Level level;
    level.planets.emplace_back(100.0f, Vec2{200.0f, 360.0f});
    level.planets.emplace_back(100.0f, Vec2{1080.0f, 360.0f});
    level.planets.emplace_back(100.0f, Vec2{640.0f, 360.0f});
    level.planets.emplace_back(100.0f, Vec2{650.0f, 360.0f});
    for (Planet& planet : level.planets) {
        planet.radius = 30.0f;
    }
    level.moons.emplace_back(5.0f, Vec2{600.0f, 360.0f});
    level.moons.back().radius = 30.0f;
    // Taken after the last planet is added: a growing vector moves its elements and would leave
    // this pointer dangling.
    level.moons.back().parent = &level.planets[2];
    level.blackHoles.emplace_back(100.0f, Vec2{640.0f, 700.0f});
    level.blackHoles.back().radius = blackHoleRadiusPerMass * 100.0f;
    level.blackHoles.emplace_back(100.0f, Vec2{100.0f, 100.0f});
    level.blackHoles.back().radius = 5.0f;
    return level;
}

// Window-style click: y counted from the top edge.
void click(const Level& level, Selection& selection, float x, float y) {
    // Callers give a point in world coordinates, y upwards, and pickBody takes y from the top of a
    // 720 high view: world y 100 is passed as 620.
    pickBody(level, x, 720.0 - y, selection);
}

// In the order planet, moon, black hole; -1 means none of that kind.
std::vector<std::int32_t> indices(const Selection& s) {
    return {s.selectedPlanet, s.selectedMoon, s.selectedBlackHole};
}

}  // namespace

TEST(PickBody, PlanetsWinOverMoonsAndTheFirstPlanetWins) {
    const Level level = pickingLevel();
    Selection selection;
    click(level, selection, 620.0f, 360.0f);  // inside planets 2 and 3 and the moon
    EXPECT_EQ(indices(selection), (std::vector<std::int32_t>{2, -1, -1}));
    click(level, selection, 620.0f, 360.0f);  // again: deselects, selects nothing else
    EXPECT_EQ(indices(selection), (std::vector<std::int32_t>{-1, -1, -1}));
}

TEST(PickBody, ANewKindClearsTheOtherSelections) {
    const Level level = pickingLevel();
    Selection selection;
    click(level, selection, 640.0f, 360.0f);
    EXPECT_EQ(indices(selection), (std::vector<std::int32_t>{2, -1, -1}));
    // 25 from the moon's centre at 600, within its radius of 30, but 65 from planet 2 at 640.
    click(level, selection, 575.0f, 360.0f);  // the moon's far side, outside every planet
    EXPECT_EQ(indices(selection), (std::vector<std::int32_t>{-1, 0, -1}));
    click(level, selection, 100.0f, 100.0f);
    EXPECT_EQ(indices(selection), (std::vector<std::int32_t>{-1, -1, 1}));
    click(level, selection, 575.0f, 360.0f);
    click(level, selection, 575.0f, 360.0f);
    EXPECT_EQ(indices(selection), (std::vector<std::int32_t>{-1, -1, -1}));
}

TEST(PickBody, TopEdgeClickAndMissesLeaveTheSelection) {
    const Level level = pickingLevel();
    Selection selection;
    pickBody(level, 640.0, 0.0, selection);  // world point (640, 720), 20 above the hole
    EXPECT_EQ(indices(selection), (std::vector<std::int32_t>{-1, -1, 0}));
    // World point (10, 710), far from every body: a miss keeps hole 0 selected instead of clearing
    // it.
    pickBody(level, 10.0, 10.0, selection);
    EXPECT_EQ(indices(selection), (std::vector<std::int32_t>{-1, -1, 0}));
    click(level, selection, 200.0f, 360.0f);
    EXPECT_EQ(indices(selection), (std::vector<std::int32_t>{0, -1, -1}));
}

TEST(PickBody, TheNextBodyGoesRoundEveryPlanetMoonAndHoleThenNone) {
    const Level level = pickingLevel();
    Selection selection;
    std::vector<std::array<std::int32_t, 3>> seen;
    const std::size_t bodies = level.planets.size() + level.moons.size() + level.blackHoles.size();
    // One step more than there are bodies, to reach "none". With 4 planets, 1 moon and 2 holes,
    // entries 0 to 3 are planets, 4 the moon, 5 and 6 the holes and 7 no selection.
    for (std::size_t i = 0; i <= bodies; ++i) {
        selectNextBody(level, selection);
        seen.push_back(
            {selection.selectedPlanet, selection.selectedMoon, selection.selectedBlackHole});
    }
    ASSERT_EQ(seen.size(), bodies + 1);
    EXPECT_EQ(seen.front(), (std::array<std::int32_t, 3>{0, -1, -1}));
    EXPECT_EQ(seen[level.planets.size()], (std::array<std::int32_t, 3>{-1, 0, -1}));
    EXPECT_EQ(seen[bodies - 1],
              (std::array<std::int32_t, 3>{
                  -1, -1, static_cast<std::int32_t>(level.blackHoles.size()) - 1}));
    EXPECT_EQ(seen.back(), (std::array<std::int32_t, 3>{-1, -1, -1})) << "then none";
    selectNextBody(level, selection);
    EXPECT_EQ(selection.selectedPlanet, 0) << "and round again";
}
