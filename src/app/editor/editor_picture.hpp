// The editor's marks over the level: the playfield's edge, the grid, point masses, the
// selection and its box, drifts and the drift handle, overlaps, the ring of winning aims
// round the start planet, and the panels, placed where they cover no body.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/hud/overlay_look.hpp"
#include "editor/editor_controls.hpp"
#include "editor/editor_solver.hpp"
#include "editor/level_editor.hpp"
#include "editor/value_form.hpp"
#include "render/programs.hpp"

namespace velmora {

struct EditorPicture {
    const LevelEditor& editor;
    const EditorControls& controls;
    const EditorSolver& solver;
    bool unsaved = false;
    // The name Save As is typing, with where it goes.
    std::optional<std::string> nameEntry;
    // The short line of keys, and every action with its keys (the help, H).
    const std::vector<std::string>& help;
    const std::vector<std::string>& allKeys;
    const ValueForm* form = nullptr;
    // The player's text size, 1 to 2.
    float textSize = 1.0f;
    // The player's text colour.
    Vec3 textColor = overlay_look::textColor;
};

// The scene's programs see the level through the editor's view (zoomed and moved), or,
// with nothing, through the game's own projection again.
void useEditorView(const Programs& programs, const EditorView* view);

// Drawn over the scene, without the depth test, in the HUD's flat and text programs.
void drawEditorOverlays(const Programs& programs, const EditorPicture& picture);

}  // namespace velmora
