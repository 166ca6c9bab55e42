#include "app/platform/frame_rest.hpp"

#include <GLFW/glfw3.h>

namespace velmora {

FramePacer framePacerFor(GLFWwindow* window) {
    GLFWmonitor* monitor = glfwGetWindowMonitor(window);
    if (monitor == nullptr) {
        monitor = glfwGetPrimaryMonitor();
    }
    const GLFWvidmode* const mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
    return FramePacer(mode != nullptr ? mode->refreshRate : 0.0);
}

void restAfterFrame(FramePacer& pacer, bool still, double (*clock)()) {
    // No poll before the wait: a key already waiting would be taken without a word, and the
    // rest would then hold its frame back. A wait with events queued takes them at once.
    bool taken = false;
    for (;;) {
        const std::optional<double> until = pacer.restUntil(clock(), still);
        const double left = until ? *until - clock() : 0.0;
        if (left <= 0.0) {
            if (!taken) {
                glfwPollEvents();
            }
            return;
        }
        glfwWaitEventsTimeout(left);
        taken = true;
        // Woken before the time: an event came (a spurious wake-up only shortens a rest).
        if (clock() < *until - 0.001) {
            pacer.inputAt(clock());
        }
    }
}

}  // namespace velmora
