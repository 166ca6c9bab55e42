/*
 * Lists the actions the overlay can rebind and maps overlay rows to them, the rows after the
 * settings belonging to the actions.
 */
#include "settings/binding_rows.hpp"

namespace velmora {

const std::vector<KeyAction>& bindableActions() {
    // Built once on the first call, so the returned reference stays valid and the row order cannot
    // change between calls.
    static const std::vector<KeyAction> actions = [] {
        std::vector<KeyAction> listed;
        for (const KeyActionInfo& info : keyActions()) {
            if (info.place != KeyPlace::Editor) {
                listed.push_back(info.action);
            }
        }
        return listed;
    }();
    return actions;
}

std::size_t settingsOverlayRows() {
    return settingRowCount + bindableActions().size();
}

std::optional<KeyAction> bindingRowAction(std::size_t row) {
    if (row < settingRowCount || row >= settingsOverlayRows()) {
        return std::nullopt;
    }
    return bindableActions()[row - settingRowCount];
}

}  // namespace velmora
