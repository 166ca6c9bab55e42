// The pointer to a ship beyond the screen: beyond each edge and each corner the arrow
// stands inside the screen at that edge and points at the ship, and its label stays on
// the screen, off the arrow and off the text panels.
#include "render/ship_locator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace velmora;

namespace {

bool contains(const ScreenBox& box, Vec2 p) {
    return p.x > box.x && p.x < box.x + box.width && p.y > box.y && p.y < box.y + box.height;
}

// Points of the arrow's triangle: corners, edge middles and the centre.
std::vector<Vec2> arrowPoints(const LocatorPlacement& placed) {
    const auto& a = placed.arrow;
    return {a[0],
            a[1],
            a[2],
            0.5f * (a[0] + a[1]),
            0.5f * (a[1] + a[2]),
            0.5f * (a[0] + a[2]),
            (a[0] + a[1] + a[2]) / 3.0f};
}

// The panels of the corners as the game draws them.
const std::vector<ScreenBox> panels{
    {5, 3, 258, 60},      // aim, bottom left
    {5, 623, 268, 90},    // level, score and status, top left
    {1110, 653, 165, 60}  // attempt and supplies, top right
};

}  // namespace

TEST(ShipLocator, PointsFromTheNearestEdgeAtTheShipBeyondEachEdgeAndCorner) {
    struct Case {
        const char* where;
        Vec2 ship;
        // The point of the arrow, and the distance from the screen to the ship.
        Vec2 tip;
        float distance;
    };
    const Case cases[] = {
        {"left", {-60, 300}, {10, 300}, 60},
        {"right", {1400, 500}, {1270, 500}, 120},
        {"below", {640, -25}, {640, 10}, 25},
        {"above", {200, 1000}, {200, 710}, 280},
        {"below left", {-30, -40}, {10, 10}, 50},
        {"above left", {-300, 1120}, {10, 710}, 500},
        {"above right", {1310, 2000}, {1270, 710}, std::hypot(30.0f, 1280.0f)},
        {"below right", {5000, -3}, {1270, 10}, std::hypot(3720.0f, 3.0f)},
        {"just across the left edge, high", {-0.5f, 719}, {10, 710}, 0.5f},
        {"far above, past the right edge by a hair", {1280.25f, 1e6f}, {1270, 710}, 1e6f - 720},
    };
    const Vec2 labelSize{150, 20};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const auto free = placeLocator(c.ship, labelSize);
        ASSERT_TRUE(free.has_value());
        EXPECT_NEAR(free->arrow[0].x, c.tip.x, 1e-3);
        EXPECT_NEAR(free->arrow[0].y, c.tip.y, 1e-3);
        EXPECT_NEAR(free->distance, c.distance, c.distance * 1e-6f + 1e-3f);

        // Where a panel stands at that place the arrow slides along the same edge, clear of
        // every panel.
        const auto placed = placeLocator(c.ship, labelSize, panels);
        ASSERT_TRUE(placed.has_value());
        EXPECT_EQ(placed->distance, free->distance);
        const bool acrossTopOrBottom = c.ship.y > 720 || c.ship.y < 0;
        EXPECT_NEAR(acrossTopOrBottom ? placed->arrow[0].y : placed->arrow[0].x,
                    acrossTopOrBottom ? c.tip.y : c.tip.x, 1e-3);
        for (const ScreenBox& panel : panels) {
            for (const Vec2& p : arrowPoints(*placed)) {
                EXPECT_FALSE(contains(panel, p))
                    << "the arrow on a panel at " << p.x << ", " << p.y;
            }
        }

        // The arrow points at the ship: its axis, from the middle of the base through the
        // point, runs straight on to the ship.
        const Vec2 axis = placed->arrow[0] - 0.5f * (placed->arrow[1] + placed->arrow[2]);
        const Vec2 toShip = c.ship - placed->arrow[0];
        const float cross = axis.x * toShip.y - axis.y * toShip.x;
        EXPECT_NEAR(cross / (length(axis) * length(toShip)), 0.0f, 1e-4f);
        EXPECT_GT(axis.x * toShip.x + axis.y * toShip.y, 0.0f);
        EXPECT_NEAR(placed->angle, std::atan2(axis.y, axis.x), 1e-4f);

        for (const Vec2& p : placed->arrow) {
            EXPECT_TRUE(p.x >= 0 && p.x <= 1280 && p.y >= 0 && p.y <= 720)
                << "arrow corner at " << p.x << ", " << p.y;
        }
        const ScreenBox& label = placed->label;
        EXPECT_TRUE(label.inside(1280, 720)) << label.x << ", " << label.y;
        EXPECT_FLOAT_EQ(label.width, labelSize.x);
        EXPECT_FLOAT_EQ(label.height, labelSize.y);
        for (const Vec2& p : arrowPoints(*placed)) {
            EXPECT_FALSE(contains(label, p))
                << "the label covers the arrow at " << p.x << ", " << p.y;
        }
        for (const ScreenBox& panel : panels) {
            EXPECT_FALSE(label.overlaps(panel)) << "label at " << label.x << ", " << label.y;
        }
        // Near the arrow: a glance from the arrow finds it.
        const Vec2 labelCentre{label.x + 0.5f * label.width, label.y + 0.5f * label.height};
        EXPECT_LT(length(labelCentre - placed->arrow[0]), 400.0f);
    }
}

TEST(ShipLocator, NothingWhileTheShipIsOnTheScreen) {
    for (const Vec2 ship : {Vec2{640, 360}, Vec2{0, 0}, Vec2{1280, 720}, Vec2{0, 720},
                            Vec2{1280, 0.5f}, Vec2{NAN, 5000}, Vec2{-INFINITY, 5}}) {
        EXPECT_FALSE(placeLocator(ship, {100, 20}).has_value()) << ship.x << ", " << ship.y;
    }
}

// A body where the label or the arrow would stand: each moves to the nearest clear place,
// the arrow along its edge, still pointing at the ship.
TEST(ShipLocator, LabelAndArrowMoveOffTheBodies) {
    const Vec2 labelSize{150, 20};
    const auto touches = [](const ScreenBox& box, const ScreenDisc& disc) {
        const float nx = std::clamp(disc.centre.x, box.x, box.x + box.width);
        const float ny = std::clamp(disc.centre.y, box.y, box.y + box.height);
        return std::hypot(disc.centre.x - nx, disc.centre.y - ny) < disc.radius;
    };
    struct Case {
        const char* what;
        Vec2 ship;
        std::vector<ScreenDisc> bodies;
    };
    const Case cases[] = {
        {"a planet beside the arrow", {-60, 300}, {{{150, 300}, 70}}},
        {"a planet on the arrow's place", {-60, 300}, {{{20, 300}, 40}}},
        {"a planet above, under the label", {640, 900}, {{{640, 650}, 50}}},
        {"two planets round the place", {1400, 360}, {{{1180, 400}, 60}, {{1190, 300}, 45}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto placed = placeLocator(c.ship, labelSize, panels, c.bodies);
        ASSERT_TRUE(placed.has_value());
        const ScreenBox& label = placed->label;
        EXPECT_TRUE(label.inside(1280, 720));
        for (const ScreenDisc& body : c.bodies) {
            EXPECT_FALSE(touches(label, body)) << "label at " << label.x << ", " << label.y;
            for (const Vec2& p : arrowPoints(*placed)) {
                EXPECT_GE(length(p - body.centre), body.radius)
                    << "arrow at " << p.x << ", " << p.y;
            }
        }
        for (const Vec2& p : arrowPoints(*placed)) {
            EXPECT_FALSE(contains(label, p));
        }
        const Vec2 labelCentre{label.x + 0.5f * label.width, label.y + 0.5f * label.height};
        EXPECT_LT(length(labelCentre - placed->arrow[0]), 400.0f);
    }
}
