// The trail of the last flight in the frame: nothing without one, under the preview with one.
#include <gtest/gtest.h>

#include <vector>

#include "render/scene.hpp"
#include "support/gl_context.hpp"
#include "support/test_scene.hpp"

namespace velmora {
namespace {

using test::Frame;
using test::GlContext;
using test::Rgb;

class Trail : public ::testing::Test {
  protected:
    void SetUp() override {
        programs = GlContext::get().programs();
        s.input.showTrajectory = true;
        s.game.ship.heading = 1.2f;
        s.game.ship.launchSpeed = 3.0f;
        s.game.ship.position = s.level.planets[0].position + 50.0f * direction(1.2f);
        s.game.trajectory.predict();
    }
    Frame frame(std::span<const Vec2> trail, const std::string& shot) {
        drawScene(programs, s.game, stars, clock, trail);
        const Frame picture = GlContext::get().read();
        test::saveShot(picture, shot);
        return picture;
    }

    Programs programs;
    test::TestScene s;
    const StarField stars = generateStars(2, 0.0);
    const Clock clock = [] { return 1.0; };
};

TEST_F(Trail, NoTrailLeavesTheFrameAsItWas) {
    drawScene(programs, s.game, stars, clock);
    const Frame without = GlContext::get().read();
    const std::vector<Vec2> one{{900.0f, 100.5f}};
    EXPECT_EQ(frame({}, "trail-none").bytes, without.bytes);
    EXPECT_EQ(frame(one, "trail-one-point").bytes, without.bytes);
}

TEST_F(Trail, ADimLineUnderThePreviewAndTheBodies) {
    drawScene(programs, s.game, stars, clock);
    const Frame without = GlContext::get().read();
    // A straight stretch in empty space, then the preview's own path, then through planet 2.
    std::vector<Vec2> path{{820.0f, 100.5f}, {1200.0f, 100.5f}};
    // The preview keeps its points as x, y pairs.
    const std::vector<float>& xy = s.game.trajectory.points;
    std::vector<Vec2> preview;
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
        preview.push_back({xy[i], xy[i + 1]});
    }
    ASSERT_GE(preview.size(), 5u);
    const Frame with = frame(path, "trail-line");
    const Rgb line = with.at(1000, 100);
    EXPECT_GT(line.b, line.r) << "blue-grey";
    EXPECT_GT(line.b, without.at(1000, 100).b + 40);
    EXPECT_LT(line.r + line.g + line.b, 114 + 191 + 68) << "fainter than the preview";

    // Along the preview's first dash, the preview stays on top.
    std::vector<Vec2> along(preview.begin(), preview.begin() + 5);
    const Vec2 dash = 0.5f * (preview[1] + preview[2]);
    const Frame under = frame(along, "trail-under-preview");
    EXPECT_TRUE(test::near(under.at(dash), without.at(dash), 2))
        << "the dash's pixel is the preview's, trail or not";
    // Across a planet the planet stays on top.
    const Planet& planet = s.level.planets[2];
    std::vector<Vec2> across{planet.position - Vec2{100.0f, 0.5f},
                             planet.position + Vec2{100.0f, -0.5f}};
    const Frame behind = frame(across, "trail-behind-planet");
    EXPECT_TRUE(test::near(behind.at(planet.position), without.at(planet.position), 2));
    EXPECT_FALSE(test::near(behind.at(planet.position - Vec2{70.0f, 0.5f}),
                            without.at(planet.position - Vec2{70.0f, 0.5f}), 20))
        << "beside the planet the trail shows";
}

}  // namespace
}  // namespace velmora
