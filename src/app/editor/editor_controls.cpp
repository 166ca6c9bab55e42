/*
 * Turns mouse and key input into edits of the level and keeps the one status line that tells how
 * the last of them went. A drag runs as press, drag and release: press decides what is held and
 * opens a gesture in the editor, drag moves it, release closes the gesture. Keys either edit at
 * once or hand back a command, such as saving or leaving, for the caller to carry out.
 */
#include "app/editor/editor_controls.hpp"

#include <GLFW/glfw3.h>

namespace velmora {
namespace {

// In level units, as the cursor and the handle are compared there; on the screen the reach grows
// and shrinks with the zoom.
constexpr float handleReach = 10.0f;

}  // namespace

void EditorControls::say(std::string text, bool isProblem) {
    said = std::move(text);
    problem = isProblem;
}

// An accepted edit clears a standing problem but leaves an ordinary message where it is; a refused
// one replaces either.
void EditorControls::tell(const EditOutcome& outcome) {
    if (outcome.accepted) {
        if (problem)
            say({});
        return;
    }
    say(outcome.message, true);
}

// With a velocity the handle lies where the planet would be after driftHandleTicks. At rest, a
// planet of radius 20 has it 36 to the right of its centre.
std::optional<Vec2> EditorControls::driftHandle() const {
    const auto selected = editor.selected();
    if (!selected || selected->kind != EditKind::Planet)
        return std::nullopt;
    const PlanetRecord& planet = editor.file().planets[selected->index];
    const Vec2 drift = planet.velocity * driftHandleTicks;
    // A planet at rest has its handle just outside its rim, to the right.
    if (drift == Vec2{0.0f, 0.0f})
        return planet.position + Vec2{planet.radius + 16.0f, 0.0f};
    return planet.position + drift;
}

void EditorControls::press(Vec2 at, bool snap) {
    (void)snap;
    // The handle is tried before the bodies, so it can still be grabbed where it lies over one,
    // and the selection stays as it was.
    if (const auto handle = driftHandle(); handle && length(at - *handle) <= handleReach) {
        dragging = Drag::Drift;
        editor.beginGesture();
        return;
    }
    const auto body = editor.bodyAt(at);
    editor.select(body);
    if (!body) {
        dragging = Drag::None;
        return;
    }
    // For a planet at (100, 50) grabbed at (103, 50) the offset is (-3, 0), so dragging to (203,
    // 50) asks for (200, 50) and the planet does not jump.
    dragging = Drag::Body;
    // A moon goes where the cursor is, round its planet; other bodies keep the point
    // they were grabbed by under the cursor.
    grabOffset = body->kind == EditKind::Moon ? Vec2{0.0f, 0.0f} : editor.positionOf(*body) - at;
    editor.beginGesture();
}

void EditorControls::drag(Vec2 at, bool snap) {
    switch (dragging) {
        case Drag::None:
            return;
        case Drag::Body:
            tell(editor.moveSelected(at + grabOffset, snap));
            return;
        case Drag::Drift:
            tell(editor.setDrift(at, snap));
            return;
    }
}

void EditorControls::release() {
    // Pairs with the beginGesture in press; a press on empty space opened none, so none is closed.
    if (dragging != Drag::None)
        editor.endGesture();
    dragging = Drag::None;
}

void EditorControls::wheel(int notches, bool mass) {
    // Leaves before tell, so a wheel event without a whole notch does not touch the status line.
    if (notches == 0)
        return;
    tell(mass ? editor.changeMass(notches) : editor.changeRadius(notches));
}

EditorCommand EditorControls::key(int key, bool ctrl, bool shift, Vec2 cursor) {
    // Every key with Ctrl ends in this block, so Ctrl+K or Ctrl+1 does not fall through to the
    // plain key's edit below.
    if (ctrl) {
        switch (key) {
            case GLFW_KEY_Z:
                if (shift ? editor.redo() : editor.undo())
                    say({});
                else
                    say(shift ? "Nothing to redo" : "Nothing to undo");
                return EditorCommand::None;
            case GLFW_KEY_Y:
                say(editor.redo() ? "" : "Nothing to redo");
                return EditorCommand::None;
            case GLFW_KEY_S:
                return shift ? EditorCommand::SaveAs : EditorCommand::Save;
            default:
                return EditorCommand::None;
        }
    }
    switch (key) {
        case GLFW_KEY_1:
            tell(editor.add(EditKind::Planet, cursor, false));
            break;
        case GLFW_KEY_2:
            tell(editor.add(EditKind::Moon, cursor, false));
            break;
        case GLFW_KEY_3:
            tell(editor.add(EditKind::BlackHole, cursor, false));
            break;
        case GLFW_KEY_4:
            tell(editor.add(EditKind::PointMass, cursor, false));
            break;
        case GLFW_KEY_DELETE:
        case GLFW_KEY_BACKSPACE:
            tell(editor.removeSelected());
            break;
        case GLFW_KEY_K:
            tell(editor.nextColor(shift));
            break;
        case GLFW_KEY_J:
            tell(editor.nextMoonPlanet());
            break;
        case GLFW_KEY_Q:
            tell(editor.flipMoonDirection());
            break;
        case GLFW_KEY_X:
            tell(editor.swapStartAndTarget());
            break;
        case GLFW_KEY_TAB:
            return EditorCommand::TestFlight;
        case GLFW_KEY_ESCAPE:
            return EditorCommand::Leave;
        default:
            break;
    }
    return EditorCommand::None;
}

}  // namespace velmora
