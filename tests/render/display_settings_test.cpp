// The display settings: the even field tint (and the standard one left as it was to the
// bit), a still sky and flag with reduced motion, and the shapes that mark the target and
// the marked bodies besides their colours.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "render/field_program.hpp"
#include "render/field_view.hpp"
#include "render/quiet_program.hpp"
#include "render/scene.hpp"
#include "render/star_field.hpp"
#include "support/gl_context.hpp"
#include "support/test_scene.hpp"

namespace velmora {
namespace {

using test::Frame;
using test::GlContext;
using test::Rgb;

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int differingBytes(const Frame& a, const Frame& b) {
    int differing = 0;
    for (std::size_t i = 0; i < a.bytes.size() && i < b.bytes.size(); ++i) {
        differing += a.bytes[i] != b.bytes[i] ? 1 : 0;
    }
    return differing;
}

// Relative luminance weights of sRGB, enough to order greys and tints.
double luma(Rgb p) {
    return 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b;
}

class DisplayLooks : public ::testing::Test {
  protected:
    // The context first: the programs below are built in it.
    void SetUp() override { GlContext::get(); }

    Frame scene(const DisplaySettings& display, double time) {
        const Clock clock = [time] { return time; };
        drawScene(GlContext::get().programs(), s.game, stars, clock, {}, {}, display);
        return GlContext::get().read();
    }
    // The field view alone over black, from the samples, as the game draws it.
    Frame field(GLuint program, FieldPalette palette) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        s.game.fieldGrid.sample(fieldColumns, fieldRows, s.level.registry, 1280, 720);
        drawFieldViewFromSamples(s.game.fieldGrid, program, palette);
        return GlContext::get().read();
    }

    test::TestScene s;
    const StarField stars = generateStars(2, 0.0);
};

TEST_F(DisplayLooks, TheStandardTintIsTheGameOwnToTheBitAndTheEvenOneRisesFromBlueToYellow) {
    // The colour code as it was before it had a choice of tints.
    std::string before = fileText("shaders/fInColor.fsh");
    const std::string choice = "mix(tint(place), lineColor, line)";
    const std::size_t at = before.find(choice);
    ASSERT_NE(at, std::string::npos);
    before.replace(at, choice.size(), "mix(mix(weak, strong, place), lineColor, line)");
    const GLuint beforeProgram = buildFieldSamplesProgram(before);
    const GLuint program = buildFieldSamplesProgram();
    ASSERT_NE(beforeProgram, 0u);
    ASSERT_NE(program, 0u);

    const Frame standard = field(program, FieldPalette::Standard);
    EXPECT_EQ(differingBytes(field(beforeProgram, FieldPalette::Standard), standard), 0);
    const Frame even = field(program, FieldPalette::Cividis);
    test::saveShot(even, "field-cividis");
    EXPECT_GT(differingBytes(even, standard), 100000);

    // From the strongest pull (beside a body) to the weakest (far from all): yellow to
    // blue, darker all the way: straight up from the test scene's first planet, at (200, 360),
    // away from every other body. A contour line crossed on the way may light a probe.
    const Vec2 centre = s.level.planets.at(0).position;
    const float radius = std::abs(s.level.planets.at(0).radius);
    const Rgb strong = even.at(centre + Vec2{radius + 4.0f, 0.0f});
    EXPECT_GT(strong.r, strong.b) << "yellow near the body";
    double lastLuma = luma(strong);
    int darker = 0;
    int steps = 0;
    for (float out = radius + 30.0f; out < 350.0f; out += 30.0f) {
        const double here = luma(even.at(centre + Vec2{0.0f, out}));
        darker += here <= lastLuma + 1.0 ? 1 : 0;
        ++steps;
        lastLuma = std::min(lastLuma, here);
    }
    EXPECT_GE(darker, steps - 2) << "lightness falls with the pull";
    // The weakest pull on the screen (where pulls cancel) is the darkest pixel: blue.
    Rgb weak = strong;
    for (int y = 0; y < 720; y += 2) {
        for (int x = 0; x < 1280; x += 2) {
            const Rgb p = even.at(x, y);
            weak = luma(p) < luma(weak) ? p : weak;
        }
    }
    EXPECT_GT(weak.b, weak.r) << "blue where the pull is weakest";
}

TEST_F(DisplayLooks, ReducedMotionHoldsTheSkyAndTheFlagStill) {
    DisplaySettings still;
    still.reducedMotion = true;
    // The flag's angle as the ticks leave it: far from where it starts.
    s.game.targetMarker.angle = -1.0f;
    const Frame a = scene(still, 1.0);
    s.game.targetMarker.angle = -2.0f;
    const Frame b = scene(still, 2.7);
    EXPECT_EQ(differingBytes(a, b), 0);

    const Frame moving = scene({}, 1.0);
    s.game.targetMarker.angle = -1.0f;
    EXPECT_GT(differingBytes(scene({}, 2.7), moving), 0) << "by default the stars twinkle";
}

TEST_F(DisplayLooks, WithTheEvenTintTheTargetAndMarkedBodiesWearShapes) {
    DisplaySettings cues;
    cues.fieldPalette = FieldPalette::Cividis;
    Planet& marked = s.level.planets.at(2);
    marked.mark = 100;
    const Frame plain = scene({}, 1.0);
    const Frame shaped = scene(cues, 1.0);
    test::saveShot(shaped, "shape-cues");

    const Planet& target = s.level.planets.at(1);
    const float rings = 1.1f * std::abs(target.radius) + 8.5f;
    int lit = 0;
    int litBefore = 0;
    for (int i = 0; i < 16; ++i) {
        const float a = 6.2831855f * static_cast<float>(i) / 16.0f;
        for (const float r : {rings - 2.5f, rings + 2.5f}) {
            const Vec2 p = target.position + r * direction(a);
            lit += shaped.at(p).g > 150 ? 1 : 0;
            litBefore += plain.at(p).g > 150 ? 1 : 0;
        }
    }
    EXPECT_GE(lit, 24) << "two rings round the target";
    EXPECT_LE(litBefore, 4);
    const float broken = 1.1f * std::abs(marked.radius) + 4.0f;
    int dashes = 0;
    for (int i = 0; i < 48; ++i) {
        const Vec2 p = marked.position + broken * direction(6.2831855f * (i + 0.5f) / 48.0f);
        dashes += shaped.at(p).g > 150 ? 1 : 0;
    }
    EXPECT_GT(dashes, 12) << "a ring of dashes round the marked planet";
    EXPECT_LT(dashes, 40) << "broken, not whole";
}

}  // namespace
}  // namespace velmora
