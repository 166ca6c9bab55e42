// The editor's marks over the level: point masses, the selection, drifts and the drift
// handle, the ring of winning aims round the start planet, the panel and the keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/editor_controls.hpp"
#include "editor/editor_solver.hpp"
#include "editor/level_editor.hpp"
#include "render/programs.hpp"

namespace velmora {

struct EditorPicture {
    const LevelEditor& editor;
    const EditorControls& controls;
    const EditorSolver& solver;
    bool unsaved = false;
    // The name Save As is typing, with where it goes.
    std::optional<std::string> nameEntry;
    // The editor's help, with its keys in force.
    const std::vector<std::string>& help;
};

// Drawn over the scene, without the depth test, in the HUD's flat and text programs.
void drawEditorOverlays(const Programs& programs, const EditorPicture& picture);

}  // namespace velmora
