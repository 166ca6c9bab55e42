// The editor's help at the bottom of its window: what the mouse does, then every action of
// the editor with its keys in force, from the one table of actions.
#pragma once

#include <string>
#include <vector>

#include "settings/key_bindings.hpp"

namespace velmora {

// A few lines, each short enough for the panel's width.
std::vector<std::string> editorHelpLines(const KeyBindings& keys);

}  // namespace velmora
