/*
 * Checks the triangle mesh that FieldGrid builds from gravity samples, and the mass-weighted
 * centre that CenterOfMass computes. sample() walks the screen column by column, scales the
 * strengths to the range -1 to 1 and writes four floats per vertex; the helpers read these back as
 * Vertex values. The walking order matters, because a sample inside a body takes its strength from
 * the last one summed outside. The last test ties the two outputs together by rebuilding the
 * triangle list from the shared samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "world/center_of_mass.hpp"
#include "world/constants.hpp"
#include "world/field_grid.hpp"

using namespace velmora;

namespace {

// One mesh vertex as stored: for a normalised strength v, strong is 1 + v and weak is 1 - v, so
// the two add up to 2.
struct Vertex {
    float x, y, strong, weak;
};

std::vector<Vertex> verticesOf(const FieldGrid& grid) {
    std::vector<Vertex> result;
    // Written as i + 3 < size because size - 3 would wrap round to a huge number on an empty mesh.
    for (std::size_t i = 0; i + 3 < grid.vertices.size(); i += 4) {
        result.push_back(
            {grid.vertices[i], grid.vertices[i + 1], grid.vertices[i + 2], grid.vertices[i + 3]});
    }
    return result;
}

// The normalised strength v of the sample at (x, y), read back from the mesh.
std::optional<float> strengthAt(const FieldGrid& grid, float x, float y) {
    for (const Vertex& v : verticesOf(grid)) {
        // Exact comparison works for the 2 by 4 grids used with it, whose steps are the whole
        // numbers 2 and 1. A sample shared by several triangles appears more than once, and the
        // first copy is returned.
        if (v.x == x && v.y == y) {
            return v.strong - 1.0f;
        }
    }
    return std::nullopt;
}

// The pointers refer to elements of bodies, so that vector must not grow after construction, and a
// copy of this struct would still point into the original.
struct ThreePlanets {
    std::vector<PointMass> bodies{PointMass(100.0f, Vec2{200.0f, 360.0f}),
                                  PointMass(80.0f, Vec2{1080.0f, 360.0f}),
                                  PointMass(200.0f, Vec2{640.0f, 500.0f})};
    std::vector<PointMass*> pointers;
    ThreePlanets() {
        for (PointMass& body : bodies) {
            body.radius = 25.0f;
            pointers.push_back(&body);
        }
    }
};

}  // namespace

TEST(FieldGrid, StandardGridHas84906Vertices) {
    ThreePlanets level;
    FieldGrid grid;
    grid.sample(160, 90, level.pointers, 1280.0f, 720.0f);
    // 160 by 90 samples make 159 * 89 = 14151 cells of two triangles, thus 6 vertices each: 84906,
    // with four floats apiece.
    EXPECT_EQ(grid.vertexCount(), 84906u);
    EXPECT_EQ(grid.vertices.size(), 339624u);

    // Positions summed in floats end just short of and just beyond the edges.
    float maxX = 0.0f;
    float maxY = 0.0f;
    for (const Vertex& v : verticesOf(grid)) {
        maxX = std::max(maxX, v.x);
        maxY = std::max(maxY, v.y);
        ASSERT_FLOAT_EQ(v.strong + v.weak, 2.0f);
    }
    EXPECT_NEAR(maxX, 1279.998f, 0.001f);
    // Floats near 720 are about 0.00006 apart, so this tolerance accepts a single value, one step
    // above 720. Exactly 720 would fail.
    EXPECT_NEAR(maxY, 720.00006f, 0.00002f);

    FieldGrid odd;
    // Odd counts are raised to the next even number, 159 to 160 and 89 to 90, so the mesh is the
    // same float for float.
    odd.sample(159, 89, level.pointers, 1280.0f, 720.0f);
    EXPECT_EQ(odd.vertices, grid.vertices);
}

TEST(FieldGrid, WeakestMapsToMinusOneAndStrongestToOne) {
    ThreePlanets level;
    FieldGrid grid;
    grid.sample(160, 90, level.pointers, 1280.0f, 720.0f);
    // Both start outside the range -1 to 1, so the first vertex replaces them.
    float lowest = 2.0f;
    float highest = -2.0f;
    for (const Vertex& v : verticesOf(grid)) {
        lowest = std::min(lowest, v.strong - 1.0f);
        highest = std::max(highest, v.strong - 1.0f);
    }
    EXPECT_FLOAT_EQ(lowest, -1.0f);
    EXPECT_FLOAT_EQ(highest, 1.0f);
}

TEST(FieldGrid, SmallGridsGiveOneCellAtTheCorners) {
    ThreePlanets level;
    // A count of 0 is raised to 2, the fewest samples that still form a cell.
    for (const unsigned count : {2u, 0u}) {
        FieldGrid grid;
        grid.sample(count, count, level.pointers, 1280.0f, 720.0f);
        const std::vector<Vertex> vertices = verticesOf(grid);
        ASSERT_EQ(vertices.size(), 6u) << count;
        // Both triangles share the diagonal from (0, 0) to (1280, 720), one going by the left edge
        // and one by the right. They wind in opposite directions, so face culling would drop one
        // of them.
        const float corners[6][2] = {{0, 0}, {0, 720}, {1280, 720}, {0, 0}, {1280, 0}, {1280, 720}};
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(vertices[i].x, corners[i][0]) << count << " vertex " << i;
            EXPECT_EQ(vertices[i].y, corners[i][1]) << count << " vertex " << i;
        }
    }
}

TEST(FieldGrid, SampleInsideABodyReusesTheLastSummedStrength) {
    // Two sample columns (x 0 and 2) of four samples (y 0 to 3). The body covers (0, 2)
    // and (0, 3); the last sample summed before them is (0, 1).
    PointMass body(0.0001f, Vec2{0.0f, 3.0f});
    body.radius = 1.5f;
    const std::vector<PointMass*> bodies{&body};
    FieldGrid grid;
    grid.sample(2, 4, bodies, 2.0f, 3.0f);
    ASSERT_EQ(grid.vertexCount(), 18u);

    const float gm = gravitationalConstant * 0.0001f;
    const float atOneUp = gm / 4.0f;                 // (0, 1), distance 2
    const float weakest = gm / 13.0f;                // (2, 0), distance sqrt(13)
    // A covered sample gets the root of twice the last summed pull: about 0.0129 here, far above
    // the 0.00008 of (0, 1), so the covered samples are the strongest.
    const float inside = std::sqrt(2.0f * atOneUp);  // well below the 0.03 cap
    const auto normalised = [&](float w) {
        return 2.0f * (w - weakest) / (inside - weakest) - 1.0f;
    };

    EXPECT_FLOAT_EQ(*strengthAt(grid, 0.0f, 2.0f), 1.0f);
    // The second covered sample must start from the pull at (0, 1) again. Feeding it the 0.0129
    // just recorded would give about 0.16, capped to 0.03, and (0, 2) would no longer be at 1.
    EXPECT_FLOAT_EQ(*strengthAt(grid, 0.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(*strengthAt(grid, 2.0f, 0.0f), -1.0f);
    // Comes to about -0.991: the covered samples stretch the range so far that the open ones crowd
    // near -1.
    EXPECT_NEAR(*strengthAt(grid, 0.0f, 1.0f), normalised(atOneUp), 1e-5f);
    EXPECT_NEAR(*strengthAt(grid, 0.0f, 0.0f), normalised(gm / 9.0f), 1e-5f);
}

TEST(FieldGrid, FirstSampleInsideRecordsZeroAndStrongFieldsAreCapped) {
    PointMass body(1000.0f, Vec2{0.0f, 0.0f});
    // Smaller than the sample step of 1, so only the sample at the centre is covered.
    body.radius = 0.5f;
    const std::vector<PointMass*> bodies{&body};
    FieldGrid grid;
    grid.sample(2, 4, bodies, 2.0f, 3.0f);
    // Inside before any summed sample: strength 0, the weakest of the grid.
    EXPECT_FLOAT_EQ(*strengthAt(grid, 0.0f, 0.0f), -1.0f);
    // Every other sample pulls harder than the cap: all equal, all the strongest.
    EXPECT_FLOAT_EQ(*strengthAt(grid, 2.0f, 3.0f), 1.0f);
    // Even the farthest sample, (2, 3), feels 3337 / 13, about 257, against a cap of 0.03.
    EXPECT_FLOAT_EQ(*strengthAt(grid, 0.0f, 1.0f), 1.0f);
}

TEST(FieldGrid, FlatFieldStaysFinite) {
    // Nothing to tell apart (no bodies, or only massless ones): no division by zero.
    PointMass massless(0.0f, Vec2{100.0f, 100.0f});
    const std::vector<PointMass*> some{&massless};
    for (const std::vector<PointMass*>& bodies : {std::vector<PointMass*>{}, some}) {
        FieldGrid grid;
        grid.sample(16, 9, bodies, 1280.0f, 720.0f);
        // 16 columns give 15 cells, while 9 rows are raised to 10 and give 9.
        ASSERT_EQ(grid.vertexCount(), 15u * 9u * 6u);
        for (const float f : grid.vertices) {
            ASSERT_TRUE(std::isfinite(f));
        }
    }
}

TEST(CenterOfMass, WeighsByMassAndCountsWholeUnits) {
    PointMass light(1000.0f, Vec2{100.0f, 100.0f});
    PointMass heavy(3000.0f, Vec2{500.0f, 100.0f});
    std::vector<PointMass*> bodies{&light, &heavy};
    CenterOfMass centre;
    centre.compute(bodies);
    // (1000 * 100 + 3000 * 500) / 4000 = 400.
    EXPECT_EQ(centre.position, Vec2(400.0f, 100.0f));

    // Half a unit adds to the sum but not to the total.
    PointMass half(0.5f, Vec2{8000.0f, 100.0f});
    bodies.push_back(&half);
    centre.compute(bodies);
    // The sum gains 0.5 * 8000 = 4000 but is still divided by 4000, which moves the centre by 1.
    EXPECT_FLOAT_EQ(centre.position.x, 401.0f);
    // The mass field reads 0 after compute(), so it can't be used to get the total.
    EXPECT_EQ(centre.mass, 0.0f);
}

TEST(CenterOfMass, NoWholeUnitsKeepsTheLastCentre) {
    PointMass body(1000.0f, Vec2{100.0f, 200.0f});
    PointMass fraction(0.9f, Vec2{300.0f, 300.0f});
    CenterOfMass centre;
    centre.compute(std::vector<PointMass*>{&body});
    // A mass of 0.9 counts as 0 whole units; dividing by that total would ruin the position, so
    // the old one stays.
    centre.compute(std::vector<PointMass*>{&fraction});
    EXPECT_EQ(centre.position, Vec2(100.0f, 200.0f));
    centre.compute({});
    EXPECT_EQ(centre.position, Vec2(100.0f, 200.0f));
}

// The field view draws the samples through a fixed index list: that list must give back the
// triangle list corner for corner.
TEST(FieldGrid, SamplesThroughTheCellIndicesRebuildTheTriangleList) {
    ThreePlanets level;
    FieldGrid grid;
    for (const auto& [columns, rows] :
         {std::pair{160u, 90u}, std::pair{7u, 4u}, std::pair{2u, 2u}}) {
        grid.sample(columns, rows, level.pointers, 1280.0f, 720.0f);
        const std::size_t perColumn = grid.samplesPerColumn;
        ASSERT_GT(perColumn, 1u);
        // Worked out from the data because the requested count may have been raised, as with 7
        // columns.
        const std::size_t columnsOfSamples = grid.sampleVertices.size() / 4 / perColumn;
        std::vector<float> rebuilt;
        for (std::size_t c = 0; c + 1 < columnsOfSamples; ++c) {
            for (std::size_t r = 0; r + 1 < perColumn; ++r) {
                const std::size_t i = c * perColumn + r;
                // The sample at the same height in the next column. With 4 samples per column,
                // column 1 and row 2 give i = 6 and g = 10.
                const std::size_t g = i + perColumn;
                for (const std::size_t n : {i, i + 1, g + 1, i, g, g + 1}) {
                    rebuilt.insert(rebuilt.end(), &grid.sampleVertices[4 * n],
                                   &grid.sampleVertices[4 * n + 4]);
                }
            }
        }
        EXPECT_EQ(rebuilt, grid.vertices) << columns << " x " << rows;
    }
}
