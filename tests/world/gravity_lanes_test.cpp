// The AVX2 gravity sums against the scalar ones, to the bit, on every shipped level and
// on random levels; and the prediction and field grid built on them against the plain
// body-by-body loops.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_reader.hpp"
#include "world/constants.hpp"
#include "world/field_grid.hpp"
#include "world/gravity_lanes.hpp"
#include "world/level.hpp"
#include "world/trajectory.hpp"
#include "world/units.hpp"

using namespace velmora;

namespace {

// A set of bodies with their pointer list, as a level's registry would hold them.
struct Bodies {
    std::string name;
    std::vector<PointMass> storage;
    std::vector<PointMass*> list;
};

void linkList(Bodies& bodies) {
    bodies.list.clear();
    for (PointMass& body : bodies.storage) {
        bodies.list.push_back(&body);
    }
}

std::vector<Bodies> shippedLevels() {
    std::vector<Bodies> result;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) + "/levels")) {
        std::ostringstream messages;
        Level level = readLevelFile(entry.path().string(), messages);
        level.registerBodies();
        Bodies bodies{entry.path().filename().string(), {}, {}};
        for (const PointMass* q : level.registry) {
            // Only the fields the sums read; a plain copy keeps them.
            PointMass copy(q->mass, q->position);
            copy.radius = q->radius;
            bodies.storage.push_back(copy);
        }
        linkList(bodies);
        result.push_back(std::move(bodies));
    }
    EXPECT_GE(result.size(), 15u);
    return result;
}

// Random levels of 0 to 40 bodies (so every remainder of 8 occurs), some off screen,
// some massless, some of zero radius, and the odd extreme mass that overflows the pull.
std::vector<Bodies> randomLevels() {
    std::vector<Bodies> result;
    std::mt19937 random(20261216);
    std::uniform_real_distribution<float> x(-200.0f, 1480.0f);
    std::uniform_real_distribution<float> y(-200.0f, 920.0f);
    std::uniform_real_distribution<float> mass(0.0f, 3000.0f);
    std::uniform_real_distribution<float> radius(0.0f, 60.0f);
    for (unsigned n = 0; n < 60; ++n) {
        Bodies bodies{"random " + std::to_string(n), {}, {}};
        const unsigned count = n % 41;
        for (unsigned i = 0; i < count; ++i) {
            PointMass body(mass(random), Vec2{x(random), y(random)});
            body.radius = radius(random);
            if (i % 7 == 3) {
                body.mass = 0.0f;
            }
            if (i % 11 == 5) {
                body.radius = 0.0f;
            }
            if (n % 9 == 4 && i == 0) {
                body.mass = 3e38f;
            }
            bodies.storage.push_back(body);
        }
        linkList(bodies);
        result.push_back(std::move(bodies));
    }
    return result;
}

std::vector<Bodies> allLevels() {
    std::vector<Bodies> levels = shippedLevels();
    for (Bodies& bodies : randomLevels()) {
        levels.push_back(std::move(bodies));
    }
    // Bodies moved with their vectors, so the pointer lists must be made again.
    for (Bodies& bodies : levels) {
        linkList(bodies);
    }
    return levels;
}

// Points to sum at: random ones over and beyond the screen, each body's centre (zero
// distance), points just off each surface, and a far point where every pull underflows.
std::vector<Vec2> probePoints(const Bodies& bodies) {
    std::vector<Vec2> points;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-300.0f, 1580.0f);
    std::uniform_real_distribution<float> y(-300.0f, 1020.0f);
    for (int i = 0; i < 400; ++i) {
        points.push_back({x(random), y(random)});
    }
    for (const PointMass& q : bodies.storage) {
        points.push_back(q.position);
        points.push_back(q.position + Vec2{q.radius + 1.7f, 0.0f});
        points.push_back(q.position + Vec2{0.0f, q.radius + 0.005f});
        points.push_back(q.position + Vec2{std::nextafter(1e-30f, 1.0f), 0.0f});
    }
    points.push_back({-1e30f, 1e30f});
    return points;
}

bool sameBits(Vec2 a, Vec2 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

std::size_t countTouchingOneByOne(Vec2 point, BodyList bodies, float contact) {
    std::size_t touching = 0;
    for (const PointMass* q : bodies) {
        if (length(point - q->position) - q->radius <= contact) {
            ++touching;
        }
    }
    return touching;
}

// The prediction loop written out body by body, as it was before the sums ran in lanes.
std::vector<float> predictOneByOne(const SpaceShip& ship, BodyList bodies) {
    std::vector<float> points;
    Vec2 position = ship.position;
    Vec2 velocity = ship.launchSpeed * direction(ship.heading);
    auto record = [&] { points.insert(points.end(), {position.x, position.y}); };
    for (std::uint32_t i = 0;; ++i) {
        if (i >= 2000 && (points.size() / 2) % 2 == 1) {
            return points;
        }
        velocity += gravityAt(GravityPath::Scalar, position, bodies);
        position += velocity;
        if (i % 10 == 0) {
            record();
        }
        for (const PointMass* q : bodies) {
            if (length(position - q->position) - q->radius <= shipContactDistance) {
                record();
                if ((points.size() / 2) % 2 == 1) {
                    return points;
                }
            }
        }
    }
}

class GravityLanes : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!avx2Supported()) {
            GTEST_SKIP() << "this CPU has no AVX2: only the scalar path runs here";
        }
    }
};

TEST_F(GravityLanes, SumsAndContactCountsMatchTheScalarPathToTheBit) {
    for (const Bodies& bodies : allLevels()) {
        const BodyArrays arrays(bodies.list);
        for (const Vec2 point : probePoints(bodies)) {
            const Vec2 scalar = gravityAt(GravityPath::Scalar, point, bodies.list);
            ASSERT_TRUE(sameBits(gravityAt(GravityPath::Avx2, point, bodies.list), scalar))
                << bodies.name << " at " << point.x << ", " << point.y;
            ASSERT_TRUE(sameBits(gravityAt(GravityPath::Avx2, point, arrays), scalar))
                << bodies.name << " at " << point.x << ", " << point.y;
            ASSERT_TRUE(sameBits(gravityAt(GravityPath::Scalar, point, arrays), scalar))
                << bodies.name;
            const std::size_t touching =
                countTouchingOneByOne(point, bodies.list, shipContactDistance);
            ASSERT_EQ(countTouching(GravityPath::Avx2, point, arrays, shipContactDistance),
                      touching)
                << bodies.name << " at " << point.x << ", " << point.y;
            ASSERT_EQ(countTouching(GravityPath::Scalar, point, arrays, shipContactDistance),
                      touching);
            ASSERT_EQ(touchesAny(GravityPath::Avx2, point, bodies.list, shipContactDistance),
                      touching > 0)
                << bodies.name << " at " << point.x << ", " << point.y;
            ASSERT_EQ(touchesAny(GravityPath::Scalar, point, bodies.list, shipContactDistance),
                      touching > 0);
        }
    }
}

TEST_F(GravityLanes, FieldMeshMatchesTheScalarPathToTheBit) {
    struct Grid {
        unsigned columns, rows;
    };
    // The standard grid, one whose sample count is not a multiple of 8, and one cell.
    const Grid grids[] = {{160, 90}, {37, 21}, {2, 2}};
    FieldGrid scalar;
    FieldGrid lanes;
    for (const Bodies& bodies : allLevels()) {
        for (const Grid grid : grids) {
            scalar.sample(grid.columns, grid.rows, bodies.list, screenWidth, screenHeight,
                          GravityPath::Scalar);
            lanes.sample(grid.columns, grid.rows, bodies.list, screenWidth, screenHeight,
                         GravityPath::Avx2);
            ASSERT_EQ(lanes.vertices.size(), scalar.vertices.size()) << bodies.name;
            ASSERT_EQ(std::memcmp(lanes.vertices.data(), scalar.vertices.data(),
                                  scalar.vertices.size() * sizeof(float)),
                      0)
                << bodies.name << ", grid " << grid.columns << " x " << grid.rows;
        }
    }
}

}  // namespace

// Not behind the AVX2 check: on any CPU the game's prediction must equal the plain loop.
TEST(PredictionInLanes, EqualsTheBodyByBodyLoopOnEveryLevel) {
    for (const Bodies& bodies : allLevels()) {
        for (const float heading : {0.3f, 1.5707964f, 2.9f, 4.4f, 5.8f}) {
            SpaceShip ship;
            ship.position = bodies.storage.empty()
                                ? Vec2{640.0f, 360.0f}
                                : bodies.storage.front().position +
                                      Vec2{0.0f, bodies.storage.front().radius + 18.0f};
            ship.heading = heading;
            ship.launchSpeed = 3.5f;
            Trajectory trajectory(ship, bodies.list);
            trajectory.predict();
            const std::vector<float> expected = predictOneByOne(ship, bodies.list);
            ASSERT_EQ(trajectory.points.size(), expected.size()) << bodies.name;
            ASSERT_EQ(std::memcmp(trajectory.points.data(), expected.data(),
                                  expected.size() * sizeof(float)),
                      0)
                << bodies.name << " at heading " << heading;
        }
    }
}
