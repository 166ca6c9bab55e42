// The per-tick operations of the world allocate nothing once they have run once. This
// executable replaces the global allocation functions to count, so it stands alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "world/field_grid.hpp"
#include "world/level.hpp"
#include "world/space_ship.hpp"
#include "world/trajectory.hpp"

namespace {

// Off except while an AllocationCounter lives, so set-up and the test framework's own allocations
// are not counted. Both variables are plain globals and are meant for a single thread.
bool counting = false;
long allocations = 0;

// Must not use new itself, or it would call itself without end. malloc may answer null for zero
// bytes, which would look like a failure, so one byte is requested instead.
void* allocate(std::size_t size) {
    if (counting) {
        ++allocations;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

// Counts the allocations made while it is alive.
class AllocationCounter {
  public:
    // Starts from zero each time. The count is shared, so two counters must not overlap: the
    // second would reset the first, and whichever ended first would stop the counting for both.
    AllocationCounter() {
        allocations = 0;
        counting = true;
    }
    ~AllocationCounter() { counting = false; }
    // A copy's destructor would switch the counting off while the original is still in use.
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    long count() const { return allocations; }
};

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms are what compilers may call since C++14. They have to be replaced too, as memory
// from malloc must go back through free.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace velmora;

namespace {

// Planets, a moon, a black hole, a point mass and three free boxes far from everything.
Level busyLevel() {
    Level level;
    level.pointMasses.emplace_back(300.0f, Vec2{640.0f, 100.0f});
    level.planets.emplace_back(100.0f, Vec2{200.0f, 360.0f});
    level.planets.emplace_back(80.0f, Vec2{1080.0f, 360.0f});
    level.planets[0].radius = 30.0f;
    level.planets[1].radius = 25.0f;
    level.planets[1].velocity = {0.01f, 0.0f};
    level.moons.emplace_back(5.0f, Vec2{1080.0f, 420.0f});
    level.moons[0].velocity = {-2.1f, 0.0f};
    // Taken once both planets are in the list; adding another could move them and leave this
    // pointer, and those in the registry, dangling.
    level.moons[0].parent = &level.planets[1];
    level.blackHoles.emplace_back(200.0f, Vec2{640.0f, 500.0f});
    level.blackHoles[0].radius = 44.7f;
    level.registerBodies();
    for (int i = 0; i < 3; ++i) {
        // Boxes come after registerBodies because they are given the finished registry.
        level.boxes.emplace_back(Vec2{-5000.0f - 100.0f * i, -5000.0f}, Vec2{1.0f, 0.0f},
                                 level.registry);
    }
    return level;
}

}  // namespace

// Guards the other tests: if the replaced functions were not in use, their zero counts would prove
// nothing.
TEST(Allocation, CounterSeesAllocations) {
    AllocationCounter counter;
    std::vector<int> v(100);
    EXPECT_GE(counter.count(), 1);
}

TEST(Allocation, StepWorldAllocatesNothing) {
    Level level = busyLevel();
    // The first step may allocate its working storage; only the steps after it have to do without.
    level.stepWorld();
    AllocationCounter counter;
    for (int i = 0; i < 100; ++i) {
        level.stepWorld();
    }
    EXPECT_EQ(counter.count(), 0);
    EXPECT_FALSE(level.boxes[0].stuck);
}

TEST(Allocation, ShipAdvanceAllocatesNothing) {
    Level level = busyLevel();
    SpaceShip ship(level.planets[0]);
    ship.launchSpeed = 1.0f;
    ship.advance(level.registry);
    ship.launchProgress();
    AllocationCounter counter;
    for (int i = 0; i < 100; ++i) {
        ship.advance(level.registry);
    }
    EXPECT_EQ(counter.count(), 0);
    // Shows that the loop measured a ship that had left its rest, not one standing idle.
    EXPECT_NE(ship.launchState, LaunchState::Resting);
}

TEST(Allocation, PredictKeepsItsPoints) {
    Level level = busyLevel();
    SpaceShip ship(level.planets[0]);
    Trajectory trajectory(ship, level.registry);
    trajectory.predict();
    const float* storage = trajectory.points.data();
    AllocationCounter counter;
    for (int i = 0; i < 5; ++i) {
        trajectory.predict();
    }
    EXPECT_EQ(counter.count(), 0);
    // The same address means that the points were written into the storage of the first
    // prediction.
    EXPECT_EQ(trajectory.points.data(), storage);
}

TEST(Allocation, SampleKeepsItsMesh) {
    Level level = busyLevel();
    FieldGrid grid;
    grid.sample(160, 90, level.registry, 1280.0f, 720.0f);
    const float* storage = grid.vertices.data();
    AllocationCounter counter;
    for (int i = 0; i < 3; ++i) {
        grid.sample(160, 90, level.registry, 1280.0f, 720.0f);
    }
    EXPECT_EQ(counter.count(), 0);
    EXPECT_EQ(grid.vertices.data(), storage);
    // Six vertices for each cell between the samples: 159 * 89 * 6 = 84906.
    EXPECT_EQ(grid.vertexCount(), 84906u);
}
