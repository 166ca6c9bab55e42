// The lists of keys as the player reads them, made from the one table of actions with the
// controls in force: the keys list, the editor's help and the README's tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/key_bindings.hpp"

namespace velmora {

// One row: the keys ("Left / Right"), the pad buttons (empty when none) and what they do.
struct KeyRow {
    std::string keys;
    std::string_view action;
    std::string pad;
};

// Every listed action of `place`, in the table's order; an action with a joiner shares
// the row of the one before it.
std::vector<KeyRow> keyListRows(const KeyBindings& keys, KeyPlace place);

}  // namespace velmora
