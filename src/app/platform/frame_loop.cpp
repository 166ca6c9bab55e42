/*
 * Drives any FrameSteps through the same cycle of update, draw, swap and events, with a pacer
 * timing the rest between frames.
 */
#include "app/platform/frame_loop.hpp"

#include "app/platform/frame_rest.hpp"

#include <GLFW/glfw3.h>

namespace velmora {

void runFrames(GLFWwindow* window, FrameSteps& steps) {
    FramePacer pacer = framePacerFor(window);
    while (steps.goOn(glfwWindowShouldClose(window) == GLFW_TRUE)) {
        pacer.frameStarted(glfwGetTime());
        steps.update();
        steps.draw();
        // Timed around the swap alone, so the pacer can see how long it blocked.
        const double swapStart = glfwGetTime();
        glfwSwapBuffers(window);
        pacer.swapped(swapStart, glfwGetTime());
        // Either branch ends the frame's wait; a positive wait bypasses the pacer's rest.
        if (const double wait = steps.eventWait(); wait > 0.0) {
            glfwWaitEventsTimeout(wait);
        } else {
            restAfterFrame(pacer, steps.still(), glfwGetTime);
        }
        steps.afterEvents();
        if (steps.playerActed()) {
            // Tells the pacer of input that came without a window event.
            pacer.inputAt(glfwGetTime());
        }
    }
}

float windowContentScale(GLFWwindow* window) {
    float contentScaleX = 1.0f;
    float contentScaleY = 1.0f;
    glfwGetWindowContentScale(window, &contentScaleX, &contentScaleY);
    return contentScaleX;
}

double windowClock() {
    return glfwGetTime();
}

}  // namespace velmora
