#include "render/scene.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

#include "render/body_drawing.hpp"
#include "render/field_view.hpp"
#include "render/flat_shapes.hpp"
#include "render/hole_halo.hpp"
#include "render/marker.hpp"
#include "render/mesh_drawing.hpp"
#include "render/render_state.hpp"
#include "render/shapes.hpp"
#include "render/trail_drawing.hpp"
#include "render/uniforms.hpp"
#include "world/constants.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

// The depths layer the discs of one body: influence at -0.5, the body at 0, a hole's glow at 0.4,
// marks at 0.5 and a hole's core at 0.6, all below the centre-of-mass marker at 0.7.
constexpr float influenceDepth = -0.5f;
constexpr float bodyDepth = 0.0f;
constexpr float glowDepth = 0.4f;
constexpr float glowScale = 1.2f;
constexpr Vec3 glowColor{1.0f, 1.0f, 1.0f};
constexpr float coreDepth = 0.6f;
constexpr float coreScale = 1.1f;
constexpr float markScale = 1.1f;
constexpr float markDepth = 0.5f;
constexpr Vec3 markColor{0.0f, 0.0f, 1.0f};

// The faint look of an unseen mass's disc reaches this far from its centre, at most.
constexpr float unseenMassReach = 36.0f;

// The part of an unseen mass's disc that shows, as a share of its radius: its reach, or the
// whole disc when that is smaller.
float faintReach(float influenceRadius) {
    return influenceRadius > unseenMassReach ? unseenMassReach / influenceRadius : 1.0f;
}

// The influence disc of the selected body of a list, if any.
template <typename Body>
void drawSelected(const std::vector<Body>& bodies, std::int32_t selected, GLuint program) {
    // A negative index, or one past the end of the list, draws nothing.
    if (selected >= 0 && static_cast<std::size_t>(selected) < bodies.size()) {
        const Body& body = bodies[static_cast<std::size_t>(selected)];
        drawCircle(body, program, body.influenceRadius, influenceDepth);
    }
}

template <typename Body>
void drawLit(const std::vector<Body>& bodies, GLuint program) {
    for (const Body& body : bodies) {
        useProgram(program, body.color);
        drawCircle(body, program, body.radius, bodyDepth);
    }
}

template <typename Body>
void drawMarks(const std::vector<Body>& bodies, GLuint program) {
    for (const Body& body : bodies) {
        useProgram(program, markColor);
        // The mark is a percentage of the full disc, which reaches a tenth beyond the body. With
        // radius 20, a mark of 50 gives 1.1 * 20 * 50 / 100 = 11, and a mark of 100 gives 22.
        drawCircle(body, program, markScale * body.radius * static_cast<float>(body.mark) / 100.0f,
                   markDepth);
    }
}

// The flag's place on its planet when the world starts; it stays there while motion is
// reduced, since its round says nothing.
constexpr float stillFlagAngle = 1.6f;
// Alpha 0.85 lets a little of the picture beneath show through.
constexpr Vec4 cueColor{1.0f, 1.0f, 1.0f, 0.85f};

// Shapes besides the colours: two full rings round the target, outside its mark disc, and
// a broken ring round each body a box has marked.
void drawShapeCues(const Level& level, GLuint program) {
    // The target is the second planet, so a level with fewer than two gets no rings.
    if (level.planets.size() >= 2) {
        const Planet& target = level.planets[1];
        // The absolute value keeps the rings outside the disc even for a negative radius. A radius
        // of 50 gives 55, so the rings lie at 61 and 66.
        const float outside = markScale * std::abs(target.radius);
        drawRing(program, target.position, outside + 6.0f, cueColor);
        drawRing(program, target.position, outside + 11.0f, cueColor);
    }
    const auto broken = [program](const PointMass& body, float radius) {
        constexpr int dashes = 12;
        std::vector<Vec2> points;
        for (int i = 0; i < dashes; ++i) {
            // Each of the 12 steps spans 30 degrees: a dash over the first half, a gap over the
            // second. GL_LINES takes the points in pairs, so the 24 points make 12 separate
            // strokes.
            const float a = fullTurn * static_cast<float>(i) / dashes;
            points.push_back(body.position + radius * direction(a));
            points.push_back(body.position + radius * direction(a + 0.5f * fullTurn / dashes));
        }
        drawFlat(program, points, GL_LINES, cueColor);
    };
    // Starts after the target at index 1, which already has its two full rings; the planet at
    // index 0 gets no cue either.
    for (std::size_t i = 2; i < level.planets.size(); ++i) {
        const Planet& planet = level.planets[i];
        if (planet.mark > 0) {
            broken(planet, markScale * std::abs(planet.radius) + 4.0f);
        }
    }
    for (const Moon& moon : level.moons) {
        if (moon.mark > 0) {
            broken(moon, markScale * std::abs(moon.radius) + 4.0f);
        }
    }
}

}  // namespace

void drawScene(const Programs& programs, Game& game, const StarField& stars, const Clock& clock,
               std::span<const Vec2> trail, std::span<const GhostPicture> ghosts,
               const DisplaySettings& display) {
    const Level& level = game.level;
    const InputState& input = game.input;
    const Selection& selection = game.session.selection;

    beginSceneLayer();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (input.wireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    }
    if (display.reducedMotion) {
        drawStars(stars, programs.gradientProgram, [] { return 0.0; });
    } else {
        drawStars(stars, programs.gradientProgram, clock);
    }

    drawSelected(level.planets, selection.selectedPlanet, programs.gravFieldProgram);
    drawSelected(level.moons, selection.selectedMoon, programs.gravFieldProgram);
    drawSelected(level.blackHoles, selection.selectedBlackHole, programs.gravFieldProgram);

    drawTrail(trail, programs.simpleProgram);
    for (const GhostPicture& ghost : ghosts) {
        drawTrail(ghost.trail, programs.simpleProgram, ghost.trailColor);
        drawGhostShip(ghost.position, ghost.heading, programs.simpleProgram, ghost.shipColor);
    }
    if (input.showTrajectory) {
        draw(game.trajectory, programs.simpleProgram);
    }
    draw(game.ship, programs.simpleProgram);
    if (display.reducedMotion) {
        TargetMarker still = game.targetMarker;
        still.angle = stillFlagAngle;
        draw(still, programs.simpleProgram);
    } else {
        draw(game.targetMarker, programs.simpleProgram);
    }

    // An unseen mass shows only a faint haze of bounded size within its influence disc, so
    // that heavy ones never fill the screen; a picked body's disc keeps its full look.
    glUseProgram(programs.gravFieldProgram);
    for (const PointMass& body : level.pointMasses) {
        setUniform(programs.gravFieldProgram, "faintReach",
                   faintReach(std::abs(body.influenceRadius)));
        drawCircle(body, programs.gravFieldProgram, body.influenceRadius, influenceDepth);
    }
    setUniform(programs.gravFieldProgram, "faintReach", 0.0f);
    drawLit(level.planets, programs.lightingProgram);
    drawLit(level.moons, programs.lightingProgram);

    for (const BlackHole& hole : level.blackHoles) {
        drawHalo(hole);
        useProgram(programs.gradientProgram, glowColor);
        drawCircle(hole, programs.gradientProgram, glowScale * hole.radius, glowDepth);
        useProgram(programs.simpleProgram, hole.color);
        drawCircle(hole, programs.simpleProgram, coreScale * hole.radius, coreDepth);
    }

    for (const Box& box : level.boxes) {
        draw(box, programs.simpleProgram);
    }
    drawMarks(level.planets, programs.atmosphereProgram);
    drawMarks(level.moons, programs.atmosphereProgram);
    if (display.fieldPalette == FieldPalette::Cividis || display.shapeCues) {
        drawShapeCues(level, programs.guiProgram);
    }

    if (input.showCenterOfMass) {
        drawMarker(game.centerOfMass, programs.gradientProgram);
    }
    if (input.showField) {
        game.fieldGrid.sample(fieldColumns, fieldRows, level.registry, screenWidth, screenHeight);
        drawFieldView(game.fieldGrid, programs.fieldViewProgram, display.fieldPalette);
    }
}

}  // namespace velmora
