#include "app/platform/input_callbacks.hpp"

#include "app/input/key_routing.hpp"
#include "app/input/key_table.hpp"
#include "app/input/overlay_keys.hpp"
#include "app/platform/glfw_window_actions.hpp"
#include "levels/level_catalog.hpp"
#include "render/gl.hpp"
#include "render/letterbox.hpp"
#include "settings/key_names.hpp"

#include <array>
#include <cctype>
#include <string>

#include <GLFW/glfw3.h>

namespace velmora {

InputState inputState;

namespace {

void onFramebufferSize(GLFWwindow* /*window*/, int width, int height) {
    // The playfield keeps its proportions, centred; the frame's clear darkens the rest.
    const Playfield field = fitPlayfield(width, height);
    glViewport(field.x, field.y, field.width, field.height);
}

void onWindowPos(GLFWwindow* /*window*/, int x, int y) {
    handleWindowPos(inputState, x, y);
}

void onKey(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
    // The added keys and overlays come first; every other key goes to the key table.
    auto* const keys = static_cast<GameKeys*>(glfwGetWindowUserPointer(window));
    GlfwWindowActions actions(window);
    if (keys != nullptr) {
        if (const auto own = keys->translation.translate(key, keys->overlays.levelSelectShown)) {
            routeGameKey(window, *keys, *own, action);
        }
    } else {
        handleKey(inputState, actions, key, action);
    }
}

void onMouseButton(GLFWwindow* window, int button, int action, int /*mods*/) {
    if (button != GLFW_MOUSE_BUTTON_LEFT || action != GLFW_PRESS) {
        return;
    }
    recordCursorClick(window);
}

}  // namespace

void routeGameKey(GLFWwindow* window, GameKeys& keys, int key, int action) {
    GlfwWindowActions actions(window);
    // The level select's rows: the catalogue's, then the player's own levels, then endless
    // play.
    const Overlays& overlays = keys.overlays;
    const std::size_t campaign = levelCatalog.size();
    const auto endlessRow = static_cast<std::uint32_t>(campaign + overlays.ownLevels);
    const auto played = overlays.endlessPlaying ? endlessRow
                        : overlays.ownPlayed
                            ? static_cast<std::uint32_t>(campaign) + *overlays.ownPlayed
                            : levelIndex;
    routeKey(keys.overlays, inputState, actions, key, action, played, endlessRow + 1u);
}

std::optional<KeyCode> keyPrintingOnLayout(KeyCode printed) {
    const std::string wanted = keyName(printed);
    // Only keys the window system knows, so asking for a name raises no error.
    constexpr std::array printable{
        GLFW_KEY_APOSTROPHE, GLFW_KEY_COMMA,         GLFW_KEY_MINUS,        GLFW_KEY_PERIOD,
        GLFW_KEY_SLASH,      GLFW_KEY_SEMICOLON,     GLFW_KEY_EQUAL,        GLFW_KEY_LEFT_BRACKET,
        GLFW_KEY_BACKSLASH,  GLFW_KEY_RIGHT_BRACKET, GLFW_KEY_GRAVE_ACCENT, GLFW_KEY_WORLD_1,
        GLFW_KEY_WORLD_2};
    const auto prints = [&wanted](int key) {
        const char* const name = glfwGetKeyName(key, 0);
        return name != nullptr && name[0] != '\0' && name[1] == '\0' &&
               std::toupper(static_cast<unsigned char>(name[0])) ==
                   static_cast<unsigned char>(wanted[0]) &&
               wanted.size() == 1;
    };
    for (int key = GLFW_KEY_0; key <= GLFW_KEY_9; ++key) {
        if (prints(key)) {
            return static_cast<KeyCode>(key);
        }
    }
    for (int key = GLFW_KEY_A; key <= GLFW_KEY_Z; ++key) {
        if (prints(key)) {
            return static_cast<KeyCode>(key);
        }
    }
    for (const int key : printable) {
        if (prints(key)) {
            return static_cast<KeyCode>(key);
        }
    }
    return std::nullopt;
}

void recordCursorClick(GLFWwindow* window) {
    double cursorX = 0.0;
    double cursorY = 0.0;
    glfwGetCursorPos(window, &cursorX, &cursorY);
    int width = 0;
    int height = 0;
    glfwGetWindowSize(window, &width, &height);
    recordClick(inputState, cursorX, cursorY, width, height);
}

void installCallbacks(GLFWwindow* window) {
    glfwSetFramebufferSizeCallback(window, onFramebufferSize);
    glfwSetWindowPosCallback(window, onWindowPos);
    glfwSetKeyCallback(window, onKey);
    glfwSetMouseButtonCallback(window, onMouseButton);
}

}  // namespace velmora
