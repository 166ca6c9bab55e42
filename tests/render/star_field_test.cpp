// Generating the star field: the grid, the jitter and the stars dropped off the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "render/star_field.hpp"

namespace velmora {
namespace {

// The step is 80 / density on the 1280 by 720 screen: density 2 gives a step of 40, so 1280 / 40 =
// 32 columns and 720 / 40 = 18 rows.
struct Grid {
    unsigned density;
    int columns;
    int rows;
    int step;
};

// Every star as the contract of its cell says, and the count the same draws give.
void expectField(const StarField& stars, const Grid& grid, double time) {
    // Replays the generator's random numbers: the seed is the time cut to whole seconds, so 7.9
    // seeds with 7. The match depends on the same draw order, columns outside, rows inside, dx
    // before dy.
    std::srand(static_cast<unsigned>(static_cast<int>(time)));
    std::size_t index = 0;
    int kept = 0;
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            // The jitter runs from -1 to 0.999 in steps of 0.001, which moves a star by -100 to
            // 99.9 units. Both numbers are drawn before the star can be dropped, so a dropped star
            // still uses up its two draws.
            const float dx = static_cast<float>(std::rand() % 2000) / 1000.0f - 1.0f;
            const float dy = static_cast<float>(std::rand() % 2000) / 1000.0f - 1.0f;
            const Vec2 p{static_cast<float>(c * grid.step) + 100.0f * dx,
                         static_cast<float>(r * grid.step) + 100.0f * dy};
            // Stars outside the screen are dropped just in the first column and the bottom row. At
            // a step of 80 the last column starts at x = 1200 and can reach 1299.9, yet such a
            // star is kept.
            const bool edge = c == 0 || r == 0;
            if (edge && (p.x <= 0.0f || p.x >= 1280.0f || p.y <= 0.0f || p.y >= 720.0f)) {
                continue;
            }
            ++kept;
            // Stops this helper before it reads past the end when the field has too few stars; the
            // size check at the end catches too many.
            ASSERT_LT(index, stars.size());
            const Star& star = stars[index++];
            EXPECT_EQ(star.position, p);
            EXPECT_EQ(star.offset, (Vec2{dx, dy}));
            EXPECT_FLOAT_EQ(star.offsetLength, std::sqrt(dx * dx + dy * dy));
            // Maps the sum of the offsets to 0 up to 0.9995; no jitter gives 0.5.
            EXPECT_FLOAT_EQ(star.shade, (dx + dy + 2.0f) * 0.25f);
        }
    }
    EXPECT_EQ(stars.size(), static_cast<std::size_t>(kept));
}

TEST(StarField, DensityGivesTheGridAndDropsOffScreenEdgeStars) {
    const Grid grids[] = {{1, 16, 9, 80}, {2, 32, 18, 40}};
    for (const Grid& grid : grids) {
        for (const double time : {0.0, 7.9}) {
            SCOPED_TRACE(::testing::Message() << "density " << grid.density << ", time " << time);
            const StarField stars = generateStars(grid.density, time);
            expectField(stars, grid, time);
            const int candidates = grid.columns * grid.rows;
            // The corner cell belongs to both the column and the row, hence the - 1. Density 1 has
            // 16 + 9 - 1 = 24 edge cells out of 144, so the size must lie between 121 and 143.
            const int edge = grid.columns + grid.rows - 1;
            // About half of the first column and the bottom row fall off the screen.
            EXPECT_LT(stars.size(), static_cast<std::size_t>(candidates));
            EXPECT_GT(stars.size(), static_cast<std::size_t>(candidates - edge));
        }
    }
}

// 3.2 and 3.9 both seed with 3, while 4.0 seeds with 4 and must differ in the number of stars or
// in the first one.
TEST(StarField, SameSecondSameField) {
    const StarField a = generateStars(2, 3.2);
    const StarField b = generateStars(2, 3.9);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
    }
    const StarField c = generateStars(2, 4.0);
    EXPECT_FALSE(a.size() == c.size() && a.front().position == c.front().position);
}

TEST(StarField, DensityWithoutAGridStepIsEmpty) {
    EXPECT_TRUE(generateStars(0, 0.0).empty());
    // 80 / 81 is 0 in whole numbers, so there is no step; 80 is the largest density that has one,
    // a step of 1.
    EXPECT_TRUE(generateStars(81, 0.0).empty());
    EXPECT_TRUE(generateStars(0x10000000u, 0.0).empty());
    EXPECT_EQ(generateStars(80, 0.0).size() > 0, true);
}

}  // namespace
}  // namespace velmora
