// The game window: one 1280 x 720 window with an OpenGL 3.3 core context.
#pragma once

#include "app/platform/input_callbacks.hpp"
#include "rules/input_state.hpp"
#include "world/units.hpp"

struct GLFWwindow;

namespace velmora {

// One pixel per unit of the playfield.
inline constexpr int gameWindowWidth = static_cast<int>(screenWidth);
inline constexpr int gameWindowHeight = static_cast<int>(screenHeight);

// Initialises the window system, opens the window, makes its context current, records
// its position in the input state and installs the callbacks. Null when no window could
// be opened; the caller reports it.
GLFWwindow* openGameWindow(InputState& input);

// Loads the OpenGL functions through the window system; false on failure.
bool loadGraphicsFunctions();

// The game's callbacks installed (again, after the editor's), with `keys` as the window's
// user pointer; null leaves every key to the key table.
void attachGameKeys(GLFWwindow* window, GameKeys* keys);

}  // namespace velmora
