#include "app/platform/game_window.hpp"

#include "app/platform/input_callbacks.hpp"
#include "render/gl.hpp"

#include <GLFW/glfw3.h>

namespace velmora {

GLFWwindow* openGameWindow(InputState& input) {
    // A failed initialisation shows up as a failed window below.
    glfwInit();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // Any shape will do: the playfield keeps its proportions inside it.
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_SAMPLES, 4);
    GLFWwindow* const window =
        glfwCreateWindow(gameWindowWidth, gameWindowHeight, "Velmora", nullptr, nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    glfwMakeContextCurrent(window);
    glfwGetWindowPos(window, &input.windowX, &input.windowY);
    installCallbacks(window);
    return window;
}

void attachGameKeys(GLFWwindow* window, GameKeys* keys) {
    installCallbacks(window);
    glfwSetWindowUserPointer(window, keys);
}

bool loadGraphicsFunctions() {
    return gladLoadGL(glfwGetProcAddress) != 0;
}

}  // namespace velmora
