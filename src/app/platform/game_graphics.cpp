/*
 * Brings up all that drawing needs in a fixed order, the window first because the OpenGL steps
 * after it need its current context. The finished GameGraphics then owns the window system's
 * shutdown.
 */
#include "app/platform/game_graphics.hpp"

#include <ostream>
#include <utility>

#include "app/platform/game_window.hpp"
#include "app/platform/messages.hpp"
#include "render/gl.hpp"
#include "render/render_state.hpp"
#include "render/text.hpp"

#include <GLFW/glfw3.h>

namespace velmora {

// Leaves the source with a null window, so its destructor skips glfwTerminate and only the last
// owner shuts GLFW down.
GameGraphics::GameGraphics(GameGraphics&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)), programs_(other.programs_) {}

GameGraphics::~GameGraphics() {
    if (window_ != nullptr) {
        glfwTerminate();
    }
}

std::optional<GameGraphics> openGameGraphics(InputState& input, std::ostream& out) {
    GLFWwindow* const window = openGameWindow(input);
    if (window == nullptr) {
        out << windowFailedMessage << '\n';
        glfwTerminate();
        return std::nullopt;
    }
    if (!loadGraphicsFunctions()) {
        out << loaderFailedMessage << '\n';
        return std::nullopt;
    }
    setRenderState();
    const Programs programs = buildPrograms();
    setLight(programs);
    loadGlyphs();
    return std::optional<GameGraphics>(std::in_place, window, programs);
}

}  // namespace velmora
