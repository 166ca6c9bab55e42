// Every default key, mouse button and pad button of the one table, played as the window
// system hands it over, reaches its action at the edge and makes that action's change.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/input/key_routing.hpp"
#include "editor/editor_controls.hpp"
#include "settings/key_names.hpp"

using namespace velmora;

namespace {

// Gives the places in which a control is looked up for an action of the given place. The result is
// a view of one of the shared lists, not a copy. The switch has no default, so a compiler can warn
// when a new place is not handled.
std::span<const KeyPlace> placesOf(KeyPlace place) {
    switch (place) {
        case KeyPlace::Game:
            return gamePlace;
        case KeyPlace::LevelSelect:
            return levelSelectPlaces;
        case KeyPlace::Editor:
            return editorPlace;
    }
    // Reached only by a value outside the named places; without it the function could end without
    // returning.
    return gamePlace;
}

// Walks the whole table rather than a written list, so a control added to the defaults is tested
// at once. The translation is new for each control, so nothing held by the one before can affect
// it, and the three phases come in the order a real key gives them.
TEST(EveryControl, EachDefaultControlGivesItsActionPressedAndLetGo) {
    for (const KeyActionInfo& info : keyActions()) {
        for (const Control& control : info.defaults) {
            KeyTranslation edge;
            const auto places = placesOf(info.place);
            EXPECT_EQ(edge.translate(control, Phase::Press, places),
                      (ActionEvent{info.action, Phase::Press}))
                << info.name << ": " << controlName(control);
            EXPECT_EQ(edge.translate(control, Phase::Repeat, places),
                      (ActionEvent{info.action, Phase::Repeat}));
            EXPECT_EQ(edge.translate(control, Phase::Release, places),
                      (ActionEvent{info.action, Phase::Release}));
        }
    }
}

// Stands in for the real window and notes the calls made to it, so a test can check the effects
// that do not end up in the input state or the overlays.
class RecordingWindow final : public WindowActions {
  public:
    void requestClose() override { closed = true; }
    void setPolygonLines(bool lines) override { polygonLines = lines; }
    // The assignment is also the result: it notes the call and reports that fullscreen was
    // entered.
    bool enterFullscreen() override { return fullscreen = true; }
    void leaveFullscreen(std::int32_t /*x*/, std::int32_t /*y*/) override {}
    // The middle of a 1280 by 720 window. The check of Pick expects exactly these coordinates.
    PointerPlace pointer() const override { return {640.0, 360.0, 1280, 720}; }

    bool closed = false;
    bool polygonLines = false;
    bool fullscreen = false;
};

// A game and its overlays, played one control at a time through the whole route.
struct Played {
    Played() {
        // Aiming, with the ship away from the pointer: the wheel has a speed to set.
        input.aimTarget.aiming = true;
        input.aimTarget.ship = {100.0f, 100.0f};
        input.aimTarget.centre = {100.0f, 60.0f};
        // The ship stands 40 from the centre, 100 less 60, which is the rest distance itself.
        input.aimTarget.restDistance = 40.0f;
    }

    InputState input;
    Overlays overlays;
    RecordingWindow window;
    KeyTranslation edge;

    // The same translation serves both phases, so a release is matched with the press that came
    // before it.
    void play(const Control& control, Phase phase) {
        routeControl(edge, overlays, input, window, control, phase, {0, 3});
    }
    // Demands a single waiting request, so a control that asks twice, or asks for something else
    // as well, fails.
    bool requested(Request request) const {
        return input.presses.size() == 1 && input.presses[0].request == request;
    }
};

// Sends each default control through the whole route and checks the state after the press, and for
// held actions after the release too. The checks are written against the starting state: the game
// begins paused with trail, ghost and HUD shown, so those actions are expected to turn their flag
// off, while most other switches turn on.
TEST(EveryControl, EachActionOfTheGameAndTheLevelSelectMakesItsChange) {
    using enum KeyAction;
    using Check = std::function<bool(const Played&)>;
    // What a press of each action changes; the level select's with the select open.
    const std::map<KeyAction, Check> pressed{
        {AimLeft, [](const Played& p) { return p.input.rotateLeftHeld; }},
        {AimRight, [](const Played& p) { return p.input.rotateRightHeld; }},
        {SpeedUp, [](const Played& p) { return p.requested(Request::SpeedUp); }},
        {SpeedDown, [](const Played& p) { return p.requested(Request::SpeedDown); }},
        {Launch, [](const Played& p) { return p.requested(Request::LaunchOrFire); }},
        {Pause, [](const Played& p) { return !p.input.paused; }},
        {Faster, [](const Played& p) { return p.input.timeScale == 2.0f; }},
        {Slower, [](const Played& p) { return p.input.timeScale == 0.5f; }},
        {Restart, [](const Played& p) { return p.requested(Request::Restart); }},
        {NextLevel, [](const Played& p) { return p.requested(Request::NextLevel); }},
        {LevelSelect, [](const Played& p) { return p.overlays.levelSelectShown; }},
        {Preview, [](const Played& p) { return p.input.showTrajectory; }},
        {FieldView, [](const Played& p) { return p.input.showField; }},
        {CentreOfMass, [](const Played& p) { return p.input.showCenterOfMass; }},
        {Trail, [](const Played& p) { return !p.overlays.trailShown; }},
        {Ghost, [](const Played& p) { return !p.overlays.ghostShown; }},
        {AuthorGhost, [](const Played& p) { return p.overlays.authorGhostShown; }},
        {Hint, [](const Played& p) { return p.overlays.hintPresses == 1; }},
        {Idea, [](const Played& p) { return p.overlays.ideaCardShown; }},
        {TypeAim, [](const Played& p) { return p.overlays.aimField.has_value(); }},
        {NextDisc, [](const Played& p) { return p.input.nextDiscPresses == 1; }},
        {Pick,
         [](const Played& p) {
             // The click has to carry the pointer place that the window reported, not just the
             // fact of a press.
             return p.input.clickPending && p.input.clickX == 640.0 && p.input.clickY == 360.0;
         }},
        {CancelAim,
         [](const Played& p) {
             // Cancelling ends the drag and asks for the default aim again. As requested accepts
             // one entry only, the drag set up before the press must not have left a request of
             // its own waiting.
             return !p.input.aimDrag.active() && p.requested(Request::SetAim) &&
                    p.input.presses[0].aim == AimPoint{};
         }},
        {WheelSpeedUp, [](const Played& p) { return p.requested(Request::AimSpeedUp); }},
        {WheelSpeedDown, [](const Played& p) { return p.requested(Request::AimSpeedDown); }},
        {Hud, [](const Played& p) { return !p.input.hudVisible; }},
        {Fps, [](const Played& p) { return p.input.showFps; }},
        {Wireframe, [](const Played& p) { return p.input.wireframe && p.window.polygonLines; }},
        {Fullscreen, [](const Played& p) { return p.window.fullscreen && !p.input.windowed; }},
        {Mute, [](const Played& p) { return p.input.muted; }},
        {Editor, [](const Played& p) { return p.overlays.editRequested; }},
        {KeyAction::Settings, [](const Played& p) { return p.overlays.settingsShown; }},
        {Keys, [](const Played& p) { return p.overlays.keysShown; }},
        {Quit, [](const Played& p) { return p.window.closed; }},
        {Fine, [](const Played& p) { return p.input.fine(); }},
        {Watch, [](const Played& p) { return p.overlays.watchLevel == 0u; }},
        {Choose, [](const Played& p) { return p.overlays.chosenLevel == 0u; }},
        {CopyCode, [](const Played& p) { return p.overlays.copyLevel == 0u; }},
        {PasteCode, [](const Played& p) { return p.overlays.pasteRequested; }},
        {CopyFlight, [](const Played& p) { return p.overlays.copyFlight; }},
    };
    // Held actions are let go with their control.
    const std::map<KeyAction, Check> released{
        {AimLeft, [](const Played& p) { return !p.input.rotateLeftHeld; }},
        {AimRight, [](const Played& p) { return !p.input.rotateRightHeld; }},
        {Fine, [](const Played& p) { return !p.input.fine(); }},
    };
    for (const KeyActionInfo& info : keyActions()) {
        // These actions change a LevelEditor, which Played does not have; the next test covers
        // them.
        if (info.place == KeyPlace::Editor) {
            continue;
        }
        // Stops with the action's name when the table has gained an action without a check; the
        // call to at further down would only throw.
        ASSERT_TRUE(pressed.contains(info.action)) << info.name << " has no change to check";
        for (const Control& control : info.defaults) {
            // A new state for each control. With a shared one, a second control of the same switch
            // would turn it back and fail its check.
            Played played;
            // The select is open only for its own actions, since an open overlay takes controls
            // that would otherwise reach the game.
            played.overlays.levelSelectShown = info.place == KeyPlace::LevelSelect;
            // Watch, Choose and CopyCode act on the entry under the cursor, so their checks expect
            // level 0.
            played.overlays.cursor = 0;
            // Without a drag under way there would be nothing to cancel. The press lands on the
            // ship's own position, which is what takes hold of it, and the move then changes the
            // aim.
            if (info.action == CancelAim) {
                // A drag of the ship under way, moved off the aim it started from.
                AimDrag& drag = played.input.aimDrag;
                ASSERT_TRUE(drag.press(played.input.aimTarget, {100.0f, 100.0f}));
                ASSERT_TRUE(drag.move(played.input.aimTarget, {200.0f, 200.0f}, false));
            }
            played.play(control, Phase::Press);
            // Checked between press and release, because a held action such as AimLeft is undone
            // by the release.
            EXPECT_TRUE(pressed.at(info.action)(played))
                << info.name << ": " << controlName(control);
            played.play(control, Phase::Release);
            if (released.contains(info.action)) {
                EXPECT_TRUE(released.at(info.action)(played)) << info.name;
            }
        }
    }
}

// Builds a small level for each case, translates the default control of its action and hands the
// result to EditorControls. The outcome is judged by the returned command and by the one effect
// the case names: a change in the number of bodies, a check of its own, or a higher revision.
TEST(EveryControl, EachActionOfTheEditorMakesItsEdit) {
    using enum KeyAction;
    // Bodies are added here and the key acts here too, so the planet of a case lies under the
    // cursor for actions such as DeleteBody.
    const Vec2 cursor{400.0f, 300.0f};
    // The defaults keep the rows short. {NextColour, 1} means one planet, no command for the
    // caller, the same number of bodies and no special check, so the revision has to rise.
    struct Case {
        KeyAction action;
        // Made before the key: a planet at the cursor, then a moon beside it, or an undo.
        int planets = 0;
        bool moon = false;
        bool undone = false;
        EditorCommand command = EditorCommand::None;
        // Bodies after the key, against before it; or any change of the level.
        int bodies = 0;
        // Made before the key, after the above; the key's change where it is no edit.
        std::function<void(LevelEditor&, EditorControls&)> before = {};
        // For actions that leave the level as it was and change something else, such as the
        // selection, the view or the status line.
        std::function<bool(const LevelEditor&, const EditorControls&)> check = {};
    };
    // PanView makes no edit. An empty check would send it to the revision test, which it could not
    // pass.
    const auto nothingElse = [](const LevelEditor&, const EditorControls&) { return true; };
    const Case cases[] = {
        {AddPlanet, 0, false, false, EditorCommand::None, 1},
        {AddMoon, 0, false, false, EditorCommand::None, 1},
        {AddBlackHole, 0, false, false, EditorCommand::None, 1},
        {AddPointMass, 0, false, false, EditorCommand::None, 1},
        {DeleteBody, 1, false, false, EditorCommand::None, -1},
        {NextColour, 1},
        {PreviousColour, 1},
        {MoonPlanet, 1, true},
        {MoonTurn, 0, true},
        {SwapStartTarget},
        {EditValues, 1, false, false, EditorCommand::EditValues},
        {NudgeLeft, 1},
        {NudgeRight, 1},
        {NudgeUp, 1},
        {NudgeDown, 1},
        {SelectAll,
         1,
         false,
         false,
         EditorCommand::None,
         0,
         {},
         [](const LevelEditor& e, const EditorControls&) {
             // Compared with the full count, so the bodies a new level starts with have to be
             // chosen as well as the added planet.
             return e.chosen().size() == e.file().bodyCount();
         }},
        {CopyBodies,
         1,
         false,
         false,
         EditorCommand::None,
         0,
         {},
         [](const LevelEditor&, const EditorControls& c) { return c.status() == "Copied 1 body"; }},
        {PasteBodies, 1, false, false, EditorCommand::None, 1,
         [](LevelEditor&, EditorControls& c) {
             // Pasting needs something copied first. The copy goes straight to the controls and
             // happens before the bodies are counted, so only the paste shows in the result.
             c.act(CopyBodies, {0.0f, 0.0f});
         }},
        {Duplicate, 1, false, false, EditorCommand::None, 1},
        {Grid,
         0,
         false,
         false,
         EditorCommand::None,
         0,
         {},
         [](const LevelEditor& e, const EditorControls&) { return e.grid() == 10.0f; }},
        {ZoomIn,
         0,
         false,
         false,
         EditorCommand::None,
         0,
         {},
         [](const LevelEditor&, const EditorControls& c) { return c.view().zoom > 1.0f; }},
        {ZoomOut,
         0,
         false,
         false,
         EditorCommand::None,
         0,
         {},
         [](const LevelEditor&, const EditorControls& c) { return c.view().zoom < 1.0f; }},
        {FitView, 0, false, false, EditorCommand::None, 0,
         [](LevelEditor& e, EditorControls&) {
             // A body at x = -400 lies far left of the others, so fitting everything in view has
             // to bring the zoom below 1.
             e.add(EditKind::BlackHole, {-400.0f, 300.0f}, false);
         },
         [](const LevelEditor&, const EditorControls& c) { return c.view().zoom < 1.0f; }},
        // Held, it lets the mouse move the view: the window's, not an edit.
        {PanView, 0, false, false, EditorCommand::None, 0, {}, nothingElse},
        {Undo, 1, false, false, EditorCommand::None, -1},
        {Redo, 1, false, true, EditorCommand::None, 1},
        {Save, 0, false, false, EditorCommand::Save},
        {SaveAs, 0, false, false, EditorCommand::SaveAs},
        {CopyLevelCode, 0, false, false, EditorCommand::CopyCode},
        {TestFlight, 0, false, false, EditorCommand::TestFlight},
        {FlyWidest, 0, false, false, EditorCommand::FlyWidest},
        {FoldPanels,
         0,
         false,
         false,
         EditorCommand::None,
         0,
         {},
         [](const LevelEditor&, const EditorControls& c) { return c.panelsFolded(); }},
        {EditorHelp,
         0,
         false,
         false,
         EditorCommand::None,
         0,
         {},
         [](const LevelEditor&, const EditorControls& c) { return c.helpShown(); }},
        {Leave, 0, false, false, EditorCommand::Leave},
    };
    std::size_t checked = 0;
    for (const Case& c : cases) {
        for (const Control& control : keyActionInfo(c.action).defaults) {
            // Each control gets its own level and its own undo history. The editor is declared
            // before the controls that work on it, so it is also destroyed after them.
            LevelEditor editor(LevelEditor::newLevel(), "levels/mine.lvl");
            EditorControls controls(editor);
            for (int i = 0; i < c.planets; ++i) {
                editor.add(EditKind::Planet, cursor, false);
            }
            // The moon goes 60 to the right, clear of the planet at the cursor.
            if (c.moon) {
                editor.add(EditKind::Moon, cursor + Vec2{60.0f, 0.0f}, false);
            }
            // Takes back the planet just added, which gives Redo a step to bring back: one body
            // more than before the key.
            if (c.undone) {
                editor.undo();
            }
            if (c.before) {
                c.before(editor, controls);
            }
            // Both values are read after all the preparation, so the comparisons below measure the
            // key alone.
            const std::size_t before = editor.file().bodyCount();
            const std::uint64_t revision = editor.revision();
            KeyTranslation edge;
            const auto event = edge.translate(control, Phase::Press, editorPlace);
            // An assertion that ends the test, because the next line reads the event and there
            // would be none.
            ASSERT_TRUE(event) << controlName(control);
            EXPECT_EQ(controls.act(event->action, cursor), c.command) << controlName(control);
            // Signed on both sides, since deleting gives a difference of -1, which an unsigned
            // subtraction would turn into a huge number.
            const auto after = static_cast<long>(editor.file().bodyCount());
            // The first kind of outcome that applies is used. A case with a command and neither a
            // body change nor a check, such as Save, matches no branch and is judged by the
            // command compared above.
            if (c.bodies != 0) {
                EXPECT_EQ(after - static_cast<long>(before), c.bodies) << controlName(control);
            } else if (c.check) {
                EXPECT_TRUE(c.check(editor, controls)) << controlName(control);
            } else if (c.command == EditorCommand::None) {
                EXPECT_GT(editor.revision(), revision) << controlName(control);
            }
        }
        // Counted once for a case, however many controls its action has, so that it can be
        // compared with the number of actions.
        ++checked;
    }
    std::size_t editorActions = 0;
    for (const KeyActionInfo& info : keyActions()) {
        // Counted from the table itself, so a new editor action without a case makes the totals
        // differ.
        editorActions += info.place == KeyPlace::Editor ? 1 : 0;
    }
    EXPECT_EQ(checked, editorActions) << "every action of the editor has its case";
}

}  // namespace
