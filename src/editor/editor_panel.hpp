// The editor's panel text: the level, the selected body's values exactly as the file will
// hold them.
#pragma once

#include <string>
#include <vector>

#include "editor/level_editor.hpp"

namespace velmora {

// "Editing NAME" (with " (not saved)" while it differs from the file), then for the
// selected body its kind and number, what its values are, and the values as the file's
// record line writes them.
std::vector<std::string> editorPanelLines(const LevelEditor& editor, bool unsaved);

}  // namespace velmora
