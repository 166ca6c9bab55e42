// EditorControls: the editor's mouse and actions as edits of the level and moves of the
// view, without a window.
#pragma once

#include <optional>
#include <string>

#include "editor/editor_view.hpp"
#include "editor/level_editor.hpp"
#include "settings/key_action.hpp"

namespace velmora {

// What the window has to do for a key: the model cannot save, fly or type by itself.
enum class EditorCommand { None, Save, SaveAs, CopyCode, TestFlight, FlyWidest, EditValues, Leave };

// A box being dragged round bodies, in the level's units.
struct SelectionBox {
    Vec2 from{0.0f, 0.0f};
    Vec2 to{0.0f, 0.0f};
};

class EditorControls {
  public:
    explicit EditorControls(LevelEditor& editor) : editor(editor) {}

    // The left button went down, moved with the button held, came up. Points are on the
    // screen (the virtual screen, y upwards) and go through the view; `snap` while Ctrl is
    // held (bodies snap to the grid while one is shown, else to whole fives with Ctrl),
    // `add` while Shift is: a click adds a body to the selection or takes it out, a box
    // adds what it holds. Bodies added while a grid is shown snap to it too.
    void press(Vec2 screen, bool snap, bool add = false);
    void drag(Vec2 screen, bool snap);
    void release();
    // Notches of the wheel: over a body, its radius (or with Shift its mass); elsewhere the
    // view zooms about the pointer.
    void wheel(Vec2 screen, int notches, bool mass);
    // The view follows the pointer (the middle button or the pan key held).
    void pan(Vec2 screenMove) { shown.panBy(screenMove); }
    // One of the editor's actions; `cursor` is where new bodies go, `fine` while Shift is
    // held (an arrow nudges by a tenth).
    EditorCommand act(KeyAction action, Vec2 cursor, bool fine = false);

    const EditorView& view() const { return shown; }
    // Where the selected planet's drift handle is drawn and grabbed.
    std::optional<Vec2> driftHandle() const;
    const std::optional<SelectionBox>& box() const { return boxing; }
    bool panelsFolded() const { return folded; }
    bool helpShown() const { return help; }
    void closeHelp() { help = false; }

    // The last thing the editor has to say: a refusal, a save, a question.
    const std::string& status() const { return said; }
    bool statusIsProblem() const { return problem; }
    void say(std::string text, bool isProblem = false);

  private:
    void tell(const EditOutcome& outcome);
    float reach() const { return 12.0f / shown.zoom; }

    enum class Drag { None, Body, Group, Drift, Box };

    LevelEditor& editor;
    EditorView shown;
    Drag dragging = Drag::None;
    Vec2 grabOffset{0.0f, 0.0f};
    Vec2 pressedAt{0.0f, 0.0f};
    bool adding = false;
    std::optional<SelectionBox> boxing;
    Clipboard clipboard;
    bool folded = false;
    bool help = false;
    std::string said;
    bool problem = false;
};

// The grid steps G goes through, then no grid.
inline constexpr float gridSteps[] = {10.0f, 20.0f, 40.0f};

}  // namespace velmora
