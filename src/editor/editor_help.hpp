// The editor's help: a short line of the keys to start from, and the whole list (H or F1):
// what the mouse does, then every action of the editor with its keys in force, from the one
// table of actions.
#pragma once

#include <string>
#include <vector>

#include "settings/key_bindings.hpp"

namespace velmora {

// One short line: the help's own keys and a few to start with.
std::vector<std::string> editorHelpLines(const KeyBindings& keys);

// Every action of the editor, one line each, after the mouse's lines.
std::vector<std::string> editorKeyList(const KeyBindings& keys);

}  // namespace velmora
