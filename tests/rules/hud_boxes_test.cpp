// The HUD's box table: at size 1 the HUD's own places; larger, each box grows from its corner
// and stays on the screen; a disc touches a box exactly when it reaches into it.
#include "rules/hud_boxes.hpp"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(HudBoxes, AtSizeOneTheHudsOwnPlaces) {
    EXPECT_EQ(hudLaunchPanel(1.0f), (Rect{5.0f, 3.0f, 258.0f, 60.0f}));
    EXPECT_EQ(hudLevelPanel(5, 1, 1.0f), (Rect{5.0f, 623.0f, 187.0f, 90.0f}));
    EXPECT_EQ(hudLevelPanel(10, 2, 1.0f), (Rect{5.0f, 593.0f, 232.0f, 120.0f}));
    EXPECT_EQ(hudCountersPanel(190.0f, 1.0f), (Rect{1070.0f, 653.0f, 205.0f, 60.0f}));
    // Twice the size: from the bottom-left and top-left corners, from the top right.
    EXPECT_EQ(hudLaunchPanel(2.0f), (Rect{5.0f, 6.0f, 516.0f, 120.0f}));
    EXPECT_EQ(hudLevelPanel(10, 0, 2.0f), (Rect{5.0f, 586.0f, 464.0f, 120.0f}));
}

TEST(HudBoxes, KeepOutStaysOnTheScreenAndGrowsWithTheSize) {
    const std::vector<Rect> one = hudKeepOut(hud_box::longestGeneratedName, true, 1.0f);
    const std::vector<Rect> two = hudKeepOut(hud_box::longestGeneratedName, true, largestTextSize);
    ASSERT_EQ(one.size(), 5u);
    ASSERT_EQ(two.size(), 5u);
    EXPECT_EQ(hudKeepOut(15, false, 1.0f).size(), 4u);
    for (std::size_t i = 0; i < one.size(); ++i) {
        SCOPED_TRACE(i);
        for (const Rect& r : {one[i], two[i]}) {
            EXPECT_GE(r.x, 0.0f);
            EXPECT_GE(r.y, 0.0f);
            EXPECT_LE(r.x + r.width, 1280.0f);
            EXPECT_LE(r.y + r.height, 720.0f);
        }
        EXPECT_GT(two[i].width * two[i].height, one[i].width * one[i].height);
    }
}

TEST(HudBoxes, DiscsTouchABoxWhenTheyReachIntoIt) {
    const Rect box{100.0f, 100.0f, 50.0f, 20.0f};
    struct Case {
        float x, y, radius;
        bool touches;
    };
    const Case cases[] = {
        {125.0f, 110.0f, 1.0f, true},   // inside
        {90.0f, 110.0f, 11.0f, true},   // reaching in from the left
        {90.0f, 110.0f, 10.0f, false},  // just touching the edge
        {160.0f, 130.0f, 14.2f, true},  // near the corner: 10 and 10 away, 14.14 apart
        {160.0f, 130.0f, 14.1f, false},
        {170.0f, 140.0f, 28.0f, false},  // 20 and 20 away: 28.3 apart
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.overlapsDisc(c.x, c.y, c.radius), c.touches)
            << c.x << ' ' << c.y << ' ' << c.radius;
}

}  // namespace
}  // namespace velmora
