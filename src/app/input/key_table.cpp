/*
 * Applies actions to the input state, and calls the window where the state alone is not enough.
 * Switches and held keys change fields directly, while orders such as a restart go through
 * input.press and a click is left as a pending point. Aiming with the mouse is passed on to the
 * mouse aim functions, which work on the drag kept in the same state. The turn keys, the fine key
 * and the pick need their release to arrive here as well, since it undoes or completes what the
 * press began.
 */
#include "app/input/key_table.hpp"

#include "app/input/mouse_aim.hpp"
#include "render/letterbox.hpp"

namespace velmora {
namespace {

// Scale and rate change by the same factor, so their ratio stays as it was, and the interval is
// derived again from the new rate. At a rate of 60, a factor of 2 gives 120 ticks a second and an
// interval of 1/120. The factors used are 2 and 0.5, which floats multiply exactly, so a step up
// and a step down cancel without drift.
void changeTimeScale(InputState& input, float factor) {
    input.timeScale *= factor;
    input.tickRate *= factor;
    input.tickInterval = 1.0f / input.tickRate;
    input.speedIndicatorSeconds = speedIndicatorDuration;
}

void toggleWireframe(InputState& input, WindowActions& window) {
    input.wireframe = !input.wireframe;
    window.setPolygonLines(input.wireframe);
}

void toggleFullscreen(InputState& input, WindowActions& window) {
    if (input.windowed) {
        // Cleared first: the switch itself reports window moves that must not count.
        input.windowed = false;
        if (!window.enterFullscreen()) {
            // The switch failed and the window is where it was, so its moves must be remembered
            // again.
            input.windowed = true;
        }
    } else {
        // The flag is still false during this call, so a move reported meanwhile cannot change
        // windowX and windowY; it is set only afterwards.
        window.leaveFullscreen(input.windowX, input.windowY);
        input.windowed = true;
    }
}

// A tap released before the next tick still turns the aim by one step.
void owePress(PendingTurns& turns, const InputState& input) {
    // Taps add up, but the step size does not: one `fine` serves all the presses owed, and the
    // latest press decides it.
    ++turns.presses;
    turns.fine = input.fine();
}

void handlePress(InputState& input, WindowActions& window, KeyAction action, bool covered) {
    using enum KeyAction;
    switch (action) {
        case Quit:
            // Escape during a drag of the ship lets go of the drag instead.
            if (!cancelAim(input)) {
                window.requestClose();
            }
            break;
        case Wireframe:
            toggleWireframe(input, window);
            break;
        case Fullscreen:
            toggleFullscreen(input, window);
            break;
        case Hud:
            input.hudVisible = !input.hudVisible;
            break;
        case Preview:
            input.showTrajectory = !input.showTrajectory;
            break;
        case CentreOfMass:
            input.showCenterOfMass = !input.showCenterOfMass;
            break;
        case FieldView:
            input.showField = !input.showField;
            break;
        case NextLevel:
            input.press(Request::NextLevel);
            break;
        case Restart:
            input.press(Request::Restart);
            break;
        case Fps:
            input.showFps = !input.showFps;
            break;
        case Pause:
            input.paused = !input.paused;
            break;
        case Mute:
            input.muted = !input.muted;
            break;
        case Faster:
            // Tested before the change, so the last step lands on the limit: from 1 the scale goes
            // to 2, then 4, and a further press changes nothing and does not renew the speed line.
            // Downwards it goes 0.5, then 0.25.
            if (input.timeScale < maxTimeScale) {
                changeTimeScale(input, 2.0f);
            }
            break;
        case Slower:
            if (input.timeScale > minTimeScale) {
                changeTimeScale(input, 0.5f);
            }
            break;
        case AimLeft:
            input.rotateLeftHeld = true;
            owePress(input.leftTurns, input);
            break;
        case AimRight:
            input.rotateRightHeld = true;
            owePress(input.rightTurns, input);
            break;
        case Fine:
            // A count and not a flag, so with two controls of this action down, letting one go
            // still leaves 1. The drag is then worked out again, because the pointer may not move
            // after the key.
            ++input.fineAdjust;
            refineAim(input);
            break;
        case SpeedUp:
            input.press(Request::SpeedUp);
            break;
        case SpeedDown:
            input.press(Request::SpeedDown);
            break;
        case Launch:
            input.press(Request::LaunchOrFire);
            break;
        case NextDisc:
            ++input.nextDiscPresses;
            break;
        case Pick: {
            // Read once, so the click and the grab use the same reading of the pointer.
            const PointerPlace at = window.pointer();
            recordClick(input, at);
            // Under a list the ship is not there to grab.
            if (!covered) {
                pressAim(input, at);
            }
            break;
        }
        case CancelAim:
            cancelAim(input);
            break;
        case WheelSpeedUp:
        case WheelSpeedDown:
            wheelSpeed(input, window.pointer(), action == WheelSpeedUp);
            break;
        default:
            break;
    }
}

void handleRelease(InputState& input, WindowActions& window, KeyAction action) {
    switch (action) {
        case KeyAction::Pick:
            // Does nothing when no drag is active, as after a press over a list or a drag already
            // cancelled.
            releaseAim(input, window.pointer());
            break;
        case KeyAction::AimLeft:
            input.rotateLeftHeld = false;
            break;
        case KeyAction::AimRight:
            input.rotateRightHeld = false;
            break;
        case KeyAction::Fine:
            // A Shift pressed before the window had focus is released without a press.
            if (input.fineAdjust > 0) {
                --input.fineAdjust;
            }
            refineAim(input);
            break;
        default:
            break;
    }
}

}  // namespace

void handleAction(InputState& input, WindowActions& window, const ActionEvent& event,
                  bool covered) {
    if (event.phase == Phase::Press) {
        handlePress(input, window, event.action, covered);
    } else if (event.phase == Phase::Release) {
        handleRelease(input, window, event.action);
    }
}

void handleWindowPos(InputState& input, std::int32_t x, std::int32_t y) {
    if (input.windowed) {
        input.windowX = x;
        input.windowY = y;
    }
}

void recordClick(InputState& input, double cursorX, double cursorY, int width, int height) {
    // Through the same fit as the picture: a click lands on what is drawn under it.
    const ScreenPoint point = playfieldPoint(cursorX, cursorY, width, height);
    input.clickPending = true;
    input.clickX = point.x;
    input.clickY = point.y;
}

void recordClick(InputState& input, const PointerPlace& at) {
    const ScreenPoint point =
        pointerPoint(at.x, at.y, at.width, at.height, at.pixelWidth, at.pixelHeight);
    // Only one click is kept: a second one replaces the point of a first still pending. Its y
    // counts from the top edge, unlike the points given to the drag, which count from the bottom.
    input.clickPending = true;
    input.clickX = point.x;
    input.clickY = point.y;
}

}  // namespace velmora
