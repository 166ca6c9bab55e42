/*
 * Reads the first joystick GLFW has a gamepad mapping for and turns its state into PadEvents. The
 * constructor may add mappings, which widens what counts as a gamepad, so GLFW must be initialised
 * before it runs. Each poll then looks for the pad again, tells of a change, and passes the state
 * through `keys` to the caller's route.
 */
#include "app/platform/gamepad.hpp"

#include <GLFW/glfw3.h>

#include <ostream>

#include "levels/terminal_text.hpp"
#include "storage/kept_file.hpp"

namespace velmora {
namespace {

// Larger than the community database of every known pad.
constexpr std::uintmax_t largestMappingsFile = 4 * 1024 * 1024;

std::optional<int> firstGamepad() {
    for (int id = GLFW_JOYSTICK_1; id <= GLFW_JOYSTICK_LAST; ++id) {
        if (glfwJoystickIsGamepad(id) == GLFW_TRUE) {
            return id;
        }
    }
    return std::nullopt;
}

// GLFW gives a null name when the pad has gone since it was found; the line is then printed with
// "unnamed".
std::string padName(int id) {
    const char* const name = glfwGetGamepadName(id);
    return shownName(name != nullptr ? name : "unnamed");
}

}  // namespace

// poll copies buttons and axes by index, so these numbers must equal GLFW's or a press would count
// as another button.
static_assert(static_cast<int>(PadButton::A) == GLFW_GAMEPAD_BUTTON_A);
static_assert(static_cast<int>(PadButton::Y) == GLFW_GAMEPAD_BUTTON_Y);
static_assert(static_cast<int>(PadButton::LeftBumper) == GLFW_GAMEPAD_BUTTON_LEFT_BUMPER);
static_assert(static_cast<int>(PadButton::Back) == GLFW_GAMEPAD_BUTTON_BACK);
static_assert(static_cast<int>(PadButton::Guide) == GLFW_GAMEPAD_BUTTON_GUIDE);
static_assert(static_cast<int>(PadButton::RightThumb) == GLFW_GAMEPAD_BUTTON_RIGHT_THUMB);
static_assert(static_cast<int>(PadButton::DpadUp) == GLFW_GAMEPAD_BUTTON_DPAD_UP);
static_assert(static_cast<int>(PadButton::DpadLeft) == GLFW_GAMEPAD_BUTTON_DPAD_LEFT);
// The counts also bound the loops in poll, which index GLFW's own arrays.
static_assert(padButtonCount == GLFW_GAMEPAD_BUTTON_LAST + 1);
static_assert(static_cast<int>(PadAxis::LeftTrigger) == GLFW_GAMEPAD_AXIS_LEFT_TRIGGER);
static_assert(padAxisCount == GLFW_GAMEPAD_AXIS_LAST + 1);

Gamepad::Gamepad(const std::filesystem::path& mappingsFile, std::ostream& out) : out(out) {
    if (mappingsFile.empty()) {
        return;
    }
    const WholeFile mappings = readKeptFile(mappingsFile, largestMappingsFile);
    // A file in any state but whole or unreadable is passed over without a line.
    if (mappings.state == WholeFile::State::whole) {
        if (glfwUpdateGamepadMappings(mappings.text.c_str()) != GLFW_TRUE) {
            out << "Gamepad mappings not taken from " << shownName(mappingsFile.string()) << '\n';
        }
    } else if (mappings.state == WholeFile::State::unreadable) {
        out << "Gamepad mappings not read from " << shownName(mappingsFile.string()) << ": "
            << mappings.reason << '\n';
    }
}

void Gamepad::poll(double seconds, const std::function<void(const PadEvent&)>& route) {
    const std::optional<int> now = firstGamepad();
    // A change of number counts as a disconnection and a connection. With pad 1 in use, plugging
    // in pad 0 makes firstGamepad return 0: the releaseAll events of the old pad are routed first,
    // then pad 0 is taken and read in the same poll.
    if (now != joystick) {
        if (joystick) {
            out << "Gamepad disconnected\n";
            for (const PadEvent& event : keys.releaseAll()) {
                route(event);
            }
        }
        joystick = now;
        if (joystick) {
            out << "Gamepad connected: " << padName(*joystick) << '\n';
        }
    }
    GLFWgamepadstate state{};
    // A pad that vanished since the search gives no state; `keys` is left as it was, and the next
    // poll notices the change.
    if (!joystick || glfwGetGamepadState(*joystick, &state) != GLFW_TRUE) {
        return;
    }
    PadState pad;
    for (std::size_t i = 0; i < padButtonCount; ++i) {
        pad.buttons[i] = state.buttons[i] == GLFW_PRESS;
    }
    for (std::size_t i = 0; i < padAxisCount; ++i) {
        pad.axes[i] = state.axes[i];
    }
    for (const PadEvent& event : keys.update(pad, seconds)) {
        route(event);
    }
}

}  // namespace velmora
