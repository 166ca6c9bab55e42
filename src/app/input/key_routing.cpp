#include "app/input/key_routing.hpp"

#include "app/input/key_table.hpp"

namespace velmora {

void routeAction(Overlays& overlays, InputState& input, WindowActions& window,
                 const ActionEvent& event, LevelRows rows) {
    if (!handleOverlayAction(overlays, event, rows.current, rows.count)) {
        handleAction(input, window, event);
    }
}

void routeControl(KeyTranslation& translation, Overlays& overlays, InputState& input,
                  WindowActions& window, const Control& control, Phase phase, LevelRows rows) {
    if (const auto event = translation.translate(
            control, phase, gamePlaces(overlays.levelSelectShown), overlays.open())) {
        routeAction(overlays, input, window, *event, rows);
    }
}

}  // namespace velmora
