/*
 * Carries out window actions on a GLFW window it does not own; an object holds only the pointer,
 * so the callbacks build one for a single event.
 */
#include "app/platform/glfw_window_actions.hpp"

#include "app/platform/game_window.hpp"
#include "render/gl.hpp"

#include <GLFW/glfw3.h>

namespace velmora {

void GlfwWindowActions::requestClose() {
    // Only raises a flag; the window stays open until the loop reads it.
    glfwSetWindowShouldClose(window, GLFW_TRUE);
}

void GlfwWindowActions::setPolygonLines(bool lines) {
    glPolygonMode(GL_FRONT_AND_BACK, lines ? GL_LINE : GL_FILL);
}

bool GlfwWindowActions::enterFullscreen() {
    GLFWmonitor* const monitor = glfwGetPrimaryMonitor();
    const GLFWvidmode* const mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    if (mode == nullptr) {
        return false;
    }
    // Taking the monitor's current mode keeps its resolution and refresh rate unchanged.
    glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    return true;
}

void GlfwWindowActions::leaveFullscreen(std::int32_t x, std::int32_t y) {
    glfwSetWindowMonitor(window, nullptr, x, y, gameWindowWidth, gameWindowHeight, 0);
    glfwSetWindowPos(window, x, y);
}

PointerPlace GlfwWindowActions::pointer() const {
    PointerPlace at;
    glfwGetCursorPos(window, &at.x, &at.y);
    // Sizes come in both screen coordinates and pixels, which differ on high-density displays.
    glfwGetWindowSize(window, &at.width, &at.height);
    glfwGetFramebufferSize(window, &at.pixelWidth, &at.pixelHeight);
    at.seconds = glfwGetTime();
    return at;
}

}  // namespace velmora
