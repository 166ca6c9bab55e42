/*
 * Gives the drawing tests one shared window with an OpenGL context, and reads what was drawn back
 * as RGB bytes to be checked pixel by pixel. The context is made on first use and prepared with
 * the game's own render state, programs, light and glyphs. Frames keep OpenGL's row order, bottom
 * row first, until a shot is saved as a picture. A separate helper captures what is printed to
 * std::cout.
 */
#include "support/gl_context.hpp"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "render/render_state.hpp"
#include "render/text.hpp"

namespace velmora::test {

Rgb Frame::at(int x, int y) const {
    // Three bytes per pixel, rows from the bottom: x 2 in row 0 starts at byte 6. An x of
    // frameWidth or more would land in the next row.
    const std::size_t i =
        (static_cast<std::size_t>(y) * frameWidth + static_cast<std::size_t>(x)) * 3;
    return {bytes.at(i), bytes.at(i + 1), bytes.at(i + 2)};
}

// The right and top edges are excluded, and one channel strictly above the threshold is enough to
// count a pixel.
int Frame::litPixels(int x0, int y0, int x1, int y1, int threshold) const {
    int lit = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Rgb p = at(x, y);
            if (p.r > threshold || p.g > threshold || p.b > threshold) {
                ++lit;
            }
        }
    }
    return lit;
}

GlContext& GlContext::get() {
    // If the constructor throws, the static stays unmade and the next call tries again.
    static GlContext context;
    return context;
}

GlContext::GlContext() {
    if (glfwInit() != GLFW_TRUE) {
        throw std::runtime_error("glfwInit failed: is there an X server?");
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, 4);
    GLFWwindow* window = glfwCreateWindow(frameWidth, frameHeight, "Velmora", nullptr, nullptr);
    if (window == nullptr) {
        throw std::runtime_error("could not create the test window");
    }
    // The context must be current before OpenGL's functions can be loaded, and they must be loaded
    // before any of the setup below calls them.
    glfwMakeContextCurrent(window);
    if (gladLoadGL(glfwGetProcAddress) == 0) {
        throw std::runtime_error("could not load OpenGL");
    }
    setRenderState();
    programs_ = buildPrograms();
    setLight(programs_);
    loadGlyphs();
}

Frame GlContext::read() const {
    Frame frame;
    frame.bytes.resize(static_cast<std::size_t>(frameWidth) * frameHeight * 3);
    // Rows are packed without padding, as the buffer is sized; the default alignment of 4 could
    // write past its end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glFinish();
    glReadPixels(0, 0, frameWidth, frameHeight, GL_RGB, GL_UNSIGNED_BYTE, frame.bytes.data());
    return frame;
}

Frame GlContext::readResolved() const {
    GLuint target = 0;
    GLuint colour = 0;
    glGenFramebuffers(1, &target);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, frameWidth, frameHeight);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    // The window asks for 4 samples per pixel, and this copy resolves them into one. A
    // multisampled source needs both rectangles to be the same size.
    glBlitFramebuffer(0, 0, frameWidth, frameHeight, 0, 0, frameWidth, frameHeight,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    const Frame frame = read();
    // Both the read and draw bindings go back to the window, whatever was bound before the call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &target);
    glDeleteRenderbuffers(1, &colour);
    return frame;
}

void GlContext::present() const {
    glfwSwapBuffers(glfwGetCurrentContext());
}

void saveShot(const Frame& frame, const std::string& name) {
    const char* folder = std::getenv("VELMORA_SHOTS");
    if (folder == nullptr) {
        return;
    }
    const std::filesystem::path raw = std::filesystem::path(folder) / (name + ".rgb");
    const std::filesystem::path png = std::filesystem::path(folder) / (name + ".png");
    std::filesystem::create_directories(folder);
    {
        // The inner block closes the file, so all bytes are written before the command reads it.
        std::ofstream out(raw, std::ios::binary);
        out.write(reinterpret_cast<const char*>(frame.bytes.data()),
                  static_cast<std::streamsize>(frame.bytes.size()));
    }
    // Rows come bottom-up from OpenGL; the picture file wants them top-down.
    const std::string command =
        "convert -size 1280x720 -depth 8 rgb:'" + raw.string() + "' -flip '" + png.string() + "'";
    // A failed conversion is only reported, so a missing tool fails no test.
    if (std::system(command.c_str()) != 0) {
        std::cerr << "could not write " << png << '\n';
    }
    std::filesystem::remove(raw);
}

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

CoutCapture::CoutCapture() : previous(std::cout.rdbuf(captured.rdbuf())) {}

CoutCapture::~CoutCapture() {
    // The captured buffer dies with this object, so std::cout must get its own back first.
    std::cout.rdbuf(previous);
}

}  // namespace velmora::test
