// The gamepad in the page, through the browser's Gamepad API as emscripten's GLFW reports
// it: plain joystick buttons and axes in the browser's standard layout, which are put into
// GLFW's gamepad order here. The browser maps each pad itself, so no mappings file is read.
#include "app/platform/gamepad.hpp"

#include <GLFW/glfw3.h>

#include <array>
#include <ostream>

#include "levels/terminal_text.hpp"

namespace velmora {
namespace {

// The browser's standard layout: button index for each of GLFW's gamepad buttons (A, B, X,
// Y, the bumpers, Back, Start, Guide, the thumbs, then the d-pad up, right, down, left).
constexpr std::array<int, padButtonCount> browserButtonOf{0,  1,  2,  3,  4,  5,  8, 9,
                                                          16, 10, 11, 12, 15, 13, 14};
// The triggers are buttons 6 and 7 there, the sticks axes 0 to 3.
constexpr int browserLeftTrigger = 6;
constexpr int browserRightTrigger = 7;

std::optional<int> firstPad() {
    for (int id = GLFW_JOYSTICK_1; id <= GLFW_JOYSTICK_LAST; ++id) {
        if (glfwJoystickPresent(id) == GLFW_TRUE) {
            return id;
        }
    }
    return std::nullopt;
}

}  // namespace

Gamepad::Gamepad(const std::filesystem::path& /*mappingsFile*/, std::ostream& out) : out(out) {}

void Gamepad::poll(double seconds, const std::function<void(const PadEvent&)>& route) {
    const std::optional<int> now = firstPad();
    if (now != joystick) {
        if (joystick) {
            out << "Gamepad disconnected\n";
            for (const PadEvent& event : keys.releaseAll()) {
                route(event);
            }
        }
        joystick = now;
        if (joystick) {
            const char* const name = glfwGetJoystickName(*joystick);
            out << "Gamepad connected: " << shownName(name != nullptr ? name : "unnamed") << '\n';
        }
    }
    if (!joystick) {
        return;
    }
    int buttonCount = 0;
    int axisCount = 0;
    const unsigned char* const buttons = glfwGetJoystickButtons(*joystick, &buttonCount);
    const float* const axes = glfwGetJoystickAxes(*joystick, &axisCount);
    const auto held = [&](int index) {
        return buttons != nullptr && index < buttonCount && buttons[index] == GLFW_PRESS;
    };
    PadState pad;
    for (std::size_t i = 0; i < padButtonCount; ++i) {
        pad.buttons[i] = held(browserButtonOf[i]);
    }
    for (std::size_t i = 0; i < 4 && axes != nullptr && static_cast<int>(i) < axisCount; ++i) {
        pad.axes[i] = axes[i];
    }
    pad.axes[static_cast<std::size_t>(PadAxis::LeftTrigger)] =
        held(browserLeftTrigger) ? 1.0f : -1.0f;
    pad.axes[static_cast<std::size_t>(PadAxis::RightTrigger)] =
        held(browserRightTrigger) ? 1.0f : -1.0f;
    for (const PadEvent& event : keys.update(pad, seconds)) {
        route(event);
    }
}

}  // namespace velmora
