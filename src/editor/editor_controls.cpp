#include "editor/editor_controls.hpp"

namespace velmora {
namespace {

constexpr float handleReach = 10.0f;

}  // namespace

void EditorControls::say(std::string text, bool isProblem) {
    said = std::move(text);
    problem = isProblem;
}

void EditorControls::tell(const EditOutcome& outcome) {
    if (outcome.accepted) {
        if (problem)
            say({});
        return;
    }
    say(outcome.message, true);
}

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
    if (dragging != Drag::None)
        editor.endGesture();
    dragging = Drag::None;
}

void EditorControls::wheel(int notches, bool mass) {
    if (notches == 0)
        return;
    tell(mass ? editor.changeMass(notches) : editor.changeRadius(notches));
}

EditorCommand EditorControls::act(KeyAction action, Vec2 cursor) {
    using enum KeyAction;
    switch (action) {
        case Undo:
            say(editor.undo() ? "" : "Nothing to undo");
            break;
        case Redo:
            say(editor.redo() ? "" : "Nothing to redo");
            break;
        case Save:
            return EditorCommand::Save;
        case SaveAs:
            return EditorCommand::SaveAs;
        case AddPlanet:
            tell(editor.add(EditKind::Planet, cursor, false));
            break;
        case AddMoon:
            tell(editor.add(EditKind::Moon, cursor, false));
            break;
        case AddBlackHole:
            tell(editor.add(EditKind::BlackHole, cursor, false));
            break;
        case AddPointMass:
            tell(editor.add(EditKind::PointMass, cursor, false));
            break;
        case DeleteBody:
            tell(editor.removeSelected());
            break;
        case NextColour:
        case PreviousColour:
            tell(editor.nextColor(action == PreviousColour));
            break;
        case MoonPlanet:
            tell(editor.nextMoonPlanet());
            break;
        case MoonTurn:
            tell(editor.flipMoonDirection());
            break;
        case SwapStartTarget:
            tell(editor.swapStartAndTarget());
            break;
        case TestFlight:
            return EditorCommand::TestFlight;
        case Leave:
            return EditorCommand::Leave;
        default:
            break;
    }
    return EditorCommand::None;
}

}  // namespace velmora
