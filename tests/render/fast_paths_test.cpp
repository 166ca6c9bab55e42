// The star field's instanced draw and the field view's indexed mesh against the plain
// draws they replace, on the busiest shipped level: every byte of the frame the same.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "render/field_view.hpp"
#include "render/scene.hpp"
#include "render/shapes.hpp"
#include "render/star_field.hpp"
#include "render/star_program.hpp"
#include "render/text.hpp"
#include "support/gl_context.hpp"
#include "support/test_scene.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

using test::Frame;
using test::GlContext;

std::string busiestLevelText() {
    std::ifstream file("levels/15-last-gate.lvl");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Both frames as read back: one sample per pixel, and every sample averaged as shown.
struct Pictures {
    Frame plain;
    Frame resolved;
};

Pictures readBoth() {
    return {GlContext::get().read(), GlContext::get().readResolved()};
}

void expectSameBytes(const Pictures& expected, const Pictures& actual) {
    ASSERT_EQ(actual.plain.bytes.size(), expected.plain.bytes.size());
    EXPECT_TRUE(actual.plain.bytes == expected.plain.bytes);
    EXPECT_TRUE(actual.resolved.bytes == expected.resolved.bytes);
}

class BusiestLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        programs = GlContext::get().programs();
        s.input.showTrajectory = true;
        s.input.showCenterOfMass = true;
        s.game.session.selection.selectedPlanet = 2;
        s.game.centerOfMass.compute(s.level.registry);
        s.game.trajectory.predict();
        for (const Vec2 at : {Vec2{300.0f, 450.0f}, Vec2{330.0f, 470.0f}}) {
            s.level.boxes.emplace_back(at, Vec2{1.0f, 1.0f}, s.level.registry);
        }
    }

    // The HUD's panels and a line of text, over whatever was drawn.
    void drawHudLike() const {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        drawRect(programs.guiProgram, 5.0f, 3.0f, 258.0f, 60.0f, Vec4{0.0f, 0.0f, 0.0f, 0.3f});
        drawText(programs.textProgram, "Launch angle: 90.0", 10.0f, 10.0f, 0.5f,
                 Vec3{0.5f, 0.8f, 0.2f});
    }

    Programs programs;
    test::TestScene s{busiestLevelText()};
    const StarField stars = generateStars(2, 0.0);
    // A time at which the stars' pulse is well under way.
    const Clock clock = [] { return 3.7; };
};

TEST_F(BusiestLevel, InstancedStarsDrawTheSamePixelsAsOneDrawPerStar) {
    ASSERT_NE(buildStarProgram(), 0u) << "the instanced star program did not build";
    ASSERT_GT(stars.size(), 500u);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawStarsOneByOne(stars, programs.gradientProgram, clock);
    const Pictures oneByOne = readBoth();
    ASSERT_GT(oneByOne.resolved.litPixels(0, 0, test::frameWidth, test::frameHeight, 20), 500);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawStars(stars, programs.gradientProgram, clock);
    expectSameBytes(oneByOne, readBoth());

    // The depth the stars leave behind matters to what is drawn over them: a whole scene
    // on top must come out the same too.
    s.input.showField = false;
    drawScene(programs, s.game, {}, clock);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawStarsOneByOne(stars, programs.gradientProgram, clock);
    glClear(GL_COLOR_BUFFER_BIT);
    drawStarsOneByOne(stars, programs.gradientProgram, clock);
    const Pictures twiceOneByOne = readBoth();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawStars(stars, programs.gradientProgram, clock);
    glClear(GL_COLOR_BUFFER_BIT);
    drawStars(stars, programs.gradientProgram, clock);
    expectSameBytes(twiceOneByOne, readBoth());
}

TEST_F(BusiestLevel, IndexedFieldViewWithoutTheHudDrawsTheSameFrame) {
    // As before: the scene, the field view's triangle list with the depth test, the HUD.
    s.input.showField = false;
    drawScene(programs, s.game, stars, clock);
    s.game.fieldGrid.sample(fieldColumns, fieldRows, s.level.registry, screenWidth, screenHeight);
    drawFieldViewTriangles(s.game.fieldGrid, programs.fieldViewProgram);
    drawHudLike();
    const Pictures before = readBoth();

    // Now: the scene with the indexed field view, and no HUD while the view is on.
    drawScene(programs, s.game, stars, clock);
    drawFieldViewMesh(s.game.fieldGrid, programs.fieldViewProgram);
    expectSameBytes(before, readBoth());

    // Without the field view the HUD must show, or the comparison above proves nothing.
    s.input.showField = false;
    drawScene(programs, s.game, stars, clock);
    const Pictures sceneOnly = readBoth();
    EXPECT_FALSE(sceneOnly.plain.bytes == before.plain.bytes);
}

}  // namespace
}  // namespace velmora
