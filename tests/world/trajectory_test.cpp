#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "world/trajectory.hpp"

using namespace velmora;

namespace {

// A ship flying along +x at one unit per tick from the origin: after step i the probe
// is at x = i + 1, so a massless body whose surface is at x = s is first touched at the
// step where s - x <= 1.7.
struct StraightLine : ::testing::Test {
    SpaceShip ship;
    std::vector<PointMass> bodies;
    std::vector<PointMass*> pointers;

    StraightLine() {
        ship.launchState = LaunchState::Flying;
        ship.position = {0.0f, 0.0f};
        ship.velocity = {1.0f, 0.0f};
        bodies.reserve(4);
    }

    void addBody(float surfaceX, float radius = 10.0f) {
        PointMass body(0.0f, Vec2{surfaceX + radius, 0.0f});
        body.radius = radius;
        bodies.push_back(body);
        pointers.push_back(&bodies.back());
    }

    std::vector<float> predict() {
        Trajectory trajectory(ship, pointers);
        trajectory.predict();
        return trajectory.points;
    }
};

std::vector<float> xs(const std::vector<float>& points) {
    std::vector<float> result;
    for (std::size_t i = 0; i < points.size(); i += 2) {
        result.push_back(points[i]);
    }
    return result;
}

}  // namespace

TEST_F(StraightLine, WithoutContactRecordsEveryTenthStepTo2000) {
    const std::vector<float> points = predict();
    ASSERT_EQ(points.size(), 402u);
    EXPECT_EQ(points[0], 1.0f);  // the first point is after one step, not the ship itself
    EXPECT_EQ(points[2], 11.0f);
    EXPECT_EQ(points[400], 2001.0f);
    for (std::size_t i = 1; i < points.size(); i += 2) {
        EXPECT_EQ(points[i], 0.0f);
    }
}

TEST_F(StraightLine, ContactAtStep15EndsWithThreePoints) {
    addBody(17.0f);
    EXPECT_EQ(xs(predict()), (std::vector<float>{1.0f, 11.0f, 16.0f}));
}

TEST_F(StraightLine, AnEvenCountAfterContactFliesOn) {
    // First touched at step 25 (fourth point), still touching after step 26 (fifth).
    addBody(27.25f);
    EXPECT_EQ(xs(predict()), (std::vector<float>{1.0f, 11.0f, 21.0f, 26.0f, 27.0f}));
}

TEST_F(StraightLine, ContactOnARecordingStepRecordsThePointTwice) {
    addBody(22.25f);
    EXPECT_EQ(xs(predict()), (std::vector<float>{1.0f, 11.0f, 21.0f, 21.0f, 22.0f}));
}

TEST_F(StraightLine, TwoBodiesTouchedTogetherEndTheStepOnTheSecond) {
    // Two contacts in step 20: the regular point makes three, the first contact four and
    // the second five, which ends the prediction in that same step.
    addBody(22.25f);
    addBody(22.5f, 5.0f);
    EXPECT_EQ(xs(predict()), (std::vector<float>{1.0f, 11.0f, 21.0f, 21.0f, 21.0f}));
}

TEST_F(StraightLine, ProbeThroughACentreStaysFinite) {
    // A heavy body straight ahead: the probe lands on it, passing its centre on the way.
    PointMass heavy(5.0e4f, Vec2{30.0f, 0.0f});
    bodies.push_back(heavy);
    pointers.push_back(&bodies.back());
    for (const float x : predict()) {
        EXPECT_TRUE(std::isfinite(x));
    }
}

TEST_F(StraightLine, ProbeStartingAtACentreStaysThereFinite) {
    // No direction to fall in: the probe stays on the centre, touching in every step.
    // Step 0 records the regular point and a contact (even), step 1 a contact (odd).
    PointMass heavy(5.0e4f, Vec2{0.0f, 0.0f});
    bodies.push_back(heavy);
    pointers.push_back(&bodies.back());
    ship.velocity = {0.0f, 0.0f};
    EXPECT_EQ(predict(), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(Trajectory, RestingShipStartsWithItsLaunchVelocity) {
    SpaceShip ship;
    ship.position = {640.0f, 360.0f};
    Trajectory trajectory(ship, {});
    trajectory.predict();
    EXPECT_NEAR(trajectory.velocity.x, 0.0f, 1e-6f);
    EXPECT_EQ(trajectory.velocity.y, 2.0f);
    ASSERT_EQ(trajectory.pointCount(), 201u);
    EXPECT_EQ(trajectory.points[1], 362.0f);
    // Straight line without attractors: evenly spaced 10 steps apart.
    EXPECT_FLOAT_EQ(trajectory.points[401] - trajectory.points[399], 20.0f);
}

TEST(Trajectory, FlyingShipStartsFromItsVelocityAndRepeatsItsFlight) {
    PointMass heavy(2000.0f, Vec2{640.0f, 200.0f});
    heavy.radius = 20.0f;
    const std::vector<PointMass*> bodies{&heavy};
    SpaceShip ship;
    ship.position = {400.0f, 300.0f};
    ship.velocity = {2.0f, 0.5f};
    ship.launchState = LaunchState::Flying;
    Trajectory trajectory(ship, bodies);
    trajectory.predict();
    // The recorded points are the positions the ship itself reaches.
    SpaceShip flown = ship;
    for (std::size_t step = 0; step <= 30; ++step) {
        flown.advance(bodies);
        if (step % 10 == 0) {
            ASSERT_GT(trajectory.pointCount(), step / 10);
            EXPECT_EQ(trajectory.points[step / 10 * 2], flown.position.x);
            EXPECT_EQ(trajectory.points[step / 10 * 2 + 1], flown.position.y);
        }
    }
}
