// The process-wide InputState and the four window callbacks that fill it.
#pragma once

#include "rules/input_state.hpp"

struct GLFWwindow;

namespace velmora {

// Written by the callbacks inside the event poll, read by the game once per frame.
extern InputState inputState;

// Framebuffer size, window position, key and mouse button, in that order.
void installCallbacks(GLFWwindow* window);

}  // namespace velmora
