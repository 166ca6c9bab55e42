// The field view drawn from a texture of its samples against the same view drawn from its
// mesh: at most half a percent of the pixels differ, nearly all on contour lines, where a
// line's edge pixel comes out a little lighter or darker. Off the lines only the tint's
// rounding may differ, by one level, in a few pixels where the mesh's pixel straddled two
// triangles (its samples then come from two fragments, averaged).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_reader.hpp"
#include "render/field_program.hpp"
#include "render/field_view.hpp"
#include "render/quiet_program.hpp"
#include "render/scene.hpp"
#include "render/star_field.hpp"
#include "rules/game.hpp"
#include "support/gl_context.hpp"
#include "support/test_scene.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

using test::Frame;
using test::GlContext;

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The field view's colour code with its contour lines taken out: the tint alone.
std::string tintOnlyColourCode() {
    std::string source = fileText("shaders/fInColor.fsh");
    const std::string tintStarts = "    float place";
    const std::size_t at = source.find(tintStarts);
    if (at == std::string::npos) {
        ADD_FAILURE() << "the colour code no longer computes its tint as expected";
        return {};
    }
    source.insert(at, "    line = 0.0;\n");
    return source;
}

// The view both ways with the real colour code and with the tint alone, each over whatever
// `background` draws.
struct Views {
    Frame mesh;
    Frame samples;
    Frame meshTint;
    Frame samplesTint;
};

template <typename Background>
Views drawViews(const FieldGrid& grid, Background background) {
    const GlContext& gl = GlContext::get();
    static const GLuint samplesProgram = buildFieldSamplesProgram();
    static const std::string tintCode = tintOnlyColourCode();
    static const GLuint meshTintProgram = linkQuietly(fileText("shaders/vOutColor.vsh"), tintCode);
    static const GLuint samplesTintProgram = buildFieldSamplesProgram(tintCode);
    EXPECT_NE(samplesProgram, 0u);
    EXPECT_NE(meshTintProgram, 0u);
    EXPECT_NE(samplesTintProgram, 0u);

    Views views;
    const auto drawn = [&](auto draw) {
        background();
        draw();
        return gl.readResolved();
    };
    views.mesh = drawn([&] { drawFieldViewMesh(grid, gl.programs().fieldViewProgram); });
    views.samples = drawn([&] { drawFieldViewFromSamples(grid, samplesProgram); });
    views.meshTint = drawn([&] { drawFieldViewMesh(grid, meshTintProgram); });
    views.samplesTint = drawn([&] { drawFieldViewFromSamples(grid, samplesTintProgram); });
    return views;
}

struct Comparison {
    int differing = 0;       // pixels of the two views that differ at all
    int offLines = 0;        // of those, pixels on no contour line of either view
    int offLinesMost = 0;    // their largest difference in a channel
    int lineMeshPixels = 0;  // pixels a contour line of the mesh's view touches
    int tintDiffering = 0;   // pixels of the two tints that differ
    int tintMost = 0;        // their largest difference in a channel
};

// The largest difference in a channel of a pixel.
int difference(const Frame& a, const Frame& b, std::size_t pixel) {
    int most = 0;
    for (std::size_t k = 3 * pixel; k < 3 * pixel + 3; ++k) {
        most = std::max(most, std::abs(int{a.bytes[k]} - int{b.bytes[k]}));
    }
    return most;
}

Comparison compare(const Views& v) {
    Comparison c;
    const std::size_t pixels = v.mesh.bytes.size() / 3;
    for (std::size_t p = 0; p < pixels; ++p) {
        const bool meshLine = difference(v.mesh, v.meshTint, p) != 0;
        const bool samplesLine = difference(v.samples, v.samplesTint, p) != 0;
        c.lineMeshPixels += meshLine ? 1 : 0;
        const int tint = difference(v.meshTint, v.samplesTint, p);
        c.tintDiffering += tint != 0 ? 1 : 0;
        c.tintMost = std::max(c.tintMost, tint);
        const int view = difference(v.mesh, v.samples, p);
        if (view != 0) {
            ++c.differing;
            if (!meshLine && !samplesLine) {
                ++c.offLines;
                c.offLinesMost = std::max(c.offLinesMost, view);
            }
        }
    }
    return c;
}
constexpr int allPixels = test::frameWidth * test::frameHeight;
// At most half a percent of the pixels may differ; off the lines, one in five thousand, by
// one level.
constexpr int mostDiffering = allPixels / 200;
constexpr int mostOffLines = allPixels / 5000;

void expectTintKept(const Comparison& c, const std::string& name) {
    EXPECT_LE(c.tintMost, 1) << name;
    EXPECT_LE(c.tintDiffering, mostOffLines) << name;
    EXPECT_LE(c.offLinesMost, 1) << name;
    EXPECT_LE(c.offLines, mostOffLines) << name;
}

void expectWithinTolerance(const Views& views, const std::string& name) {
    test::saveShot(views.mesh, name + "-mesh");
    test::saveShot(views.samples, name + "-samples");
    const Comparison c = compare(views);
    // Lines must be there, or the comparison shows only the tint.
    EXPECT_GT(c.lineMeshPixels, allPixels / 200) << name;
    expectTintKept(c, name);
    EXPECT_LE(c.differing, mostDiffering) << name;
    std::cout << name << ": " << c.differing << " of " << allPixels << " pixels differ ("
              << 100.0 * c.differing / allPixels << " %), " << c.offLines
              << " of them off the lines; " << c.lineMeshPixels << " pixels on lines\n";
}

void clearFrame() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::vector<PointMass*> allBodies(Level& level) {
    std::vector<PointMass*> bodies;
    for (PointMass& body : level.pointMasses) bodies.push_back(&body);
    for (Planet& body : level.planets) bodies.push_back(&body);
    for (Moon& body : level.moons) bodies.push_back(&body);
    for (BlackHole& body : level.blackHoles) bodies.push_back(&body);
    return bodies;
}

// Over a black frame, where the view's own colours show undimmed: the busiest level and a
// level of a single planet.
TEST(FieldViewFromSamples, MatchesTheMeshExceptOnContourLines) {
    for (const std::string path : {"levels/15-last-gate.lvl", "docs/lonely.lvl"}) {
        std::ostringstream messages;
        Level level = parseLevel(fileText(path), path, messages);
        const std::vector<PointMass*> bodies = allBodies(level);
        ASSERT_FALSE(bodies.empty()) << path;
        FieldGrid grid;
        grid.sample(fieldColumns, fieldRows, bodies, screenWidth, screenHeight);
        expectWithinTolerance(drawViews(grid, clearFrame), path.substr(path.rfind('/') + 1));
    }
}

// Over the game's own busiest frame: bodies, discs and lines under a translucent layer.
TEST(FieldViewFromSamples, MatchesTheMeshOverTheBusiestScene) {
    test::TestScene s{fileText("levels/15-last-gate.lvl")};
    s.input.showTrajectory = true;
    s.input.showCenterOfMass = true;
    s.game.session.selection.selectedPlanet = 2;
    s.game.centerOfMass.compute(s.level.registry);
    s.game.trajectory.predict();
    const StarField stars = generateStars(2, 0.0);
    const Clock clock = [] { return 3.7; };
    const Programs& programs = GlContext::get().programs();
    s.game.fieldGrid.sample(fieldColumns, fieldRows, s.level.registry, screenWidth, screenHeight);
    expectWithinTolerance(
        drawViews(s.game.fieldGrid, [&] { drawScene(programs, s.game, stars, clock); }),
        "busiest-scene");
}

// Grids other than the game's: a single cell, and one with more rows than columns. The
// view covers the same pixels as the mesh, edges included.
TEST(FieldViewFromSamples, CoversTheMeshOnOtherGridShapes) {
    std::ostringstream messages;
    Level level = parseLevel(fileText("docs/lonely.lvl"), "docs/lonely.lvl", messages);
    const std::vector<PointMass*> bodies = allBodies(level);
    for (const auto& [columns, rows] : {std::pair{2u, 2u}, std::pair{9u, 40u}}) {
        FieldGrid grid;
        grid.sample(columns, rows, bodies, screenWidth, screenHeight);
        const Views views = drawViews(grid, clearFrame);
        const Comparison c = compare(views);
        const std::string name = std::to_string(columns) + " x " + std::to_string(rows);
        expectTintKept(c, name);
        EXPECT_LE(c.differing, mostDiffering) << name;
    }
}

}  // namespace
}  // namespace velmora
