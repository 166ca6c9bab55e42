// The projection and the matrix operations, column by column.
#include <gtest/gtest.h>

#include <cmath>

#include "render/transforms.hpp"

namespace velmora {
namespace {

void expectColumns(const Mat4& m, const Vec4 (&columns)[4], float tolerance = 0.0f) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_NEAR(m[c][r], columns[c][r], tolerance) << "column " << c << ", row " << r;
        }
    }
}

// The element in row r and column c is the float at index 4 c + r.
const float* elements(const Mat4& m) {
    return &m[0][0];
}

TEST(Transforms, ProjectionMapsTheVirtualScreen) {
    expectColumns(projectionMatrix,
                  {{0.0015625f, 0, 0, 0}, {0, 0.0027777778f, 0, 0}, {0, 0, -1, 0}, {-1, -1, 0, 1}});
    EXPECT_EQ(elements(projectionMatrix)[12], -1.0f);
    EXPECT_EQ(elements(projectionMatrix)[13], -1.0f);

    struct Case {
        Vec4 point;
        Vec4 device;
    };
    const Case cases[] = {
        {{0, 0, 0, 1}, {-1, -1, 0, 1}},
        {{1280, 720, 0, 1}, {1, 1, 0, 1}},
        {{640, 360, 0.8f, 1}, {0, 0, -0.8f, 1}},
        {{320, 540, -0.9f, 1}, {-0.5f, 0.5f, 0.9f, 1}},
    };
    for (const Case& c : cases) {
        const Vec4 device = projectionMatrix * c.point;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(device[i], c.device[i], 1e-6f)
                << "point " << c.point.x << ", " << c.point.y;
        }
    }
}

TEST(Transforms, IdentityTranslateScale) {
    expectColumns(identityMatrix(), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});

    const Mat4 moved = translateMatrix(identityMatrix(), Vec3{200.0f, 360.0f, -0.25f});
    expectColumns(moved, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {200, 360, -0.25f, 1}});

    // Column 3 of a translation of a non-identity matrix is column0 x + column1 y +
    // column2 z + column3.
    const Mat4 twice =
        translateMatrix(scaleMatrix(moved, Vec3{2.0f, 3.0f, 0.0f}), Vec3{1.0f, 1.0f, 5.0f});
    expectColumns(twice, {{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 0, 0}, {202, 363, -0.25f, 1}});

    const Mat4 scaled = scaleMatrix(moved, Vec3{30.0f, 30.0f, 0.0f});
    expectColumns(scaled, {{30, 0, 0, 0}, {0, 30, 0, 0}, {0, 0, 0, 0}, {200, 360, -0.25f, 1}});
}

TEST(Transforms, RotationTurnsCounterClockwise) {
    const float quarter = 1.5707964f;
    const Mat4 turned = rotateMatrix(identityMatrix(), quarter, Vec3{0.0f, 0.0f, 1.0f});
    expectColumns(turned, {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 1e-7f);

    // An unnormalised axis is normalised first.
    const Mat4 sameTurn = rotateMatrix(identityMatrix(), quarter, Vec3{0.0f, 0.0f, 7.0f});
    expectColumns(sameTurn, {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 1e-7f);

    // The ship's model: a mesh vertex p lands at (x, y) + R(angle) (sx p.x, sy p.y), at depth z.
    const float angle = 0.6f;
    const Mat4 model =
        scaleMatrix(rotateMatrix(translateMatrix(identityMatrix(), Vec3{100.0f, 50.0f, 0.5f}),
                                 angle, Vec3{0.0f, 0.0f, 1.0f}),
                    Vec3{20.0f, 20.0f, 0.0f});
    const Vec4 nose = model * Vec4{1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(nose.x, 100.0f + 20.0f * std::cos(angle), 1e-4f);
    EXPECT_NEAR(nose.y, 50.0f + 20.0f * std::sin(angle), 1e-4f);
    EXPECT_FLOAT_EQ(nose.z, 0.5f);
    const Vec4 c = model[0];
    EXPECT_FLOAT_EQ(c.x, 20.0f * std::cos(angle));
    EXPECT_FLOAT_EQ(c.y, 20.0f * std::sin(angle));
}

}  // namespace
}  // namespace velmora
