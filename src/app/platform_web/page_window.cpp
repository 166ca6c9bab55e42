// The game's window in the page: the canvas, with a WebGL 2 context that is antialiased
// (WebGL's form of four-sample multisampling) and needs no function loader.
#include "app/platform/game_window.hpp"

#include "app/platform/input_callbacks.hpp"
#include "render/gl.hpp"

#include <GLFW/glfw3.h>

namespace velmora {

GLFWwindow* openGameWindow(InputState& input) {
    glfwInit();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    // Emscripten's GLFW asks the canvas for an antialiased context when more than one sample
    // is wanted.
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
    return true;
}

}  // namespace velmora
