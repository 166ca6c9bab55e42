// BenchWindow: the game's window and context for the render benchmarks, made once per run.
#pragma once

#include <GLFW/glfw3.h>

#include "render/programs.hpp"

namespace velmora {

struct BenchWindow {
    BenchWindow();

    // Shows the frame and takes the window system's events, as the game's loop does.
    void swap() const;

    GLFWwindow* handle = nullptr;
    Programs programs;
};

// The one window of the run; the first call opens it (exits when there is no display).
BenchWindow& benchWindow();

}  // namespace velmora
