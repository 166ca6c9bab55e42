#include "app/input/key_table.hpp"

#include <GLFW/glfw3.h>

#include "render/letterbox.hpp"

namespace velmora {
namespace {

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
            input.windowed = true;
        }
    } else {
        window.leaveFullscreen(input.windowX, input.windowY);
        input.windowed = true;
    }
}

// A tap released before the next tick still turns the aim by one step.
void owePress(PendingTurns& turns, const InputState& input) {
    ++turns.presses;
    turns.fine = input.fine();
}

void handlePress(InputState& input, WindowActions& window, int key) {
    switch (key) {
        case GLFW_KEY_ESCAPE:
            window.requestClose();
            break;
        case GLFW_KEY_W:
            toggleWireframe(input, window);
            break;
        case GLFW_KEY_F:
            toggleFullscreen(input, window);
            break;
        case GLFW_KEY_G:
            input.hudVisible = !input.hudVisible;
            break;
        case GLFW_KEY_T:
            input.showTrajectory = !input.showTrajectory;
            break;
        case GLFW_KEY_C:
            input.showCenterOfMass = !input.showCenterOfMass;
            break;
        case GLFW_KEY_O:
            input.showField = !input.showField;
            break;
        case GLFW_KEY_N:
            input.press(Request::NextLevel);
            break;
        case GLFW_KEY_R:
            input.press(Request::Restart);
            break;
        case GLFW_KEY_D:
            input.showFps = !input.showFps;
            break;
        case GLFW_KEY_P:
            input.paused = !input.paused;
            break;
        case GLFW_KEY_M:
            input.muted = !input.muted;
            break;
        case GLFW_KEY_RIGHT_BRACKET:
            if (input.timeScale < maxTimeScale) {
                changeTimeScale(input, 2.0f);
            }
            break;
        case GLFW_KEY_SLASH:
            if (input.timeScale > minTimeScale) {
                changeTimeScale(input, 0.5f);
            }
            break;
        case GLFW_KEY_LEFT:
            input.rotateLeftHeld = true;
            owePress(input.leftTurns, input);
            break;
        case GLFW_KEY_RIGHT:
            input.rotateRightHeld = true;
            owePress(input.rightTurns, input);
            break;
        case GLFW_KEY_LEFT_SHIFT:
        case GLFW_KEY_RIGHT_SHIFT:
            ++input.fineAdjust;
            break;
        case GLFW_KEY_UP:
            input.press(Request::SpeedUp);
            break;
        case GLFW_KEY_DOWN:
            input.press(Request::SpeedDown);
            break;
        case GLFW_KEY_SPACE:
            input.press(Request::LaunchOrFire);
            break;
        default:
            break;
    }
}

void handleRelease(InputState& input, int key) {
    switch (key) {
        case GLFW_KEY_LEFT:
            input.rotateLeftHeld = false;
            break;
        case GLFW_KEY_RIGHT:
            input.rotateRightHeld = false;
            break;
        case GLFW_KEY_LEFT_SHIFT:
        case GLFW_KEY_RIGHT_SHIFT:
            // A Shift pressed before the window had focus is released without a press.
            if (input.fineAdjust > 0) {
                --input.fineAdjust;
            }
            break;
        default:
            break;
    }
}

}  // namespace

void handleKey(InputState& input, WindowActions& window, int key, int action) {
    if (action == GLFW_PRESS) {
        handlePress(input, window, key);
    } else if (action == GLFW_RELEASE) {
        handleRelease(input, key);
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

}  // namespace velmora
