/*
 * Draws what the editor lays over the level: grid, aim ring, marks on the bodies, and the text
 * panels. The first three are drawn in level coordinates with the editor's view in the projection;
 * then the plain projection is put back and the text is laid out on a screen of 1280 by 720. To
 * keep text off the bodies, these are turned into screen discs, and each placed label or panel
 * joins a shared list of taken rectangles. The order of drawing therefore decides who gets the
 * first choice of room.
 */
#include "app/editor/editor_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "app/hud/overlay_look.hpp"
#include "editor/editor_panel.hpp"
#include "editor/panel_place.hpp"
#include "levels/terminal_text.hpp"
#include "render/flat_shapes.hpp"
#include "render/gl.hpp"
#include "render/shapes.hpp"
#include "render/text.hpp"
#include "render/transforms.hpp"
#include "render/uniforms.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

using overlay_look::editorLineHeight;
using overlay_look::editorTextScale;
using overlay_look::panelColor;
using overlay_look::problemColor;
constexpr Vec4 selectionColor{1.0f, 1.0f, 1.0f, 0.85f};
constexpr Vec4 pointMassColor{0.55f, 0.65f, 0.95f, 0.9f};
constexpr Vec4 driftColor{0.95f, 0.85f, 0.45f, 0.9f};
constexpr Vec4 orbitColor{0.75f, 0.75f, 0.70f, 0.35f};
constexpr Vec4 edgeColor{0.6f, 0.7f, 0.9f, 0.6f};
constexpr Vec4 gridColor{0.6f, 0.7f, 0.9f, 0.12f};
constexpr Vec4 overlapColor{1.0f, 0.35f, 0.3f, 0.95f};
constexpr Vec4 winColor{0.45f, 1.0f, 0.55f, 0.9f};
constexpr Vec4 widestColor{1.0f, 0.9f, 0.3f, 1.0f};
// The ring of winning aims: its inner edge beyond the start planet, and how far a degree
// where every speed wins reaches out.
constexpr float ringGap = 26.0f;
constexpr float ringDepth = 30.0f;

void drawCross(GLuint program, Vec2 at, float size, Vec4 color) {
    // GL_LINES takes the points in pairs: two for the level stroke, two for the upright one.
    const std::vector<Vec2> lines{at + Vec2{-size, 0.0f}, at + Vec2{size, 0.0f},
                                  at + Vec2{0.0f, -size}, at + Vec2{0.0f, size}};
    drawFlat(program, lines, GL_LINES, color);
}

// The radius to ring a body at, in level units and without its sign. A point mass has no radius
// here and gets a small fixed one, so its ring does not shrink to a dot.
float radiusOf(const Level& level, EditedBody body) {
    switch (body.kind) {
        case EditKind::Planet:
            return std::abs(level.planets[body.index].radius);
        case EditKind::Moon:
            return std::abs(level.moons[body.index].radius);
        case EditKind::BlackHole:
            return std::abs(level.blackHoles[body.index].radius);
        case EditKind::PointMass:
            return 2.0f;
    }
    return 0.0f;
}

// The overlap report names its bodies by words; a word not matched here gives nothing, and
// drawMarks then draws no ring for that side.
std::optional<EditedBody> editedOf(const OverlapBody& body) {
    if (body.kind == "planet")
        return EditedBody{EditKind::Planet, body.index};
    if (body.kind == "moon")
        return EditedBody{EditKind::Moon, body.index};
    if (body.kind == "black hole")
        return EditedBody{EditKind::BlackHole, body.index};
    return std::nullopt;
}

// The playfield's edge, and the grid over it and a little beyond.
void drawFrame(GLuint program, const EditorPicture& s) {
    // A step of zero means no grid. As an example of the coarsening below, a step of 5 at zoom 0.5
    // is 2.5 on the screen; it doubles to 10, still just 5 there, and then to 20, which shows as
    // 10.
    const float step = s.editor.grid();
    if (step > 0.0f) {
        const EditorView& view = s.controls.view();
        // The screen's corners taken back to the level bound the lines, so the grid fills the view
        // wherever it is moved.
        const Vec2 low = view.toLevel({0.0f, 0.0f});
        const Vec2 high = view.toLevel({1280.0f, 720.0f});
        // A grid too fine to tell apart on the screen is drawn coarser, as whole steps.
        float shown = step;
        while (shown * view.zoom < 6.0f) shown *= 2.0f;
        std::vector<Vec2> lines;
        // Starting at a multiple of the step ties the lines to the level: with a left edge at -37
        // and a step of 20 the first is at -40. Started at the edge itself, the grid would slide
        // along with the view.
        for (float x = std::floor(low.x / shown) * shown; x <= high.x; x += shown)
            lines.insert(lines.end(), {{x, low.y}, {x, high.y}});
        for (float y = std::floor(low.y / shown) * shown; y <= high.y; y += shown)
            lines.insert(lines.end(), {{low.x, y}, {high.x, y}});
        drawFlat(program, lines, GL_LINES, gridColor);
    }
    // Four separate strokes as pairs of points, so each corner is listed twice.
    const std::vector<Vec2> frame{{0.0f, 0.0f},      {1280.0f, 0.0f},   {1280.0f, 0.0f},
                                  {1280.0f, 720.0f}, {1280.0f, 720.0f}, {0.0f, 720.0f},
                                  {0.0f, 720.0f},    {0.0f, 0.0f}};
    drawFlat(program, frame, GL_LINES, edgeColor);
}

void drawMarks(const Programs& programs, const EditorPicture& s) {
    const GLuint program = programs.guiProgram;
    const Level& level = s.editor.level();
    // One screen unit measured in level units, 0.5 at zoom 2. Sizes multiplied by it look the same
    // at any zoom, while radii and positions scale with the level.
    const float px = 1.0f / s.controls.view().zoom;
    // Unseen in play, so the author sees where they are.
    for (const PointMass& body : level.pointMasses) {
        drawCross(program, body.position, 7.0f * px, pointMassColor);
        drawRing(program, body.position, 5.0f * px, pointMassColor);
    }
    // Where each drifting planet will be a second of ticks later.
    for (const Planet& planet : level.planets) {
        if (planet.velocity != Vec2{0.0f, 0.0f}) {
            const std::vector<Vec2> line{planet.position,
                                         planet.position + planet.velocity * driftHandleTicks};
            // Fainter than the line drawn further down for the selected planet, which runs over
            // this one and stands out.
            drawFlat(program, line, GL_LINES, Vec4{driftColor.r, driftColor.g, driftColor.b, 0.4f});
        }
    }
    for (const Overlap& overlap : s.editor.overlaps()) {
        for (const OverlapBody& body : {overlap.first, overlap.second}) {
            if (const auto edited = editedOf(body))
                drawRing(program, s.editor.positionOf(*edited),
                         radiusOf(level, *edited) + 3.0f * px, overlapColor);
        }
        // Here the overlap concerns a moon's path, and `first` is taken as the moon. The ring is
        // centred on its planet with their distance as radius: a planet at (100, 100) and a moon
        // at (130, 140) give 50.
        if (overlap.orbit) {
            const Moon& moon = level.moons[overlap.first.index];
            drawRing(program, moon.parent->position, length(moon.position - moon.parent->position),
                     Vec4{overlapColor.r, overlapColor.g, overlapColor.b, 0.5f});
        }
    }
    // Several bodies may be chosen, and each gets its ring; the drift handle below belongs to the
    // one selected planet.
    for (const EditedBody& body : s.editor.chosen()) {
        const Vec2 at = s.editor.positionOf(body);
        if (body.kind == EditKind::Moon) {
            const Moon& moon = level.moons[body.index];
            drawRing(program, moon.parent->position, length(moon.position - moon.parent->position),
                     orbitColor);
        }
        // At 6 screen units out, this ring stays clear of the overlap ring at 3, so a body with
        // both shows both.
        drawRing(program, at, radiusOf(level, body) + 6.0f * px, selectionColor);
    }
    if (const auto handle = s.controls.driftHandle()) {
        // driftHandle gives a place only when a planet is selected, so selected() can be read here
        // without a test.
        const Vec2 at = s.editor.positionOf(*s.editor.selected());
        const std::vector<Vec2> line{at, *handle};
        drawFlat(program, line, GL_LINES, driftColor);
        drawRing(program, *handle, 6.0f * px, driftColor);
    }
    if (const auto& box = s.controls.box()) {
        const Vec2 a = box->from;
        const Vec2 b = box->to;
        // Built from two opposite corners, so it does not matter which way the box was pulled.
        const std::vector<Vec2> frame{a, {b.x, a.y}, {b.x, a.y}, b, b, {a.x, b.y}, {a.x, b.y}, a};
        drawFlat(program, frame, GL_LINES, selectionColor);
    }
}

// The share of speeds that win at each whole degree of aim, as the ring's depth there: a
// degree where one speed in a hundred wins is a sliver, one where all win reaches out
// fully. The widest window is marked across the ring, its speed written beside it.
// The widest window's words, and where on the screen its mark points.
struct WidestLabel {
    std::string text;
    // In screen coordinates, since the label is drawn after the editor's view is taken off.
    Vec2 tip;
    // The direction the window points in; the sign of its x picks the side of the mark the text
    // goes on.
    Vec2 way;
};

// Draws in level coordinates, so the editor's view must be set. The words are handed back instead
// of drawn, as they need the plain projection. The level must have its first planet, which is the
// start.
std::optional<WidestLabel> drawAimRing(const Programs& programs, const EditorPicture& s) {
    const Level& level = s.editor.level();
    const Planet& start = level.planets[0];
    // Level units: a start planet of radius 20 has its ring from 46 to 76. discsOf reserves room
    // from the same two constants.
    const float inner = std::abs(start.radius) + ringGap;
    const float full = inner + ringDepth;
    const AimRing& ring = s.solver.ring();
    std::vector<Vec2> sectors;
    const Vec2 c = start.position;
    for (int degree = 0; degree < 360; ++degree) {
        if (ring[degree] <= 0.0f)
            continue;
        // A winning degree always shows, however few of its speeds win.
        const float outer = inner + std::max(1.5f, ringDepth * ring[degree]);
        // Each sector spans from its degree to the next. A share of 0.5 reaches 15 out of 30; a
        // share of 0.01 would be 0.3 and is raised to 1.5.
        const Vec2 a = direction(static_cast<float>(degree) * radiansPerDegreeFloat);
        const Vec2 b = direction(static_cast<float>(degree + 1) * radiansPerDegreeFloat);
        // Two triangles make up the sector between the inner edge and its outer reach, with
        // straight sides in place of arcs.
        sectors.insert(sectors.end(), {c + inner * a, c + outer * a, c + outer * b, c + inner * a,
                                       c + outer * b, c + inner * b});
    }
    drawRing(programs.guiProgram, c, inner, Vec4{1.0f, 1.0f, 1.0f, 0.15f});
    drawRing(programs.guiProgram, c, full, Vec4{1.0f, 1.0f, 1.0f, 0.15f});
    drawFlat(programs.guiProgram, sectors, GL_TRIANGLES, winColor);
    const auto& figures = s.solver.latest().figures;
    // Without figures, or when no aim wins, the ring stands without a mark and there is no label.
    if (!figures || !figures->widest)
        return std::nullopt;
    const MapWindow& w = *figures->widest;
    const float middle = static_cast<float>(w.angleTenths) / 10.0f;
    // Tenths of a degree over the full width become degrees to each side: 30 tenths are 3 degrees,
    // so 1.5 each way. The lower bound keeps a very narrow window's mark visible.
    const float half = std::max(0.5f, static_cast<float>(w.widthTenths) / 20.0f);
    std::vector<Vec2> arc;
    // Short strokes every quarter of a degree, 13 of them for 1.5 each way. The small addition
    // lets the last one in when float sums land just past the end.
    for (float d = middle - half; d <= middle + half + 1e-3f; d += 0.25f) {
        const Vec2 a = direction(d * radiansPerDegreeFloat);
        arc.push_back(c + (full + 3.0f) * a);
        arc.push_back(c + (full + 7.0f) * a);
    }
    drawFlat(programs.guiProgram, arc, GL_LINES, widestColor);
    const Vec2 mid = direction(middle * radiansPerDegreeFloat);
    // Runs from the inner edge through the ring and past the arc, so the window's middle can be
    // read against the green sectors.
    const std::vector<Vec2> spoke{c + inner * mid, c + (full + 10.0f) * mid};
    drawFlat(programs.guiProgram, spoke, GL_LINES, widestColor);
    const std::string label = "widest: " + fieldText(middle) + " at speed " +
                              fieldText(static_cast<float>(w.speedTenths) / 10.0f) + " (W)";
    const EditorView& view = s.controls.view();
    // The tip lies 14 beyond the ring in level units and is turned into screen coordinates here,
    // while the angle is at hand.
    return WidestLabel{label, view.toScreen(c + (full + 14.0f) * mid), mid};
}

// The label beside the mark, on the side the window points to, or else above, below or
// on the other side of the ring: the first place that covers no body but the start planet
// (with its ring), and none of the panels placed after it.
void drawWidestLabel(const Programs& programs, const WidestLabel& label, const ScreenDisc& ring,
                     std::span<const ScreenDisc> others, float scale, std::vector<Rect>& taken) {
    const float width = textWidth(label.text, scale);
    const float height = 48.0f * scale;
    const Vec2 c = ring.at;
    const float r = ring.radius;
    // The order is the preference. For a window pointing left with its tip at x 300 and text 150
    // wide, the first place starts at 150, so the text ends at the mark.
    const std::array<Vec2, 5> corners{
        Vec2{label.way.x >= 0.0f ? label.tip.x : label.tip.x - width, label.tip.y - 0.3f * height},
        Vec2{c.x - width / 2.0f, c.y + r}, Vec2{c.x - width / 2.0f, c.y - r - height},
        Vec2{c.x + r, c.y - height / 2.0f}, Vec2{c.x - r - width, c.y - height / 2.0f}};
    Rect place{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Held 5 inside the screen's edges before it is tested, because the shift can push a place
        // onto a body. The text must be narrower than 1270 for the bounds to stay in order.
        place = Rect{std::clamp(corners[i].x, 5.0f, 1275.0f - width),
                     std::clamp(corners[i].y, 5.0f, 715.0f - height), width, height};
        const bool clear = std::ranges::none_of(others, [&](const ScreenDisc& d) {
            return place.overlapsDisc(d.at.x, d.at.y, d.radius);
        });
        if (clear)
            break;
        // When the last place is covered too, the first is taken after all: beside its mark the
        // label at least explains itself.
        if (i + 1 == corners.size())
            place = Rect{std::clamp(corners[0].x, 5.0f, 1275.0f - width),
                         std::clamp(corners[0].y, 5.0f, 715.0f - height), width, height};
    }
    // The panels are placed after this and keep off the label through this list.
    taken.push_back(place);
    drawText(programs.textProgram, label.text, place.x, place.y + 0.3f * height, scale,
             Vec3{1.0f, 0.9f, 0.3f});
}

struct Panel {
    std::vector<std::string> lines;
    // Lines drawn in the problem colour, by index.
    std::optional<std::size_t> problemLine;
};

// Measures the lines in the form drawPanel and drawKeyList draw them, through shownName; measured
// raw, the box could miss its text. No lines give 0.
float widestLine(const std::vector<std::string>& lines, float scale) {
    float widest = 0.0f;
    for (const std::string& line : lines)
        widest = std::max(widest, textWidth(shownName(line), scale));
    return widest;
}

Rect drawPanel(const Programs& programs, const Panel& panel, float scale, float lineHeight,
               std::span<const ScreenDisc> discs, std::vector<Rect>& taken, Vec3 textColor) {
    // 8 of margin on each side of the text, and a cap that leaves 5 free at both edges of the
    // screen.
    const float width = std::min(1270.0f, widestLine(panel.lines, scale) + 16.0f);
    const float height = lineHeight * static_cast<float>(panel.lines.size()) + 8.0f;
    const Rect place = placePanel(width, height, discs, taken);
    // Entered before the next panel asks for its place, or the two could be laid over one another.
    taken.push_back(place);
    drawRect(programs.guiProgram, place.x, place.y, place.width, place.height, panelColor);
    // y grows upward, so the first line starts at the top and the rest step down. The text stands
    // a quarter of a line above the bottom of its row: with rows of 20, the first is 15 below the
    // panel's top.
    float y = place.y + place.height - lineHeight + 0.25f * lineHeight;
    for (std::size_t i = 0; i < panel.lines.size(); ++i) {
        // An empty problemLine equals no index, so without a problem every line gets the ordinary
        // colour.
        drawText(programs.textProgram, shownName(panel.lines[i]), place.x + 8.0f, y, scale,
                 panel.problemLine == i ? problemColor : textColor);
        y -= lineHeight;
    }
    return place;
}

// Every key in two columns, at the text size where the screen has room for them, smaller
// where it has not.
void drawKeyList(const Programs& programs, const std::vector<std::string>& lines, float scale,
                 float lineHeight, Vec3 textColor) {
    // Rounded up, so an odd line goes to the left column: 7 lines are split into 4 and 3.
    const std::size_t half = (lines.size() + 1) / 2;
    const std::vector<std::string> left(lines.begin(), lines.begin() + static_cast<long>(half));
    const std::vector<std::string> right(lines.begin() + static_cast<long>(half), lines.end());
    const float wide = std::max(widestLine(left, scale), widestLine(right, scale)) + 16.0f;
    const float high = lineHeight * static_cast<float>(half) + 8.0f;
    // The tightest of the limits sets one factor for both columns, and 1 keeps short lists from
    // being enlarged. A column 900 wide and 500 high gives 630 / 900 = 0.7.
    const float fit = std::min({1.0f, 630.0f / wide, 710.0f / high});
    const float s = scale * fit;
    const float step = lineHeight * fit;
    std::vector<Rect> taken;
    for (const std::vector<std::string>* column : {&left, &right}) {
        const float width = widestLine(*column, s) + 16.0f;
        const float height = step * static_cast<float>(column->size()) + 8.0f;
        // The columns start at fixed places, the right one just past the middle, whatever the
        // width of the left.
        const float x = column == &left ? 5.0f : 645.0f;
        const float top = 715.0f;
        drawRect(programs.guiProgram, x, top - height, width, height, panelColor);
        float y = top - step + 0.25f * step;
        for (const std::string& line : *column) {
            drawText(programs.textProgram, shownName(line), x + 8.0f, y, s, textColor);
            y -= step;
        }
    }
}

// The bodies as the screen shows them, with room round them (the start planet with its
// ring).
std::vector<ScreenDisc> discsOf(const EditorPicture& s) {
    const EditorView& view = s.controls.view();
    const Level& level = s.editor.level();
    std::vector<ScreenDisc> discs;
    const auto take = [&](Vec2 at, float radius) {
        // The radius scales with the zoom, while the 8 of margin is added on the screen and stays
        // the same.
        discs.push_back({view.toScreen(at), radius * view.zoom + 8.0f});
    };
    for (std::size_t i = 0; i < level.planets.size(); ++i) {
        const float r = std::abs(level.planets[i].radius);
        // The planets go first, so the start planet is the front disc, which drawEditorOverlays
        // relies on. With radius 20 it takes 20 + 26 + 30 + 8 = 84, and at zoom 0.5 that is 42 + 8
        // = 50 on the screen.
        take(level.planets[i].position, i == 0 ? r + ringGap + ringDepth + 8.0f : r);
    }
    for (const Moon& moon : level.moons) take(moon.position, std::abs(moon.radius));
    for (const BlackHole& hole : level.blackHoles) take(hole.position, std::abs(hole.radius));
    // A point mass has no radius to use, so a fixed 6 stands for its mark.
    for (const PointMass& mass : level.pointMasses) take(mass.position, 6.0f);
    return discs;
}

}  // namespace

// With a view, the level is drawn moved and zoomed; with null, the plain projection comes back.
// The setting stays in the programs until the next call, so each call with a view needs one with
// null after it before screen text is laid out.
void useEditorView(const Programs& programs, const EditorView* view) {
    Mat4 matrix = projectionMatrix;
    if (view != nullptr) {
        // A point meets these steps from the last to the first: the centre is taken off, the rest
        // is zoomed, then moved to mid screen. With centre (200, 100) and zoom 2, the point (210,
        // 100) lands at (660, 360).
        matrix = translateMatrix(matrix, Vec3{640.0f, 360.0f, 0.0f});
        matrix = scaleMatrix(matrix, Vec3{view->zoom, view->zoom, 1.0f});
        matrix = translateMatrix(matrix, Vec3{-view->centre.x, -view->centre.y, 0.0f});
    }
    // Each program keeps its own copy of the uniform, so all that draw in the level need it. The
    // text program is not among them, and its text stays in screen coordinates.
    for (const GLuint program :
         {programs.simpleProgram, programs.lightingProgram, programs.gravFieldProgram,
          programs.atmosphereProgram, programs.gradientProgram, programs.fieldViewProgram,
          programs.guiProgram}) {
        // A uniform is set on the program in use, so this has to come first.
        glUseProgram(program);
        setUniform(program, "projection", matrix);
    }
}

void drawEditorOverlays(const Programs& programs, const EditorPicture& picture) {
    const float scale = editorTextScale * picture.textSize;
    const float lineHeight = editorLineHeight * picture.textSize;
    useEditorView(programs, &picture.controls.view());
    drawFrame(programs.guiProgram, picture);
    const std::optional<WidestLabel> widest = drawAimRing(programs, picture);
    drawMarks(programs, picture);
    // Panels are drawn with the gui program too; left in the editor's view, their boxes would move
    // and zoom with the level while the text stayed put.
    useEditorView(programs, nullptr);

    const std::vector<ScreenDisc> discs = discsOf(picture);
    std::vector<Rect> taken;
    // The start planet's disc is passed apart from the others, as the label may cover that one. A
    // label exists only if the level has a first planet, so front() has something to give.
    if (widest)
        drawWidestLabel(programs, *widest, discs.front(),
                        std::span<const ScreenDisc>(discs).subspan(1), scale, taken);
    const EditorControls& controls = picture.controls;
    // The whole list of keys stands alone: with the level's panel beside it, one of them
    // would cover the other.
    if (controls.helpShown()) {
        drawKeyList(programs, picture.allKeys, scale, lineHeight, picture.textColor);
        return;
    }
    Panel main;
    if (!controls.panelsFolded()) {
        main.lines = editorPanelLines(picture.editor, picture.unsaved, picture.form);
        for (std::string& line : picture.solver.lines()) main.lines.push_back(std::move(line));
    } else {
        // Folded, the panel keeps this one line, so the level's name and its unsaved state stay in
        // sight.
        main.lines.push_back("Editing " + picture.editor.level().name +
                             (picture.unsaved ? " (not saved)" : ""));
    }
    // The name being typed stands where the eye is, under the level's name.
    if (picture.nameEntry)
        main.lines.insert(main.lines.begin() + 1, *picture.nameEntry);
    if (!picture.editor.overlaps().empty()) {
        // The first few by name, so the line stays on the screen; the save names them all.
        const std::vector<Overlap>& all = picture.editor.overlaps();
        // Five overlaps show two by name and "and 3 more"; one or two are named without the
        // addition.
        const std::size_t named = std::min<std::size_t>(all.size(), 2);
        std::string line =
            "Overlaps: " + overlapsLine({all.begin(), all.begin() + static_cast<long>(named)});
        if (all.size() > named)
            line += " and " + std::to_string(all.size() - named) + " more";
        main.lines.push_back(line);
        main.problemLine = main.lines.size() - 1;
    }
    if (!controls.status().empty()) {
        main.lines.push_back(controls.status());
        // There is one problem line to a panel, so a refused edit takes the colour over from the
        // overlaps above it.
        if (controls.statusIsProblem())
            main.problemLine = main.lines.size() - 1;
    }
    drawPanel(programs, main, scale, lineHeight, discs, taken, picture.textColor);
    if (!controls.panelsFolded() && !controls.helpShown()) {
        // Placed after the main panel and a tenth smaller, so the help gives way to the level's
        // own lines when room is short.
        Panel keys{picture.help, std::nullopt};
        drawPanel(programs, keys, scale * 0.9f, lineHeight * 0.9f, discs, taken, picture.textColor);
    }
}

}  // namespace velmora
