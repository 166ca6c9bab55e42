/*
 * Follows a ship from resting on its planet through launch, flight and boost to landing. The tests
 * set public fields directly, call rotate, adjustLaunchSpeed, launchProgress or advance, and
 * compare the fields that the call must change or leave alone. Expected numbers follow from the
 * setup, with bodies left out or massless where a pull would blur them. Refused launch steps show
 * as printed text, which OutputCapture collects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/output_capture.hpp"
#include "world/moon.hpp"
#include "world/space_ship.hpp"

using namespace velmora;
using velmora::testing::OutputCapture;

namespace {

SpaceShip flyingShip(Vec2 position, Vec2 velocity, LaunchState state = LaunchState::Flying) {
    SpaceShip ship;
    ship.position = position;
    ship.velocity = velocity;
    ship.launchState = state;
    return ship;
}

}  // namespace

// The aim starts at a quarter turn, so the ship sits on +y: 360 + 50 = 410, where 50 is 20 beyond
// the planet's radius of 30. The cosine of the float quarter turn is not exactly zero, hence the
// tolerance on x.
TEST(SpaceShip, StartsStraightAboveItsPlanet) {
    Planet start(100.0f, Vec2{200.0f, 360.0f});
    start.radius = 30.0f;
    const SpaceShip ship(start);
    EXPECT_EQ(ship.planet, &start);
    EXPECT_EQ(ship.restDistance, 50.0f);
    EXPECT_EQ(ship.launchAngle, 1.5707964f);
    EXPECT_EQ(ship.heading, 1.5707964f);
    EXPECT_EQ(ship.launchSpeed, 2.0f);
    EXPECT_EQ(ship.launchState, LaunchState::Resting);
    EXPECT_FALSE(ship.boostUsed);
    EXPECT_NEAR(ship.position.x, 200.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ship.position.y, 410.0f);
}

// A coarse step is one degree and a fine one a tenth of it, after which one full turn is added or
// taken away if needed. In flight the step is left out: heading -1 becomes 5.283 by the wrap
// alone.
TEST(SpaceShip, RotateWrapsTheAimOnce) {
    struct Case {
        LaunchState state;
        float heading;
        bool clockwise;
        bool fine;
        float heading_after;
        float launchAngle_after;
    };
    const float angle = 1.0f;  // the aim that flight must not touch
    const Case cases[] = {
        {LaunchState::Resting, 6.2831f, false, false, 6.2831f + 0.017453294f - 6.2831855f, -1},
        {LaunchState::Resting, 0.01f, true, false, 0.01f - 0.017453294f + 6.2831855f, -1},
        {LaunchState::Resting, 1.0f, false, true, 1.0f + 0.0017453295f, -1},
        {LaunchState::Flying, -1.0f, false, false, -1.0f + 6.2831855f, angle},
        {LaunchState::Boosted, 7.0f, true, false, 7.0f - 6.2831855f, angle},
        {LaunchState::Landed, 2.0f, true, false, 2.0f, angle},
    };
    for (const Case& c : cases) {
        SpaceShip ship;
        ship.launchState = c.state;
        ship.heading = c.heading;
        ship.launchAngle = angle;
        ship.rotate(c.clockwise, c.fine);
        EXPECT_FLOAT_EQ(ship.heading, c.heading_after) << c.heading;
        // A negative launchAngle_after is a marker: the aim must then equal the new heading, as it
        // does at rest. Otherwise the aim must still be 1.
        EXPECT_EQ(ship.launchAngle, c.launchAngle_after < 0 ? ship.heading : c.launchAngle_after)
            << c.heading;
    }
    SpaceShip ship;
    ship.heading = ship.launchAngle = 6.2831f;
    ship.rotate(false, false);
    EXPECT_NEAR(ship.launchAngle, 0.0174f, 1e-4f);
}

// The speed is clamped to 1 through 4 instead of the change being refused: 3.8 + 0.5 gives 4, and
// 1.02 - 0.05 gives 1.
TEST(SpaceShip, LaunchSpeedStaysInRange) {
    struct Case {
        float from, delta, to;
    };
    for (const Case c : {Case{3.8f, 0.5f, 4.0f}, Case{1.02f, -0.05f, 1.0f}, Case{2.0f, 0.5f, 2.5f},
                         Case{3.9f, 0.5f, 4.0f}, Case{1.2f, -0.5f, 1.0f}}) {
        SpaceShip ship;
        ship.launchSpeed = c.from;
        ship.adjustLaunchSpeed(c.delta);
        EXPECT_FLOAT_EQ(ship.launchSpeed, c.to) << c.from << " " << c.delta;
    }
}

TEST(SpaceShip, LaunchProgressMovesOnOrSaysWhyNot) {
    OutputCapture out;
    SpaceShip ship;
    ship.launchProgress();
    EXPECT_EQ(ship.launchState, LaunchState::LaunchRequested);
    EXPECT_EQ(out.take(), "");
    ship.launchProgress();
    EXPECT_EQ(ship.launchState, LaunchState::LaunchRequested);
    EXPECT_EQ(out.take(), "Tried to progress launch state during launch\n");

    ship.launchState = LaunchState::Flying;
    // With heading 0 the boost adds 2 along +x only, so (1, 1) becomes (3, 1).
    ship.heading = 0.0f;
    ship.velocity = {1.0f, 1.0f};
    ship.launchProgress();
    EXPECT_EQ(ship.launchState, LaunchState::Boosted);
    EXPECT_TRUE(ship.boostUsed);
    EXPECT_EQ(ship.velocity, Vec2(3.0f, 1.0f));
    EXPECT_EQ(out.take(), "");
    ship.launchProgress();
    EXPECT_EQ(ship.velocity, Vec2(3.0f, 1.0f));
    EXPECT_EQ(out.take(), "Boost already used\n");

    ship.launchState = LaunchState::Landed;
    ship.launchProgress();
    EXPECT_EQ(ship.launchState, LaunchState::Landed);
    EXPECT_EQ(out.take(), "Space ship already landed\n");

    ship.launchState = static_cast<LaunchState>(9);
    ship.launchProgress();
    EXPECT_EQ(out.take(), "launchProgress(): Invalid launch state\n");
}

// The planet moves after the ship was built, so the ship must read its position anew in the tick:
// 700 + 50 at aim 0 gives 750. Leftover velocity is cleared.
TEST(SpaceShip, RestingFollowsItsPlanetAndTheAim) {
    Planet start(100.0f, Vec2{640.0f, 100.0f});
    start.radius = 30.0f;
    SpaceShip ship(start);
    ship.velocity = {5.0f, 5.0f};
    ship.launchAngle = 0.0f;
    start.position = {700.0f, 100.0f};
    ship.advance({});
    EXPECT_EQ(ship.heading, 0.0f);
    EXPECT_EQ(ship.velocity, Vec2(0.0f, 0.0f));
    EXPECT_EQ(ship.position, Vec2(750.0f, 100.0f));
}

TEST(SpaceShip, LaunchTickGivesTheLaunchSpeedLessThePull) {
    Planet start(100.0f, Vec2{640.0f, 100.0f});
    start.radius = 30.0f;
    SpaceShip ship(start);
    const std::vector<PointMass*> bodies{&start};
    ship.launchProgress();
    ship.advance(bodies);
    EXPECT_EQ(ship.launchState, LaunchState::Flying);
    // The pull is taken at the rest distance of 50, before the ship moves, and already slows this
    // tick's motion: 150 + 2 - 0.1335 is about 151.87.
    const float pull = gravitationalConstant * 100.0f / (50.0f * 50.0f);
    EXPECT_NEAR(ship.position.x, 640.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ship.position.y, 152.0f - pull);
    EXPECT_FLOAT_EQ(ship.acceleration.y, -pull);
    // The launch tick has no contact test: even a body at the ship's spot does not land it.
    SpaceShip inside = flyingShip(start.position, {0.0f, 0.0f}, LaunchState::LaunchRequested);
    inside.heading = 0.0f;
    inside.advance(bodies);
    EXPECT_EQ(inside.launchState, LaunchState::Flying);
}

TEST(SpaceShip, LandsAtMostContactDistanceFromASurface) {
    struct Case {
        float gap;
        LaunchState expected;
    };
    for (const Case c : {Case{1.69f, LaunchState::Landed}, Case{1.71f, LaunchState::Flying},
                         Case{-5.0f, LaunchState::Landed}}) {
        Planet parent(10.0f, Vec2{0.0f, 0.0f});
        Moon moon(0.0f, Vec2{100.0f, 0.0f});
        moon.radius = 10.0f;
        moon.parent = &parent;
        const std::vector<PointMass*> bodies{&moon};
        // The ship starts one step of 2 short of the wanted gap, because contact within 1.7 is
        // tested after the move. For 1.69 it goes from x = 86.31 to 88.31, with the surface at 90.
        // The moon is massless, so nothing alters the speed.
        SpaceShip ship = flyingShip({100.0f - 10.0f - c.gap - 2.0f, 0.0f}, {2.0f, 0.0f});
        ship.advance(bodies);
        EXPECT_EQ(ship.launchState, c.expected) << c.gap;
        EXPECT_EQ(ship.heading, 0.0f);
    }
}

// The heading is the velocity's angle as atan2 gives it, so flight can leave it negative; rotate's
// wrap has to cope with that.
TEST(SpaceShip, FlightHeadingFollowsTheVelocity) {
    SpaceShip ship = flyingShip({0.0f, 0.0f}, {-1.0f, -1.0f}, LaunchState::Boosted);
    ship.advance({});
    EXPECT_FLOAT_EQ(ship.heading, -2.3561945f);
    EXPECT_EQ(ship.position, Vec2(-1.0f, -1.0f));
    EXPECT_EQ(ship.launchState, LaunchState::Boosted);
}

TEST(SpaceShip, LandedShipNeverMoves) {
    PointMass heavy(1.0e5f, Vec2{0.0f, 0.0f});
    heavy.radius = 50.0f;
    const std::vector<PointMass*> bodies{&heavy};
    SpaceShip ship = flyingShip({10.0f, 0.0f}, {1.0f, 2.0f}, LaunchState::Landed);
    // Neither field is recomputed after landing: the velocity is not zeroed, and the heading stays
    // 0.3 although the velocity points elsewhere.
    ship.heading = 0.3f;
    ship.advance(bodies);
    EXPECT_EQ(ship.position, Vec2(10.0f, 0.0f));
    EXPECT_EQ(ship.velocity, Vec2(1.0f, 2.0f));
    EXPECT_EQ(ship.heading, 0.3f);
}

TEST(SpaceShip, FlightThroughACentreStaysFinite) {
    // A ship that reaches a body's centre exactly lands; gravity at that point is no NaN.
    PointMass heavy(1.0e4f, Vec2{10.0f, 0.0f});
    const std::vector<PointMass*> bodies{&heavy};
    SpaceShip ship = flyingShip({10.0f, 0.0f}, {0.0f, 0.0f});
    ship.advance(bodies);
    EXPECT_TRUE(std::isfinite(ship.position.x) && std::isfinite(ship.velocity.x));
    EXPECT_EQ(ship.launchState, LaunchState::Landed);
}
