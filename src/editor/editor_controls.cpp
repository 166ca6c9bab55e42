/*
 * Turns pointer and key input into calls on the level editor and the view, converting screen
 * points to level units first. A press decides what is being dragged, each drag call acts on that
 * choice, and release closes it, so the three must come in that order. Edit outcomes go through
 * one place that sets the status text. Actions that need the window are handed back as a command,
 * while the rest are done here and return None.
 */
#include "editor/editor_controls.hpp"

namespace velmora {
namespace {

// In screen units. Dividing by the zoom gives level units, so the handle is as easy to grab at any
// scale: at zoom 2 the reach is 5 level units.
constexpr float handleReach = 10.0f;

// Cycles 0, 10, 20, 40 and back to 0. The exact comparison works because the grid is set from
// these same values; 0, or a step not in the list, matches nothing and starts again at 10.
float nextGrid(float step) {
    for (std::size_t i = 0; i < std::size(gridSteps); ++i) {
        if (step == gridSteps[i])
            return i + 1 < std::size(gridSteps) ? gridSteps[i + 1] : 0.0f;
    }
    return gridSteps[0];
}

}  // namespace

void EditorControls::say(std::string text, bool isProblem) {
    said = std::move(text);
    problem = isProblem;
}

// An accepted edit clears an old refusal but leaves an ordinary message, such as "Copied 2
// bodies", in place.
void EditorControls::tell(const EditOutcome& outcome) {
    if (outcome.accepted) {
        if (problem)
            say({});
        return;
    }
    say(outcome.message, true);
}

// In level units, and used both for grabbing in press and by whoever draws the handle, so the two
// agree. The 16 is divided by the zoom to keep the same gap on screen.
std::optional<Vec2> EditorControls::driftHandle() const {
    const auto selected = editor.selected();
    if (!selected || selected->kind != EditKind::Planet)
        return std::nullopt;
    const PlanetRecord& planet = editor.file().planets[selected->index];
    const Vec2 drift = planet.velocity * driftHandleTicks;
    // A planet at rest has its handle just outside its rim, to the right.
    if (drift == Vec2{0.0f, 0.0f})
        return planet.position + Vec2{planet.radius + 16.0f / shown.zoom, 0.0f};
    return planet.position + drift;
}

void EditorControls::press(Vec2 screen, bool snap, bool add) {
    (void)snap;
    const Vec2 at = shown.toLevel(screen);
    pressedAt = at;
    adding = add;
    // Tested before the bodies, so a handle lying over a body can still be grabbed. With Shift it
    // is skipped, leaving the click to choose the body beneath.
    if (const auto handle = driftHandle();
        !add && handle && length(at - *handle) <= handleReach / shown.zoom) {
        dragging = Drag::Drift;
        editor.beginGesture();
        return;
    }
    const auto body = editor.bodyAt(at, reach());
    if (!body) {
        // A box from here; a click without a drag chooses nothing (or, adding, keeps all).
        dragging = Drag::Box;
        boxing = SelectionBox{at, at};
        return;
    }
    if (add) {
        // No gesture is begun here, so the drag stays None: moving the mouse then does nothing,
        // and release does not end a gesture that never started.
        editor.toggle(*body);
        dragging = Drag::None;
        return;
    }
    // Must come before the single-body case below, which would select just this body and lose the
    // group the user means to move.
    if (editor.chosen().size() > 1 && editor.isChosen(*body)) {
        dragging = Drag::Group;
        editor.beginGesture();
        return;
    }
    editor.select(body);
    dragging = Drag::Body;
    // A moon goes where the cursor is, round its planet; other bodies keep the point
    // they were grabbed by under the cursor.
    grabOffset = body->kind == EditKind::Moon ? Vec2{0.0f, 0.0f} : editor.positionOf(*body) - at;
    editor.beginGesture();
}

void EditorControls::drag(Vec2 screen, bool ctrl) {
    const Vec2 at = shown.toLevel(screen);
    // A grid on screen is one to snap to; without one Ctrl snaps to whole fives.
    const bool snap = ctrl || editor.grid() > 0.0f;
    switch (dragging) {
        case Drag::None:
            return;
        case Drag::Body:
            tell(editor.moveSelected(at + grabOffset, snap));
            return;
        case Drag::Group:
            // The whole offset since the press, not the step since the last call: pressed at x
            // 100, a cursor at 130 and then 140 passes 30 and then 40.
            tell(editor.moveChosenBy(at - pressedAt, snap));
            return;
        case Drag::Drift:
            tell(editor.setDrift(at, snap));
            return;
        case Drag::Box:
            // Safe to dereference because press sets the box together with Drag::Box, and release
            // clears both.
            boxing->to = at;
            return;
    }
}

// A box selection edits nothing and opened no gesture, so it ends without endGesture; the other
// drags each began one in press. The corners are passed as dragged, so `to` may lie left of or
// below `from`. A release without a press does nothing.
void EditorControls::release() {
    if (dragging == Drag::Box && boxing) {
        editor.selectInBox(boxing->from, boxing->to, adding);
        boxing.reset();
    } else if (dragging != Drag::None) {
        editor.endGesture();
    }
    dragging = Drag::None;
}

void EditorControls::wheel(Vec2 screen, int notches, bool mass) {
    if (notches == 0)
        return;
    const Vec2 at = shown.toLevel(screen);
    const auto body = editor.bodyAt(at, reach());
    if (!body) {
        shown.zoomAt(screen, notches);
        return;
    }
    // The size and mass changes take no body, so the one under the pointer has to be the sole
    // selection first. If it already is, selecting again is skipped.
    if (!editor.isChosen(*body) || editor.chosen().size() != 1)
        editor.select(body);
    tell(mass ? editor.changeMass(notches) : editor.changeRadius(notches));
}

EditorCommand EditorControls::act(KeyAction action, Vec2 cursor, bool fine) {
    using enum KeyAction;
    const Vec2 at = shown.toLevel(cursor);
    const float step = fine ? 0.1f : 1.0f;
    switch (action) {
        case Undo:
            // Success passes an empty text, which also wipes any earlier message. Having nothing
            // to undo is reported as a plain note, not a problem.
            say(editor.undo() ? "" : "Nothing to undo");
            break;
        case Redo:
            say(editor.redo() ? "" : "Nothing to redo");
            break;
        case Save:
            return EditorCommand::Save;
        case SaveAs:
            return EditorCommand::SaveAs;
        case CopyLevelCode:
            return EditorCommand::CopyCode;
        case AddPlanet:
            tell(editor.add(EditKind::Planet, at, editor.grid() > 0.0f));
            break;
        case AddMoon:
            tell(editor.add(EditKind::Moon, at, editor.grid() > 0.0f));
            break;
        case AddBlackHole:
            tell(editor.add(EditKind::BlackHole, at, editor.grid() > 0.0f));
            break;
        case AddPointMass:
            tell(editor.add(EditKind::PointMass, at, editor.grid() > 0.0f));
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
        case EditValues:
            if (editor.chosen().empty()) {
                say("Select a body first", true);
                break;
            }
            return EditorCommand::EditValues;
        case NudgeLeft:
        case NudgeRight:
        case NudgeUp:
        case NudgeDown: {
            // Up is +1 because y grows upwards. Panning uses the opposite sign, since panBy moves
            // the picture: Right shifts it 128 to the left, bringing what lies to the right into
            // sight.
            const Vec2 way = action == NudgeLeft    ? Vec2{-1.0f, 0.0f}
                             : action == NudgeRight ? Vec2{1.0f, 0.0f}
                             : action == NudgeUp    ? Vec2{0.0f, 1.0f}
                                                    : Vec2{0.0f, -1.0f};
            // With nothing selected the arrows move the view instead, a screen's tenth.
            if (editor.chosen().empty())
                shown.panBy(way * (fine ? -12.8f : -128.0f));
            else
                tell(editor.nudge(way * step));
            break;
        }
        case SelectAll:
            editor.selectAll();
            break;
        case CopyBodies:
            // Leaving before the assignment keeps the earlier copy, so a stray key press with
            // nothing selected does not empty the clipboard.
            if (editor.chosen().empty()) {
                say("Select a body first", true);
                break;
            }
            clipboard = editor.copyChosen();
            say("Copied " + std::to_string(clipboard.bodies.bodyCount()) +
                (clipboard.bodies.bodyCount() == 1 ? " body" : " bodies"));
            break;
        case PasteBodies:
            tell(editor.paste(clipboard, at));
            break;
        case Duplicate:
            tell(editor.duplicate());
            break;
        case Grid:
            // The message reads the grid back after setting it, so it tells what is in force: from
            // 40 the next step is 0 and the text is the one for no grid.
            editor.setGrid(nextGrid(editor.grid()));
            say(editor.grid() > 0.0f
                    ? "Grid and snap: " + std::to_string(static_cast<int>(editor.grid())) + " units"
                    : "No grid: Ctrl snaps to 5 units");
            break;
        case ZoomIn:
        case ZoomOut:
            // Keys zoom about a fixed point, unlike the wheel, so the result does not depend on
            // where the pointer rests.
            shown.zoomAt({640.0f, 360.0f}, action == ZoomIn ? 1 : -1);
            break;
        case FitView:
            shown.fit(editor.level());
            break;
        case FlyWidest:
            return EditorCommand::FlyWidest;
        case FoldPanels:
            folded = !folded;
            break;
        case EditorHelp:
            help = !help;
            break;
        case TestFlight:
            return EditorCommand::TestFlight;
        case Leave:
            // With the help open, Leave just closes it; it takes a second one to leave the editor.
            if (help) {
                help = false;
                break;
            }
            return EditorCommand::Leave;
        default:
            break;
    }
    return EditorCommand::None;
}

}  // namespace velmora
