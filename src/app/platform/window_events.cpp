/*
 * Passes a window's events to a WindowListener held in its user pointer. listenToWindow takes over
 * the callbacks that installCallbacks sets, so game and listener take turns on one window. The
 * listener is not owned: stopListening must run before it is destroyed, and attachGameKeys then
 * brings the game's callbacks back.
 */
#include "app/platform/window_events.hpp"

#include "app/platform/input_callbacks.hpp"
#include "render/gl.hpp"
#include "render/letterbox.hpp"

#include <GLFW/glfw3.h>

namespace velmora {
namespace {

// Null after stopListening, which is why each caller checks before use.
WindowListener* listenerOf(GLFWwindow* window) {
    return static_cast<WindowListener*>(glfwGetWindowUserPointer(window));
}

void onListenedKey(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
    if (WindowListener* const listener = listenerOf(window)) {
        listener->key(static_cast<KeyCode>(key), phaseOf(action));
    }
}

void onListenedCharacter(GLFWwindow* window, unsigned int codepoint) {
    if (WindowListener* const listener = listenerOf(window)) {
        listener->character(static_cast<char32_t>(codepoint));
    }
}

void onListenedButton(GLFWwindow* window, int button, int action, int /*mods*/) {
    if (WindowListener* const listener = listenerOf(window)) {
        listener->mouseButton(static_cast<MouseButton>(button), phaseOf(action));
    }
}

void onListenedPointer(GLFWwindow* window, double x, double y) {
    if (WindowListener* const listener = listenerOf(window)) {
        listener->pointerMoved(x, y);
    }
}

void onListenedWheel(GLFWwindow* window, double /*x*/, double y) {
    if (WindowListener* const listener = listenerOf(window)) {
        listener->wheelTurned(y);
    }
}

void onListenedWindowPos(GLFWwindow* window, int x, int y) {
    if (WindowListener* const listener = listenerOf(window)) {
        listener->windowMoved(x, y);
    }
}

// Needs no listener, so the viewport keeps following the window after stopListening.
void onListenedFramebufferSize(GLFWwindow* /*window*/, int width, int height) {
    const Playfield field = fitPlayfield(width, height);
    glViewport(field.x, field.y, field.width, field.height);
}

bool eitherHeld(GLFWwindow* window, int left, int right) {
    return glfwGetKey(window, left) == GLFW_PRESS || glfwGetKey(window, right) == GLFW_PRESS;
}

}  // namespace

void listenToWindow(GLFWwindow* window, WindowListener& listener) {
    glfwSetKeyCallback(window, onListenedKey);
    glfwSetCharCallback(window, onListenedCharacter);
    glfwSetMouseButtonCallback(window, onListenedButton);
    glfwSetCursorPosCallback(window, onListenedPointer);
    glfwSetScrollCallback(window, onListenedWheel);
    glfwSetFramebufferSizeCallback(window, onListenedFramebufferSize);
    glfwSetWindowPosCallback(window, onListenedWindowPos);
    // Stored as a WindowListener pointer, the very type listenerOf casts back to; a derived
    // class's pointer could hold another address.
    glfwSetWindowUserPointer(window, &listener);
}

void stopListening(GLFWwindow* window) {
    // With the pointer null, the key, button and window position callbacks left installed do
    // nothing.
    glfwSetWindowUserPointer(window, nullptr);
    glfwSetCursorPosCallback(window, nullptr);
    glfwSetScrollCallback(window, nullptr);
    glfwSetCharCallback(window, nullptr);
}

// Reads the key state GLFW last recorded, so it is as fresh as the last events processed.
HeldModifiers heldModifiers(GLFWwindow* window) {
    return {eitherHeld(window, GLFW_KEY_LEFT_CONTROL, GLFW_KEY_RIGHT_CONTROL),
            eitherHeld(window, GLFW_KEY_LEFT_SHIFT, GLFW_KEY_RIGHT_SHIFT)};
}

WindowSize windowSize(GLFWwindow* window) {
    WindowSize size;
    // In screen coordinates, the units of pointerMoved, not in framebuffer pixels.
    glfwGetWindowSize(window, &size.width, &size.height);
    return size;
}

void keepWindowOpen(GLFWwindow* window) {
    // Withdraws a close request, so it has to run before the loop next reads the flag.
    glfwSetWindowShouldClose(window, GLFW_FALSE);
}

}  // namespace velmora
