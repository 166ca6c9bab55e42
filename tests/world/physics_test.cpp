#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "world/constants.hpp"
#include "world/gravity.hpp"
#include "world/level.hpp"

using namespace velmora;

namespace {

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// A moon placed on a circular orbit the way the level reader places it.
Moon orbitingMoon(Planet& parent, float distance) {
    Moon moon(1.0f, parent.position + Vec2{distance, 0.0f});
    moon.velocity = Vec2{0.0f, std::sqrt(gravitationalConstant * parent.mass / distance)};
    moon.parent = &parent;
    return moon;
}

void checkMoonStaysFinite(Vec2 centre, float distance) {
    Planet planet(1000.0f, centre);
    Moon moon(1.0f, planet.position + Vec2{distance, 0.0f});
    const float orbit = gravitationalConstant * planet.mass / distance;
    moon.velocity = Vec2{0.0f, orbit > 0.0f && std::isfinite(orbit) ? std::sqrt(orbit) : 0.0f};
    moon.parent = &planet;
    for (int tick = 0; tick < 1000; ++tick) {
        moon.step();
        ASSERT_TRUE(finite(moon.position) && finite(moon.velocity))
            << "distance " << distance << " tick " << tick;
    }
}

}  // namespace

TEST(GravityAt, PullOfAThousandAtAHundred) {
    PointMass body(1000.0f, Vec2{100.0f, 0.0f});
    const std::vector<PointMass*> bodies{&body};
    const Vec2 a = gravityAt(Vec2{0.0f, 0.0f}, bodies);
    EXPECT_FLOAT_EQ(a.x, 0.333715f);
    EXPECT_EQ(a.y, 0.0f);
}

TEST(GravityAt, SumsInListOrderAndIgnoresMasslessBodies) {
    PointMass left(1000.0f, Vec2{-100.0f, 0.0f});
    PointMass right(1000.0f, Vec2{100.0f, 0.0f});
    PointMass up(2000.0f, Vec2{0.0f, 100.0f});
    PointMass massless(0.0f, Vec2{0.0f, 1.0f});
    const std::vector<PointMass*> bodies{&left, &right, &up, &massless};
    const Vec2 a = gravityAt(Vec2{0.0f, 0.0f}, bodies);
    EXPECT_FLOAT_EQ(a.x, 0.0f);
    EXPECT_FLOAT_EQ(a.y, 0.66743f);
    EXPECT_EQ(gravityAt(Vec2{3.0f, 4.0f}, {}), Vec2(0.0f, 0.0f));
}

TEST(GravityAt, ABodyAtThePointPullsNowhere) {
    // The law divides by the distance cubed; at and right next to a centre it must give a
    // finite answer, or a probe or box that reaches a centre would turn into NaN.
    PointMass heavy(1.0e6f, Vec2{640.0f, 360.0f});
    PointMass other(1000.0f, Vec2{740.0f, 360.0f});
    const std::vector<PointMass*> bodies{&heavy, &other};
    const Vec2 atCentre = gravityAt(heavy.position, bodies);
    EXPECT_TRUE(finite(atCentre));
    EXPECT_FLOAT_EQ(atCentre.x, 0.333715f);
    for (const float offset : {1.0e-7f, 1.0e-13f, 1.0e-20f, 1.0e-30f, 1.0e-45f}) {
        EXPECT_TRUE(finite(gravityAt(Vec2{offset, 0.0f}, bodies))) << offset;
        PointMass tiny(1.0e6f, Vec2{0.0f, 0.0f});
        const std::vector<PointMass*> one{&tiny};
        EXPECT_TRUE(finite(gravityAt(Vec2{offset, offset}, one))) << offset;
    }
}

TEST(StepWorld, PlanetsDriftAndBlackHolesStay) {
    Level level;
    level.planets.emplace_back(100.0f, Vec2{100.0f, 100.0f});
    level.planets.back().velocity = {0.5f, 0.0f};
    level.planets.emplace_back(100.0f, Vec2{900.0f, 100.0f});
    level.blackHoles.emplace_back(50.0f, Vec2{640.0f, 500.0f});
    level.blackHoles.back().velocity = {1.0f, 0.0f};
    level.pointMasses.emplace_back(500.0f, Vec2{300.0f, 300.0f});
    level.registerBodies();
    for (int i = 0; i < 100; ++i) {
        level.stepWorld();
    }
    EXPECT_FLOAT_EQ(level.planets[0].position.x, 150.0f);
    EXPECT_EQ(level.planets[1].position, Vec2(900.0f, 100.0f));
    EXPECT_EQ(level.blackHoles[0].position, Vec2(640.0f, 500.0f));
    EXPECT_EQ(level.pointMasses[0].position, Vec2(300.0f, 300.0f));
}

TEST(MoonOrbit, StaysNearItsLoadedDistance) {
    Planet planet(1000.0f, Vec2{640.0f, 360.0f});
    Moon moon = orbitingMoon(planet, 100.0f);
    EXPECT_NEAR(moon.velocity.y, 5.777, 0.001);
    moon.step();
    // The first tick's outward push cancels the pull: the moon goes straight on.
    EXPECT_NEAR(length(moon.position - planet.position), 100.167f, 0.001f);
    // After that the orbit swings between about 97.3 and 103.1: about 3 % either way.
    float nearest = 100.0f;
    float farthest = 100.0f;
    for (int tick = 1; tick < 5000; ++tick) {
        moon.step();
        nearest = std::min(nearest, length(moon.position - planet.position));
        farthest = std::max(farthest, length(moon.position - planet.position));
    }
    EXPECT_GT(nearest, 96.9f);
    EXPECT_LT(farthest, 103.1f);
}

TEST(MoonOrbit, FeelsItsParentAtTheParentsPositionOfThisTick) {
    Level level;
    level.planets.emplace_back(1000.0f, Vec2{300.0f, 360.0f});
    level.planets.emplace_back(1.0f, Vec2{1200.0f, 360.0f});
    level.planets[0].velocity = {1.0f, 0.0f};
    level.moons.push_back(orbitingMoon(level.planets[0], 100.0f));
    level.moons[0].velocity = {0.0f, 0.0f};
    level.registerBodies();
    level.stepWorld();
    // The parent has already moved to (301, 360) when the moon computes its pull.
    const Vec2 d = Vec2{301.0f, 360.0f} - Vec2{400.0f, 360.0f};
    const float r = length(d);
    EXPECT_FLOAT_EQ(level.moons[0].acceleration.x,
                    d.x * gravitationalConstant * 1000.0f / (r * r * r));
    // Only the parent pulls: the heavy planet 1 to the right changes nothing.
    EXPECT_EQ(level.moons[0].acceleration.y, 0.0f);
}

TEST(MoonOrbit, DegenerateDistancesNeverPoisonTheState) {
    // Distance 0 puts the moon on its parent's centre; tiny distances give huge orbit
    // speeds. None of them may put NaN or infinity into a position or velocity.
    for (const Vec2 centre : {Vec2{0.0f, 0.0f}, Vec2{640.0f, 360.0f}}) {
        for (const float distance : {0.0f, 1.0e-30f, 1.0e-20f, 1.0e-6f, -5.0f}) {
            checkMoonStaysFinite(centre, distance);
        }
    }
}
