/*
 * Carries a control's event to its effect in a fixed order: a settings page waiting for a control,
 * the open aim field, the translation to an action, the overlays, and last the game's table. A
 * stage that takes the event ends the path there.
 */
#include "app/input/key_routing.hpp"

#include "app/input/aim_field.hpp"
#include "app/input/key_table.hpp"
#include "app/input/mouse_aim.hpp"

namespace velmora {

void routeAction(Overlays& overlays, InputState& input, WindowActions& window,
                 const ActionEvent& event, LevelRows rows) {
    if (event.action == KeyAction::Pick && event.phase == Phase::Press && overlays.open()) {
        const PointerPlace at = window.pointer();
        const Vec2 point = buttonPoint(input, at);
        clickListRow(overlays, point.x, point.y, at.seconds);
    }
    if (!handleOverlayAction(overlays, event, rows.current, rows.count)) {
        // Whether a list is open is asked again here, after the row click and the overlays have
        // had their turn.
        handleAction(input, window, event, overlays.open());
    }
}

void routeControl(KeyTranslation& translation, Overlays& overlays, InputState& input,
                  WindowActions& window, const Control& control, Phase phase, LevelRows rows) {
    if (overlays.settingsShown && overlays.settingsListening && phase == Phase::Press &&
        control.device != Device::Mouse) {
        // The control to give the chosen action; Escape leaves it as it was.
        overlays.settingsListening = false;
        if (control != keyControl(KeyCode::Escape)) {
            overlays.settingsPressed = control;
        }
        // Returning before the translation means this press is not remembered there as held and
        // gives no action.
        return;
    }
    // Releases pass through an open field, so the translation can forget a key pressed before it
    // opened.
    if (handleAimFieldControl(overlays, control, phase)) {
        return;
    }
    if (const auto event = translation.translate(
            control, phase, gamePlaces(overlays.levelSelectShown), overlays.open())) {
        routeAction(overlays, input, window, *event, rows);
    }
}

}  // namespace velmora
