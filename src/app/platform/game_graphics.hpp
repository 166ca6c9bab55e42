// app/platform/: window, graphics, callbacks, pad, loop: all GLFW. Uses app/input, render.
//
// GameGraphics: the window with its OpenGL functions, the fixed render state, the shader
// programs and the glyphs, opened in one place for the game and the editor alike. The
// window system is shut down when it goes.
#pragma once

#include <iosfwd>
#include <optional>

#include "render/programs.hpp"
#include "rules/input_state.hpp"

struct GLFWwindow;

namespace velmora {

class GameGraphics {
  public:
    GameGraphics(GLFWwindow* window, Programs programs) : window_(window), programs_(programs) {}
    GameGraphics(GameGraphics&& other) noexcept;
    GameGraphics& operator=(GameGraphics&&) = delete;
    GameGraphics(const GameGraphics&) = delete;
    GameGraphics& operator=(const GameGraphics&) = delete;
    ~GameGraphics();

    GLFWwindow* window() const { return window_; }
    const Programs& programs() const { return programs_; }

  private:
    GLFWwindow* window_;
    Programs programs_;
};

// Opens the window (its position recorded in `input`, the callbacks installed), loads the
// OpenGL functions, sets the render state, builds the programs, sets the light and loads
// the glyphs. Nothing when the window or the functions could not be had: the failure is
// told on `out`, and the window system is shut down after a failed window only.
std::optional<GameGraphics> openGameGraphics(InputState& input, std::ostream& out);

}  // namespace velmora
