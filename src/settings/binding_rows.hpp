// The actions the settings overlay lists under the settings, one row each, to give a key
// or a pad button by pressing it: every action of the game and the level select.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "settings/key_action.hpp"
#include "settings/setting_rows.hpp"

namespace velmora {

// In the table's order.
const std::vector<KeyAction>& bindableActions();

// The settings overlay's rows: the settings, then the actions.
std::size_t settingsOverlayRows();

// The action of an overlay row; nothing for a row of a setting.
std::optional<KeyAction> bindingRowAction(std::size_t row);

}  // namespace velmora
