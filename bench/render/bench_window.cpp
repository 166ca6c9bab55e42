/*
 * Opens one fixed-size OpenGL 3.3 core window on first use and readies the renderer in it, ending
 * the process with status 1 if GLFW, the window or the OpenGL loader fails.
 */
#include "bench_window.hpp"

#include <cstdlib>
#include <iostream>

#include "render/gl.hpp"
#include "render/render_state.hpp"
#include "render/text.hpp"

namespace velmora {

BenchWindow::BenchWindow() {
    if (glfwInit() != GLFW_TRUE) {
        std::cerr << "no window system (run under xvfb-run)\n";
        std::exit(1);
    }
    // Hints apply only to windows created after them, so they come before glfwCreateWindow.
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, 4);
    handle = glfwCreateWindow(1280, 720, "Velmora", nullptr, nullptr);
    if (handle == nullptr) {
        std::cerr << "could not create the window\n";
        std::exit(1);
    }
    glfwMakeContextCurrent(handle);
    // Loading needs the context made current above, and the render set-up below needs the loaded
    // functions.
    if (gladLoadGL(glfwGetProcAddress) == 0) {
        std::cerr << "could not load OpenGL\n";
        std::exit(1);
    }
    setRenderState();
    programs = buildPrograms();
    setLight(programs);
    loadGlyphs();
}

void BenchWindow::swap() const {
    glfwSwapBuffers(handle);
    glfwPollEvents();
}

BenchWindow& benchWindow() {
    // Built on the first call, so a run that never asks for the window needs no display.
    static BenchWindow window;
    return window;
}

}  // namespace velmora
