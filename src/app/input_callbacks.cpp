#include "app/input_callbacks.hpp"

#include "app/glfw_window_actions.hpp"
#include "app/key_routing.hpp"
#include "app/key_table.hpp"
#include "app/overlay_keys.hpp"
#include "levels/level_catalog.hpp"
#include "render/gl.hpp"
#include "render/letterbox.hpp"

#include <GLFW/glfw3.h>

namespace velmora {

// Global because GLFW callbacks are plain functions that cannot capture anything; the handlers
// here all write to this one object.
InputState inputState;

namespace {

void onFramebufferSize(GLFWwindow* /*window*/, int width, int height) {
    // The playfield keeps its proportions, centred; the frame's clear darkens the rest.
    const Playfield field = fitPlayfield(width, height);
    // Needs the window's GL context to be current on the thread that processes events.
    glViewport(field.x, field.y, field.width, field.height);
}

void onWindowPos(GLFWwindow* /*window*/, int x, int y) {
    handleWindowPos(inputState, x, y);
}

void onKey(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
    // The added keys and overlays come first; every other key goes to the key table.
    auto* const overlays = static_cast<Overlays*>(glfwGetWindowUserPointer(window));
    GlfwWindowActions actions(window);
    if (overlays != nullptr) {
        routeKey(*overlays, inputState, actions, key, action, levelIndex, levelCatalog.size());
    } else {
        handleKey(inputState, actions, key, action);
    }
}

void onMouseButton(GLFWwindow* window, int button, int action, int /*mods*/) {
    if (button != GLFW_MOUSE_BUTTON_LEFT || action != GLFW_PRESS) {
        return;
    }
    double cursorX = 0.0;
    double cursorY = 0.0;
    glfwGetCursorPos(window, &cursorX, &cursorY);
    int width = 0;
    int height = 0;
    glfwGetWindowSize(window, &width, &height);
    recordClick(inputState, cursorX, cursorY, width, height);
}

}  // namespace

void installCallbacks(GLFWwindow* window) {
    glfwSetFramebufferSizeCallback(window, onFramebufferSize);
    glfwSetWindowPosCallback(window, onWindowPos);
    glfwSetKeyCallback(window, onKey);
    glfwSetMouseButtonCallback(window, onMouseButton);
}

}  // namespace velmora
