#include "app/platform/frame_loop.hpp"

#include <GLFW/glfw3.h>

namespace velmora {

void runFrames(GLFWwindow* window, FrameSteps& steps) {
    while (steps.goOn(glfwWindowShouldClose(window) == GLFW_TRUE)) {
        steps.update();
        steps.draw();
        glfwSwapBuffers(window);
        if (const double wait = steps.eventWait(); wait > 0.0) {
            glfwWaitEventsTimeout(wait);
        } else {
            glfwPollEvents();
        }
        steps.afterEvents();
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
