// A busy frame with every overlay on, drawn by drawScene: what each overlay adds.
#include <gtest/gtest.h>

#include <cmath>

#include "render/render_state.hpp"
#include "render/scene.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "support/gl_context.hpp"
#include "support/test_scene.hpp"

namespace velmora {
namespace {

using test::Frame;
using test::GlContext;
using test::Rgb;

int brightness(Rgb p) {
    return p.r + p.g + p.b;
}

class BusyScene : public ::testing::Test {
  protected:
    void SetUp() override {
        programs = GlContext::get().programs();
        s.game.session.selection.selectedPlanet = 2;
        s.input.showTrajectory = true;
        s.input.showCenterOfMass = true;
        s.game.centerOfMass.compute(s.level.registry);
        // Aimed up and to the right, fast enough to sweep across the screen.
        s.game.ship.heading = 1.2f;
        s.game.ship.launchSpeed = 3.0f;
        s.game.ship.position = s.level.planets[0].position + 50.0f * direction(1.2f);
        s.game.trajectory.predict();
        const Vec2 boxes[] = {{300.0f, 450.0f}, {330.0f, 470.0f}, {360.0f, 500.0f}};
        for (const Vec2 at : boxes) {
            s.level.boxes.emplace_back(at, Vec2{1.0f, 1.0f}, s.level.registry);
            s.level.boxes.back().spin = at.x / 100.0f;
        }
    }
    // The frame as the game shows it: the scene, then the HUD's panels and lines.
    Frame frame(const std::string& shot) {
        drawScene(programs, s.game, stars, clock);
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        drawRect(programs.guiProgram, 5.0f, 3.0f, 258.0f, 60.0f, Vec4{0.0f, 0.0f, 0.0f, 0.3f});
        drawRect(programs.guiProgram, 5.0f, 623.0f, 9.0f * 4.0f + 142.0f, 90.0f,
                 Vec4{0.0f, 0.0f, 0.0f, 0.3f});
        const Vec3 hud{0.5f, 0.8f, 0.2f};
        drawText(programs.textProgram, "Launch angle: 90.0", 10.0f, 10.0f, 0.5f, hud);
        drawText(programs.textProgram, "Launch speed:  3.0", 10.0f, 40.0f, 0.5f, hud);
        drawText(programs.textProgram, "Level: busy", 10.0f, 690.0f, 0.5f, hud);
        drawText(programs.textProgram, "Score: 0", 10.0f, 660.0f, 0.5f, hud);
        drawText(programs.textProgram, "Paused", 10.0f, 630.0f, 0.5f, hud);
        const Frame picture = GlContext::get().read();
        test::saveShot(picture, shot);
        return picture;
    }

    Programs programs;
    test::TestScene s;
    const StarField stars = generateStars(2, 0.0);
    const Clock clock = [] { return 1.0; };
};

TEST_F(BusyScene, EveryOverlayShowsWhereItBelongs) {
    const Frame f = frame("busy");
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // Black hole of radius 26.83 at (420, 560): a black core, a glowing ring round it.
    const BlackHole& hole = s.level.blackHoles.at(0);
    EXPECT_LE(brightness(f.at(hole.position)), 3);
    EXPECT_LE(brightness(f.at(hole.position + Vec2{hole.radius, 0.0f})), 3);
    EXPECT_GT(brightness(f.at(hole.position + Vec2{1.13f * hole.radius, 0.0f})), 120);
    EXPECT_GT(brightness(f.at(hole.position + Vec2{0.0f, 1.13f * hole.radius})), 120);

    // The centre-of-mass marker: yellow.
    const Rgb centre = f.at(s.game.centerOfMass.position);
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.b, centre.r - 60);

    // A brown box.
    const Rgb box = f.at(300, 450);
    EXPECT_TRUE(test::near(box, Rgb{152, 80, 6}, 3));

    // The picked planet's influence disc brightens the space round it.
    const Planet& picked = s.level.planets.at(2);
    const Vec2 nearPicked =
        picked.position + Vec2{-0.5f * picked.influenceRadius, -0.2f * picked.influenceRadius};
    s.game.session.selection.selectedPlanet = -1;
    s.input.showCenterOfMass = false;
    const Frame unpicked = frame("busy-unpicked");
    EXPECT_GT(brightness(f.at(nearPicked)), brightness(unpicked.at(nearPicked)) + 10);
    EXPECT_LE(brightness(unpicked.at(s.game.centerOfMass.position)), 150);
}

TEST_F(BusyScene, TrajectoryIsDrawnAsGreenDashes) {
    const Frame f = frame("busy-trajectory");
    const std::vector<float>& points = s.game.trajectory.points;
    ASSERT_GE(points.size(), 6u);
    int green = 0;
    int dashes = 0;
    // The middle of each dash (points 2i + 1 and 2i + 2) is drawn, where nothing else is.
    for (std::size_t i = 1; i + 1 < points.size() / 2; i += 2) {
        const Vec2 a{points[2 * i], points[2 * i + 1]};
        const Vec2 b{points[2 * i + 2], points[2 * i + 3]};
        const Vec2 mid = 0.5f * (a + b);
        if (mid.x < 2 || mid.x > 1277 || mid.y < 70 || mid.y > 600) {
            continue;
        }
        ++dashes;
        const Rgb p = f.at(mid);
        green += p.g > p.r + 40 && p.g > p.b + 40;
    }
    ASSERT_GE(dashes, 5);
    EXPECT_GE(green, dashes * 8 / 10);
}

TEST_F(BusyScene, FieldViewOverTheBusyScene) {
    s.input.showField = true;
    const Frame f = frame("busy-field");
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(s.game.fieldGrid.vertexCount(), 84906u);
}

// The text layer after the scene, without a second depth clear: its depths squeezed in
// front of the scene's give the picture the clear gave, byte for byte, with and without
// the field view. Panels and text lie over bodies, a panel is drawn after text it overlaps,
// and a disc stands in the layer at a body's depth.
TEST_F(BusyScene, TextLayerCoversTheSceneAsASecondDepthClearDid) {
    for (const bool field : {false, true}) {
        s.input.showField = field;
        const auto textLayer = [&] {
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
            drawRect(programs.guiProgram, 560.0f, 150.0f, 360.0f, 110.0f,
                     Vec4{0.0f, 0.0f, 0.0f, 0.6f});
            drawText(programs.textProgram, "Signal lost", 570.0f, 180.0f, 1.0f,
                     Vec3{1.0f, 0.3f, 0.2f});
            drawRect(programs.guiProgram, 640.0f, 170.0f, 160.0f, 50.0f,
                     Vec4{0.2f, 0.2f, 0.8f, 0.5f});
            drawText(programs.textProgram, "Paused", 380.0f, 550.0f, 0.8f, Vec3{0.9f, 0.9f, 0.9f});
            drawCircle(s.level.planets[3], programs.simpleProgram, 30.0f, 0.6f);
        };
        drawScene(programs, s.game, stars, clock);
        glClear(GL_DEPTH_BUFFER_BIT);
        textLayer();
        const Frame cleared = GlContext::get().read();

        drawScene(programs, s.game, stars, clock);
        beginTextLayer();
        textLayer();
        const Frame squeezed = GlContext::get().read();

        drawScene(programs, s.game, stars, clock);
        textLayer();
        const Frame neither = GlContext::get().read();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        ASSERT_EQ(cleared.bytes.size(), squeezed.bytes.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < cleared.bytes.size(); ++i)
            differ += cleared.bytes[i] != squeezed.bytes[i] ? 1 : 0;
        EXPECT_EQ(differ, 0u) << (field ? "with the field view" : "without it");
        // The comparison can see the layer lose to the scene: without either, bodies cover it.
        EXPECT_NE(cleared.bytes, neither.bytes) << (field ? "with the field view" : "without it");
        if (!field)
            test::saveShot(squeezed, "text-layer");
    }
}

}  // namespace
}  // namespace velmora
