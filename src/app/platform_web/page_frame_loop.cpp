// The frame loop in the page. A page may not block: each frame ends by handing control back
// to the browser until its next animation frame (Asyncify keeps this loop's stack meanwhile),
// which is when the canvas is shown and the key and mouse callbacks run. The browser paces
// the frames to the display, so no rest of the game's is needed.
#include "app/platform/frame_loop.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <GLFW/glfw3.h>

#include "page_threads.hpp"

namespace velmora {
namespace {

// The share of a frame at 60 a second that the game's threads (fibers here) may take.
constexpr double threadMillisecondsPerFrame = 8.0;

// Resolves at the browser's next animation frame; also counts the frames shown (the first
// one's time too) and keeps the player's files in the page's storage (see web/page.js).
EM_ASYNC_JS(void, waitForAnimationFrame, (), {
    if (!Module.frames) {
        Module.firstFrameAt = performance.now();
        Module.frames = 0;
    }
    Module.frames++;
    await new Promise(function(resolve) { requestAnimationFrame(resolve); });
    if (Module.keepFiles) {
        Module.keepFiles();
    }
});

}  // namespace

void runFrames(GLFWwindow* window, FrameSteps& steps) {
    while (steps.goOn(glfwWindowShouldClose(window) == GLFW_TRUE)) {
        steps.update();
        steps.draw();
        glfwSwapBuffers(window);
        page::runThreadsFor(threadMillisecondsPerFrame);
        waitForAnimationFrame();
        steps.afterEvents();
    }
}

float windowContentScale(GLFWwindow* /*window*/) {
    return static_cast<float>(emscripten_get_device_pixel_ratio());
}

double windowClock() {
    return glfwGetTime();
}

}  // namespace velmora
