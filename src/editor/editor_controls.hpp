// EditorControls: the editor's mouse and actions as edits of the level, without a window.
#pragma once

#include <optional>
#include <string>

#include "editor/level_editor.hpp"
#include "settings/key_action.hpp"

namespace velmora {

// What the window has to do for a key: the model cannot save or fly by itself.
enum class EditorCommand { None, Save, SaveAs, TestFlight, Leave };

class EditorControls {
  public:
    explicit EditorControls(LevelEditor& editor) : editor(editor) {}

    // The left button went down, moved with the button held, came up. Points are in the
    // virtual screen, y upwards; `snap` while Ctrl is held.
    void press(Vec2 at, bool snap);
    void drag(Vec2 at, bool snap);
    void release();
    // Notches of the wheel: the radius, or with Shift the mass.
    void wheel(int notches, bool mass);
    // One of the editor's actions; `cursor` is where new bodies go.
    EditorCommand act(KeyAction action, Vec2 cursor);

    // Where the selected planet's drift handle is drawn and grabbed.
    std::optional<Vec2> driftHandle() const;

    // The last thing the editor has to say: a refusal, a save, a question.
    const std::string& status() const { return said; }
    bool statusIsProblem() const { return problem; }
    void say(std::string text, bool isProblem = false);

  private:
    void tell(const EditOutcome& outcome);

    enum class Drag { None, Body, Drift };

    LevelEditor& editor;
    Drag dragging = Drag::None;
    Vec2 grabOffset{0.0f, 0.0f};
    std::string said;
    bool problem = false;
};

}  // namespace velmora
