// The editor's panel text: the level, then the selected body's values in plain words with
// their units, or what several selected bodies are.
#pragma once

#include <string>
#include <vector>

#include "editor/level_editor.hpp"
#include "editor/value_form.hpp"

namespace velmora {

// "Editing NAME" (with " (not saved)" while it differs from the file), the bodies, the
// grid, then the selection: its kind and number and a line for each value, the typed text
// of an open form in place of the values with the field being typed marked.
std::vector<std::string> editorPanelLines(const LevelEditor& editor, bool unsaved,
                                          const ValueForm* form = nullptr);

}  // namespace velmora
