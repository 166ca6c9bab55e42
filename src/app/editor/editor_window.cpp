#include "app/editor/editor_window.hpp"

#include <algorithm>
#include <array>
#include <iostream>
#include <memory>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/editor/editor_picture.hpp"
#include "app/hud/access_text.hpp"
#include "app/hud/hud.hpp"
#include "app/hud/mouse_aim_drawing.hpp"
#include "app/hud/overlay_look.hpp"
#include "app/hud/screen_layout.hpp"
#include "app/input/key_table.hpp"
#include "app/input/mouse_aim.hpp"
#include "app/platform/clipboard.hpp"
#include "app/platform/frame_loop.hpp"
#include "app/platform/game_graphics.hpp"
#include "app/platform/glfw_window_actions.hpp"
#include "app/platform/heap_mapped.hpp"
#include "app/platform/input_callbacks.hpp"
#include "app/platform/window_events.hpp"
#include "editor/editor_controls.hpp"
#include "editor/editor_help.hpp"
#include "editor/editor_panel.hpp"
#include "editor/editor_solver.hpp"
#include "editor/level_saving.hpp"
#include "editor/name_entry.hpp"
#include "editor/value_form.hpp"
#include "levels/level_code.hpp"
#include "levels/level_reader.hpp"
#include "levels/level_writer.hpp"
#include "levels/own_levels.hpp"
#include "levels/terminal_text.hpp"
#include "render/flat_shapes.hpp"
#include "render/gl.hpp"
#include "render/letterbox.hpp"
#include "render/programs.hpp"
#include "render/render_state.hpp"
#include "render/scene.hpp"
#include "render/shapes.hpp"
#include "render/star_field.hpp"
#include "render/text.hpp"
#include "rules/aim_grid.hpp"
#include "rules/game.hpp"
#include "settings/player_settings.hpp"
#include "world/units.hpp"

namespace velmora {
namespace {

constexpr unsigned editorStarDensity = 2;
using overlay_look::editorTextScale;
using overlay_look::panelColor;

// A level being played as it stands, from the editor's Tab.
struct Flight {
    Level level;
    std::unique_ptr<Game> game;
};

// The test flight's aim and speed, kept from one flight to the next: the one place they
// are held while the editor is open.
struct FlightAim {
    float launchAngle = 0.0f;
    float launchSpeed = 0.0f;
};

// Everything the callbacks and the loop share.
struct EditorSession {
    EditorSession(LevelEditor& editor, InputState& input, std::filesystem::path file,
                  std::optional<std::string> onDisk, const KeyBindings& keys, float textSize,
                  std::ostream& out)
        : editor(editor),
          input(input),
          controls(editor),
          translation(keys, keyPrintingOnLayout),
          help(editorHelpLines(keys)),
          allKeys(editorKeyList(keys)),
          textSize(textSize),
          file(std::move(file)),
          knownOnDisk(std::move(onDisk)),
          savedLevel(onDisk ? editor.text() : std::string()),
          out(out) {}

    bool unsaved() const { return editor.text() != savedLevel; }

    LevelEditor& editor;
    // The game's input: the test flight is flown with the game's own keys.
    InputState& input;
    EditorControls controls;
    // The editor's keys and, in a test flight, the game's, on the layout in use.
    KeyTranslation translation;
    std::vector<std::string> help;
    std::vector<std::string> allKeys;
    float textSize = 1.0f;
    Vec3 textColor = overlay_look::textColor;
    std::filesystem::path file;
    // What the file held when it was read or last saved, to see changes made by others.
    std::optional<std::string> knownOnDisk;
    // The level as last saved (without the shot line); a new file has none.
    std::string savedLevel;
    std::ostream& out;
    bool leaveAsked = false;
    bool overwriteAsked = false;
    bool leaving = false;
    bool buttonHeld = false;
    // The view follows the pointer while the middle button, or the pan key with the left
    // button, is held.
    bool panKeyHeld = false;
    bool panning = false;
    std::optional<FlightAim> lastAim;
    std::optional<ValueForm> form;
    // The cursor as the last cursor event gave it, window coordinates.
    double cursorX = 0.0;
    double cursorY = 0.0;
    std::unique_ptr<Flight> flight;
    // Save As asks for a name: the keys type it until Enter or Escape.
    std::optional<NameEntry> naming;
    // The file Save As was told to replace, asked about once.
    std::optional<std::filesystem::path> replaceAsked;
    // Every core the process may run on: a state let go after a drag wants its whole map
    // at once, and a drag's own states only their coarse passes.
    EditorSolver solver;
    Clock clock = windowClock;
};

// A pointer place of the window in the virtual screen, y upwards, through the letterboxed
// playfield.
Vec2 virtualPoint(GLFWwindow* window, double x, double y) {
    const WindowSize size = windowSize(window);
    const ScreenPoint point = playfieldPoint(x, y, size.width, size.height);
    return {static_cast<float>(point.x), screenHeight - static_cast<float>(point.y)};
}

void startFlight(EditorSession& s, std::optional<FlightAim> aim) {
    auto flight = std::make_unique<Flight>();
    flight->level = s.editor.level().clone();
    flight->level.registerBodies();
    s.input.paused = true;
    s.input.levelChangeRequested = false;
    s.input.restartRequested = false;
    flight->game = std::make_unique<Game>(flight->level, s.input, s.clock);
    if (aim) {
        // The aim survives a restart and the way back to the editor.
        SpaceShip& ship = flight->game->ship;
        ship.launchAngle = aim->launchAngle;
        ship.heading = aim->launchAngle;
        ship.launchSpeed = aim->launchSpeed;
        ship.restOn(flight->level.planets[0]);
    }
    s.flight = std::move(flight);
}

FlightAim aimOf(const SpaceShip& ship) {
    return {ship.launchAngle, ship.launchSpeed};
}

void endFlight(EditorSession& s) {
    s.lastAim = aimOf(s.flight->game->ship);
    s.flight.reset();
}

// The solver's widest window flown at once: its aim and speed on the HUD, then the launch.
void flyWidest(EditorSession& s) {
    const auto shot = s.solver.latest().figures ? s.solver.latest().figures->widest : std::nullopt;
    if (!shot) {
        s.controls.say("No widest shot yet: the solver has found no win", true);
        return;
    }
    s.lastAim = FlightAim{launchAngleFor(shot->angleTenths / 10.0),
                          launchSpeedFor(shot->speedTenths / 10.0)};
    startFlight(s, s.lastAim);
    s.input.press(Request::LaunchOrFire);
}

void save(EditorSession& s, const std::filesystem::path& target, bool copy) {
    const std::string where = shownName(target.string());
    // Bodies in one another would end an attempt at once, or a moon's first round.
    if (const std::vector<Overlap>& all = s.editor.overlaps(); !all.empty()) {
        s.out << "Error: not saved: " << overlapsLine(all) << '\n' << std::flush;
        // On the screen the first few, so that the line stays on it.
        const std::size_t named = std::min<std::size_t>(all.size(), 3);
        std::string shown = "Error: not saved: " +
                            overlapsLine({all.begin(), all.begin() + static_cast<long>(named)});
        if (all.size() > named)
            shown += " and " + std::to_string(all.size() - named) + " more (on the terminal)";
        s.controls.say(shown, true);
        return;
    }
    if (!copy && !s.overwriteAsked && textOnDisk(target) != s.knownOnDisk) {
        s.overwriteAsked = true;
        const std::string line = "Error: " + where +
                                 " changed on disk since it was read: Ctrl+S again replaces it, "
                                 "Ctrl+Shift+S saves a copy";
        s.out << line << '\n' << std::flush;
        s.controls.say(line, true);
        return;
    }
    const std::string text = s.editor.text(s.solver.publishedShot());
    if (const auto failure = replaceLevelFile(target, text)) {
        s.out << *failure << '\n' << std::flush;
        s.controls.say(*failure + "; nothing is lost: Ctrl+Shift+S saves in your levels folder",
                       true);
        return;
    }
    if (copy) {
        s.file = target;
        s.editor.setPath(target.string());
    }
    s.knownOnDisk = text;
    s.savedLevel = s.editor.text();
    s.overwriteAsked = false;
    s.leaveAsked = false;
    const bool proven = s.solver.publishedShot().has_value();
    s.out << "Saved " << where << '\n' << std::flush;
    s.controls.say(
        "Saved " + where +
        (proven ? " with the widest shot" : ", without a shot: the solver had not finished"));
}

// One line on screen and on standard output: a refusal the author has to see.
void refuse(EditorSession& s, const std::string& line) {
    s.out << line << '\n' << std::flush;
    s.controls.say(line, true);
}

void askName(EditorSession& s) {
    if (ownLevelsFolder().empty()) {
        refuse(s, "Error: no folder for your own levels: neither XDG_DATA_HOME nor HOME is set");
        return;
    }
    s.naming.emplace(s.editor.level().name.empty() ? "level" : s.editor.level().name);
    s.replaceAsked.reset();
    s.controls.say("Type a name: Enter saves in your levels folder, Esc does not save");
}

// Enter on the typed name: a name that is no safe file name is refused and can be mended;
// a level already there is replaced only when Enter is pressed on it again.
void saveAsTyped(EditorSession& s) {
    const std::string name = s.naming->text();
    if (const auto problem = levelNameProblem(name)) {
        refuse(s, *problem);
        return;
    }
    const std::filesystem::path target = ownLevelsFolder() / (name + ".lvl");
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(target, error)) &&
        s.replaceAsked != target) {
        s.replaceAsked = target;
        s.controls.say(shownName(target.string()) + " is there already: Enter again replaces it",
                       true);
        return;
    }
    s.naming.reset();
    save(s, target, true);
}

void nameKey(EditorSession& s, KeyCode key) {
    switch (key) {
        case KeyCode::Backspace:
            s.naming->erase();
            break;
        case KeyCode::Enter:
        case KeyCode::KeypadEnter:
            saveAsTyped(s);
            break;
        case KeyCode::Escape:
            s.naming.reset();
            s.controls.say("Not saved");
            break;
        default:
            break;
    }
}

// The typed values: Tab and Shift+Tab go between the fields, Enter applies them, Escape
// leaves, Backspace takes a character back.
void formKey(EditorSession& s, KeyCode key, bool shift) {
    switch (key) {
        case KeyCode::Tab:
            s.form->next(shift);
            break;
        case KeyCode::Backspace:
            s.form->erase();
            break;
        case KeyCode::Enter:
        case KeyCode::KeypadEnter: {
            const EditOutcome outcome = s.form->apply(s.editor);
            if (outcome.accepted)
                s.controls.say("Values applied: Ctrl+Z takes them back");
            else
                s.controls.say(outcome.message, true);
            break;
        }
        case KeyCode::Escape:
            s.form.reset();
            s.controls.say({});
            break;
        default:
            break;
    }
}

void leave(EditorSession& s) {
    if (s.unsaved() && !s.leaveAsked) {
        s.leaveAsked = true;
        s.controls.say("Not saved: Esc again leaves without saving, Ctrl+S saves", true);
        return;
    }
    s.leaving = true;
}

// The level as it stands in the editor, saved or not, as a code on the clipboard.
void copyLevelCode(EditorSession& s, GLFWwindow* window) {
    std::ostringstream quiet;
    const Level level = parseLevel(writeLevelText(s.editor.file()), "edited.lvl", quiet);
    if (!level.playable() || level.text.empty() || !quiet.str().empty()) {
        s.controls.say("No code: the level does not read as a level to play", true);
        return;
    }
    const std::string code = levelCode(level);
    copyToClipboard(window, code);
    std::cout << "Copied the code of the edited level: " << code << '\n';
    s.controls.say("Code copied: " + std::to_string(code.size()) + " characters");
}

// The test flight's events: the editor's test-flight key (Tab) back to the editor, every
// other key and button the game's, flown with the game's input.
void flightControl(EditorSession& s, GLFWwindow* window, const Control& control, Phase phase) {
    if (phase == Phase::Press &&
        s.translation.actionIn(control, KeyPlace::Editor) == KeyAction::TestFlight) {
        endFlight(s);
        return;
    }
    if (const auto event = s.translation.translate(control, phase, gamePlace)) {
        GlfwWindowActions actions(window);
        handleAction(s.input, actions, *event);
    }
}

// The window's events while the editor has it.
class EditorListener final : public WindowListener {
  public:
    EditorListener(GLFWwindow* window, EditorSession& session) : window(window), s(session) {}

    void key(KeyCode key, Phase phase) override {
        if (s.flight) {
            flightControl(s, window, keyControl(key), phase);
            return;
        }
        if (s.naming) {
            // Held, Backspace keeps taking characters back.
            if (phase == Phase::Press || (phase == Phase::Repeat && key == KeyCode::Backspace))
                nameKey(s, key);
            return;
        }
        const HeldModifiers held = heldModifiers(window);
        if (s.form) {
            if (phase == Phase::Press || (phase == Phase::Repeat && key == KeyCode::Backspace))
                formKey(s, key, held.shift);
            return;
        }
        const auto event =
            s.translation.translate(keyControl(key, held.ctrl, held.shift), phase, editorPlace);
        if (event && event->action == KeyAction::PanView) {
            s.panKeyHeld = phase != Phase::Release;
            return;
        }
        // Held, an arrow keeps nudging.
        const bool nudge =
            event &&
            (event->action == KeyAction::NudgeLeft || event->action == KeyAction::NudgeRight ||
             event->action == KeyAction::NudgeUp || event->action == KeyAction::NudgeDown);
        if (phase != Phase::Press && !(nudge && phase == Phase::Repeat))
            return;
        if (!event || event->action != KeyAction::Leave)
            s.leaveAsked = false;
        if (!event)
            return;
        switch (s.controls.act(event->action, pointerPoint(), held.shift)) {
            case EditorCommand::None:
                break;
            case EditorCommand::Save:
                save(s, s.file, false);
                break;
            case EditorCommand::SaveAs:
                askName(s);
                break;
            case EditorCommand::CopyCode:
                copyLevelCode(s, window);
                break;
            case EditorCommand::TestFlight:
                s.controls.release();
                s.buttonHeld = false;
                startFlight(s, s.lastAim);
                break;
            case EditorCommand::FlyWidest:
                s.controls.release();
                s.buttonHeld = false;
                flyWidest(s);
                break;
            case EditorCommand::EditValues:
                s.form.emplace(s.editor);
                break;
            case EditorCommand::Leave:
                leave(s);
                break;
        }
    }

    // Characters come without Ctrl or Alt held: Ctrl+Shift+S, which opens the name, types
    // nothing.
    void character(char32_t codepoint) override {
        if (s.naming) {
            s.naming->type(codepoint);
            s.replaceAsked.reset();
        } else if (s.form) {
            s.form->type(codepoint);
        }
    }

    void mouseButton(MouseButton button, Phase phase) override {
        if (s.naming)
            return;
        if (s.flight) {
            flightControl(s, window, mouseControl(button), phase);
            return;
        }
        if (button == MouseButton::Middle ||
            (button == MouseButton::Left && s.panKeyHeld && phase == Phase::Press)) {
            s.panning = phase != Phase::Release;
            return;
        }
        if (button != MouseButton::Left)
            return;
        if (phase == Phase::Release && s.panning) {
            s.panning = false;
            return;
        }
        if (phase == Phase::Press) {
            s.buttonHeld = true;
            // What the form held belongs to the body it was opened on.
            s.form.reset();
            const HeldModifiers held = heldModifiers(window);
            s.controls.press(pointerPoint(), held.ctrl, held.shift);
        } else if (phase == Phase::Release) {
            s.buttonHeld = false;
            s.controls.release();
        }
    }

    void pointerMoved(double x, double y) override {
        const Vec2 before = pointerPoint();
        s.cursorX = x;
        s.cursorY = y;
        if (s.flight) {
            // The test flight aims with the mouse as the game does.
            PointerPlace at = GlfwWindowActions(window).pointer();
            at.x = x;
            at.y = y;
            movePointer(s.input, at);
            return;
        }
        if (s.panning) {
            s.controls.pan(pointerPoint() - before);
            return;
        }
        if (!s.buttonHeld)
            return;
        s.controls.drag(pointerPoint(), heldModifiers(window).ctrl);
    }

    void wheelTurned(double y) override {
        if (s.flight && y != 0.0) {
            const Control wheel =
                mouseControl(y > 0.0 ? MouseButton::WheelUp : MouseButton::WheelDown);
            flightControl(s, window, wheel, Phase::Press);
            flightControl(s, window, wheel, Phase::Release);
            return;
        }
        if (s.flight || s.naming)
            return;
        const int notches = y > 0.0 ? 1 : (y < 0.0 ? -1 : 0);
        s.controls.wheel(pointerPoint(), notches, heldModifiers(window).shift);
        if (s.form)
            s.form->refresh(s.editor);
    }

    void windowMoved(int x, int y) override { handleWindowPos(s.input, x, y); }

  private:
    // Where the pointer was at the last event: a busy frame may handle a press after the
    // pointer has moved on, and the press belongs where it happened.
    Vec2 pointerPoint() const { return virtualPoint(window, s.cursorX, s.cursorY); }

    GLFWwindow* window;
    EditorSession& s;
};

void drawFlightBanner(const Programs& programs, float textSize, Vec3 textColor) {
    glDisable(GL_DEPTH_TEST);
    const std::string text = "Test flight: Tab back to the editor";
    const float scale = editorTextScale * textSize;
    const float width = textWidth(text, scale) + 20.0f;
    const float height = 30.0f * textSize;
    drawRect(programs.guiProgram, 1275.0f - width, 713.0f - height, width, height, panelColor);
    drawText(programs.textProgram, text, 1285.0f - width, 713.0f - height + 9.0f * textSize, scale,
             textColor);
    glEnable(GL_DEPTH_TEST);
}

// The level as the game shows it at its start, rebuilt after each change.
struct ShownLevel {
    std::uint64_t revision = ~std::uint64_t{0};
    Level level;
    InputState input;
    std::unique_ptr<Game> game;

    void follow(const LevelEditor& editor, const Clock& clock) {
        if (revision == editor.revision() && game)
            return;
        game.reset();
        level = editor.level().clone();
        level.registerBodies();
        game = std::make_unique<Game>(level, input, clock, GameOptions{.views = false});
        revision = editor.revision();
    }
};

// The editor's frames: the level as it is being edited with the editor's marks, or the
// test flight, flown and drawn as the game does (the HUD hidden by the field view).
class EditorFrames final : public FrameSteps {
  public:
    EditorFrames(GLFWwindow* window, const Programs& programs, EditorSession& session)
        : window(window), programs(programs), s(session) {}

    bool goOn(bool closeAsked) override {
        if (!s.leaving && closeAsked) {
            keepWindowOpen(window);
            if (s.flight)
                endFlight(s);
            leave(s);
        }
        return !s.leaving;
    }

    void update() override {
        if (s.flight) {
            updateFlight();
        } else {
            shown.follow(s.editor, s.clock);
            s.solver.follow(s.editor);
            s.solver.poll();
            returnHeapAfterMap();
        }
    }

    void draw() override {
        if (s.flight) {
            drawFlight();
        } else {
            drawEditor();
        }
    }

    // Without a test flight the level changes only at the author's hand.
    bool still() const override { return !s.flight; }

  private:
    bool hudShown() const { return s.input.hudVisible && !s.input.showField; }

    // Once a map is complete its passes' blocks are free; never during a drag, whose maps
    // stop at their coarse pass, so the drag's frames keep their pages.
    void returnHeapAfterMap() {
        const bool complete = s.solver.latest().complete;
        if (complete && !mapWasComplete)
            returnFreeHeapPages();
        mapWasComplete = complete;
    }

    void updateFlight() {
        Game& game = *s.flight->game;
        game.beginFrame(s.clock());
        // R and N fly the edited level again: the catalogue has nothing to do with it.
        // Presses after the last of them stay for the new flight ("R then Space" launches).
        auto& presses = s.input.presses;
        const auto reload = std::find_if(presses.rbegin(), presses.rend(), [](RequestPress p) {
            return p.request == Request::Restart || p.request == Request::NextLevel;
        });
        if (reload != presses.rend() || s.input.levelChangeRequested) {
            presses.erase(presses.begin(), reload.base());
            s.lastAim = aimOf(game.ship);
            startFlight(s, s.lastAim);
            s.flight->game->beginFrame(s.clock());
        }
        Game& flying = *s.flight->game;
        flying.handleRequests();
        flying.runDueTicks();
        if (hudShown()) {
            hud.update(flying);
        }
    }

    void drawFlight() {
        Game& flying = *s.flight->game;
        drawScene(programs, flying, stars, s.clock);
        if (hudShown()) {
            hud.textColor = s.textColor;
            hud.draw(programs, flying);
        }
        drawMouseAim(programs, flying.input);
        drawFlightBanner(programs, s.textSize, s.textColor);
    }

    void drawEditor() {
        useEditorView(programs, &s.controls.view());
        drawScene(programs, *shown.game, stars, s.clock);
        useEditorView(programs, nullptr);
        glDisable(GL_DEPTH_TEST);
        if (s.input.wireframe) {
            glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        }
        const std::optional<std::string> entry =
            s.naming ? std::optional("Save as: " + s.naming->text() + "_   in " +
                                     ownLevelsFolder().string())
                     : std::nullopt;
        drawEditorOverlays(
            programs,
            EditorPicture{s.editor, s.controls, s.solver, s.unsaved(), entry, s.help, s.allKeys,
                          s.form ? &*s.form : nullptr, s.textSize, s.textColor});
        glEnable(GL_DEPTH_TEST);
    }

    GLFWwindow* window;
    const Programs& programs;
    EditorSession& s;
    const StarField stars = generateStars(editorStarDensity, 0.0);
    Hud hud;
    ShownLevel shown;
    bool mapWasComplete = false;
};

}  // namespace

void runEditorIn(const GameGraphics& graphics, InputState& input, LevelEditor& editor,
                 const std::filesystem::path& file, std::optional<std::string> onDisk,
                 const KeyBindings& keys, float uiScale, Vec3 textColor, std::ostream& out) {
    GLFWwindow* const window = graphics.window();
    EditorSession session(editor, input, file, std::move(onDisk), keys,
                          textSizeFor(uiScale, windowContentScale(window)), out);
    session.textColor = textColor;
    EditorFrames frames(window, graphics.programs(), session);
    const PointerPlace pointer = GlfwWindowActions(window).pointer();
    session.cursorX = pointer.x;
    session.cursorY = pointer.y;
    EditorListener listener(window, session);
    listenToWindow(window, listener);
    runFrames(window, frames);
    stopListening(window);
}

int runEditorWindow(InputState& input, LevelEditor& editor, const std::filesystem::path& file,
                    std::optional<std::string> onDisk, std::ostream& out) {
    const std::optional<GameGraphics> graphics = openGameGraphics(input, out);
    if (!graphics) {
        return -1;
    }
    const Settings settings = loadPlayerSettings(out);
    input.mouse = mouseAimOf(settings.mouse);
    runEditorIn(*graphics, input, editor, file, std::move(onDisk), settings.keys,
                settings.display.uiScale, textColourOf(settings.comfort.textColour), out);
    return 0;
}

}  // namespace velmora
