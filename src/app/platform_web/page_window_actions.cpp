// The window's actions in the page. WebGL draws filled polygons only, so the wireframe key
// says so in one line instead.
#include "app/platform/glfw_window_actions.hpp"

#include <emscripten/html5.h>

#include <iostream>

#include "app/platform/game_window.hpp"

#include <GLFW/glfw3.h>

namespace velmora {

void GlfwWindowActions::requestClose() {
    glfwSetWindowShouldClose(window, GLFW_TRUE);
}

void GlfwWindowActions::setPolygonLines(bool lines) {
    if (lines) {
        std::cout << "Wireframe view is not available in the browser (WebGL has no polygon mode)\n";
    }
}

// A page may go fullscreen only inside the handler of the player's own event: the request
// waits for the next one (the key being let go). The canvas keeps its drawing size; the
// browser stretches it, as the game's playfield is stretched over any window.
bool GlfwWindowActions::enterFullscreen() {
    const EMSCRIPTEN_RESULT result = emscripten_request_fullscreen("#canvas", 1);
    return result == EMSCRIPTEN_RESULT_SUCCESS || result == EMSCRIPTEN_RESULT_DEFERRED;
}

void GlfwWindowActions::leaveFullscreen(std::int32_t /*x*/, std::int32_t /*y*/) {
    emscripten_exit_fullscreen();
}

PointerPlace GlfwWindowActions::pointer() const {
    PointerPlace at;
    glfwGetCursorPos(window, &at.x, &at.y);
    glfwGetWindowSize(window, &at.width, &at.height);
    return at;
}

}  // namespace velmora

// Emscripten's GLFW throws for a key's name on the layout. The browser does not say what a
// key prints before it is pressed: no name, so keys are shown as they are on a US layout.
extern "C" const char* glfwGetKeyName(int /*key*/, int /*scancode*/) {
    return nullptr;
}
