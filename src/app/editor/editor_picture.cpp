#include "app/editor/editor_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/hud/overlay_look.hpp"
#include "editor/editor_panel.hpp"
#include "levels/terminal_text.hpp"
#include "render/flat_shapes.hpp"
#include "render/gl.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

using overlay_look::editorLineHeight;
using overlay_look::editorTextScale;
using overlay_look::panelColor;
using overlay_look::problemColor;
using overlay_look::textColor;
constexpr Vec4 selectionColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Vec4 pointMassColor{0.55f, 0.65f, 0.95f, 0.9f};
constexpr Vec4 driftColor{0.95f, 0.85f, 0.45f, 0.9f};
constexpr Vec4 orbitColor{0.75f, 0.75f, 0.70f, 0.35f};

void drawCross(GLuint program, Vec2 at, float size, Vec4 color) {
    const std::vector<Vec2> lines{at + Vec2{-size, 0.0f}, at + Vec2{size, 0.0f},
                                  at + Vec2{0.0f, -size}, at + Vec2{0.0f, size}};
    drawFlat(program, lines, GL_LINES, color);
}

void drawMarks(const Programs& programs, const EditorPicture& s) {
    const GLuint program = programs.guiProgram;
    const Level& level = s.editor.level();
    // Unseen in play, so the author sees where they are.
    for (const PointMass& body : level.pointMasses) {
        drawCross(program, body.position, 7.0f, pointMassColor);
        drawRing(program, body.position, 5.0f, pointMassColor);
    }
    // Where each drifting planet will be a second of ticks later.
    for (const Planet& planet : level.planets) {
        if (planet.velocity != Vec2{0.0f, 0.0f}) {
            const std::vector<Vec2> line{planet.position,
                                         planet.position + planet.velocity * driftHandleTicks};
            drawFlat(program, line, GL_LINES, Vec4{driftColor.r, driftColor.g, driftColor.b, 0.4f});
        }
    }
    const auto selected = s.editor.selected();
    if (!selected)
        return;
    const Vec2 at = s.editor.positionOf(*selected);
    float radius = 8.0f;
    switch (selected->kind) {
        case EditKind::Planet:
            radius = level.planets[selected->index].radius;
            break;
        case EditKind::Moon: {
            const Moon& moon = level.moons[selected->index];
            radius = moon.radius;
            drawRing(program, moon.parent->position, length(moon.position - moon.parent->position),
                     orbitColor);
            break;
        }
        case EditKind::BlackHole:
            radius = level.blackHoles[selected->index].radius;
            break;
        case EditKind::PointMass:
            break;
    }
    drawRing(program, at, std::abs(radius) + 6.0f, selectionColor);
    if (const auto handle = s.controls.driftHandle()) {
        const std::vector<Vec2> line{at, *handle};
        drawFlat(program, line, GL_LINES, driftColor);
        drawRing(program, *handle, 6.0f, driftColor);
    }
}

// The winning aims as sectors of a ring round the start planet, a degree each, brighter
// where more speeds win; drawn in a few brightness steps, one draw per step.
void drawAimRing(const Programs& programs, const EditorPicture& s) {
    const Level& level = s.editor.level();
    const Planet& start = level.planets[0];
    const float inner = std::abs(start.radius) + 26.0f;
    const float outer = inner + 14.0f;
    constexpr int steps = 6;
    std::array<std::vector<Vec2>, steps> sectors;
    const AimRing& ring = s.solver.ring();
    for (int degree = 0; degree < 360; ++degree) {
        if (ring[degree] <= 0.0f)
            continue;
        const int step = std::min(steps - 1, static_cast<int>(ring[degree] * steps * 2.0f));
        const Vec2 a = direction(static_cast<float>(degree) * radiansPerDegreeFloat);
        const Vec2 b = direction(static_cast<float>(degree + 1) * radiansPerDegreeFloat);
        const Vec2 c = start.position;
        sectors[step].insert(sectors[step].end(), {c + inner * a, c + outer * a, c + outer * b,
                                                   c + inner * a, c + outer * b, c + inner * b});
    }
    drawRing(programs.guiProgram, start.position, inner, Vec4{1.0f, 1.0f, 1.0f, 0.15f});
    drawRing(programs.guiProgram, start.position, outer, Vec4{1.0f, 1.0f, 1.0f, 0.15f});
    for (int step = 0; step < steps; ++step) {
        const float alpha = 0.35f + 0.65f * static_cast<float>(step) / (steps - 1);
        drawFlat(programs.guiProgram, sectors[step], GL_TRIANGLES, Vec4{0.45f, 1.0f, 0.55f, alpha});
    }
}

void drawPanel(const Programs& programs, const EditorPicture& s) {
    std::vector<std::string> lines = editorPanelLines(s.editor, s.unsaved);
    for (std::string& line : s.solver.lines()) lines.push_back(std::move(line));
    if (s.nameEntry)
        lines.push_back(*s.nameEntry);
    const float top = 713.0f;
    const float height = editorLineHeight * static_cast<float>(lines.size() + 1) + 6.0f;
    drawRect(programs.guiProgram, 5.0f, top - height, 700.0f, height, panelColor);
    float y = top - editorLineHeight;
    for (const std::string& line : lines) {
        drawText(programs.textProgram, shownName(line), 12.0f, y, editorTextScale, textColor);
        y -= editorLineHeight;
    }
    drawText(programs.textProgram, shownName(s.controls.status()), 12.0f, y, editorTextScale,
             s.controls.statusIsProblem() ? problemColor : textColor);

    const std::vector<std::string>& keys = s.help;
    const float keysHeight = editorLineHeight * static_cast<float>(keys.size()) + 8.0f;
    drawRect(programs.guiProgram, 5.0f, 3.0f, 1270.0f, keysHeight, panelColor);
    y = 3.0f + keysHeight - editorLineHeight + 2.0f;
    for (const std::string& line : keys) {
        drawText(programs.textProgram, line, 12.0f, y, 0.26f, textColor);
        y -= editorLineHeight;
    }
}

}  // namespace

void drawEditorOverlays(const Programs& programs, const EditorPicture& picture) {
    drawAimRing(programs, picture);
    drawMarks(programs, picture);
    drawPanel(programs, picture);
}

}  // namespace velmora
