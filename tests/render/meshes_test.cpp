// The six fixed meshes, vertex by vertex.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render/meshes.hpp"

namespace velmora {
namespace {

// Vertex 0 is the centre and the rim starts at index 1. The circle has 1 + 100 rim points + 1
// repeated point = 102 vertices; without the repeat the last wedge would stay open.
TEST(Meshes, CircleAndStarAreClosedFans) {
    ASSERT_EQ(unitCircle.count(), 102);
    EXPECT_EQ(unitCircle.primitive, static_cast<GLenum>(GL_TRIANGLE_FAN));
    EXPECT_EQ(unitCircle.vertices[0], (Vec2{0.0f, 0.0f}));
    // The last vertex closes the fan: the same point, up to the rounding of 2 pi.
    EXPECT_NEAR(unitCircle.vertices[101].x, unitCircle.vertices[1].x, 1e-6f);
    EXPECT_NEAR(unitCircle.vertices[101].y, unitCircle.vertices[1].y, 1e-6f);
    for (int k = 1; k <= 101; ++k) {
        // The comparison is exact, so the rounding matters: the angle is worked out in float, its
        // cosine and sine in double, then narrowed. Regrouping the product can change the last
        // bit.
        const float angle = static_cast<float>(k) * 6.2831855f / 100.0f;
        EXPECT_EQ(unitCircle.vertices[k].x, static_cast<float>(std::cos(double{angle}))) << k;
        EXPECT_EQ(unitCircle.vertices[k].y, static_cast<float>(std::sin(double{angle}))) << k;
    }
    // A quarter of the 100 steps is 90 degrees, so vertex 25 is the top of the circle.
    EXPECT_NEAR(unitCircle.vertices[25].x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(unitCircle.vertices[25].y, 1.0f);

    ASSERT_EQ(starShape.count(), 12);
    EXPECT_EQ(starShape.primitive, static_cast<GLenum>(GL_TRIANGLE_FAN));
    EXPECT_EQ(starShape.vertices[0], (Vec2{0.0f, 0.0f}));
    for (int k = 1; k <= 11; ++k) {
        // Ten steps of 36 degrees go once round; k = 11 gives 396 degrees, the same direction as k
        // = 1.
        const double angle = 36.0 * k * 3.14159265358979323846 / 180.0;
        EXPECT_NEAR(starShape.vertices[k].x, std::cos(angle), 1e-6) << k;
        EXPECT_NEAR(starShape.vertices[k].y, std::sin(angle), 1e-6) << k;
    }
    EXPECT_NEAR(starShape.vertices[11].x, starShape.vertices[1].x, 1e-6f);
    EXPECT_NEAR(starShape.vertices[11].y, starShape.vertices[1].y, 1e-6f);
}

// GL_TRIANGLES takes vertices in threes, so each six-entry table is two triangles with their
// shared corners written twice. Order counts as well as position: swapping two vertices of a mesh
// fails the comparison.
TEST(Meshes, TriangleTables) {
    struct Case {
        const char* name;
        const Mesh& mesh;
        std::vector<Vec2> vertices;
    };
    const Case cases[] = {
        {"ship", shipShape, {{-1, 0.42f}, {1, 0}, {-0.5f, 0}, {-1, -0.42f}, {1, 0}, {-0.5f, 0}}},
        {"box",
         boxShape,
         {{-1, -0.75f}, {-1, 0.75f}, {1, 0.75f}, {-1, -0.75f}, {1, -0.75f}, {1, 0.75f}}},
        {"pole",
         markerPole,
         {{-0.05f, -1}, {-0.05f, 1}, {0.05f, 1}, {-0.05f, -1}, {0.05f, -1}, {0.05f, 1}}},
        {"flag", markerFlag, {{0, 0.2f}, {0, 1}, {1, 1}, {0, 0.2f}, {1, 0.2f}, {1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mesh.primitive, static_cast<GLenum>(GL_TRIANGLES));
        EXPECT_EQ(c.mesh.vertices, c.vertices);
    }
}

}  // namespace
}  // namespace velmora
