/*
 * Passes text to and from the clipboard through GLFW, returning what is read as a copy.
 */
#include "app/platform/clipboard.hpp"

#include <GLFW/glfw3.h>

#include <cstring>

namespace velmora {

void copyToClipboard(GLFWwindow* window, const std::string& text) {
    glfwSetClipboardString(window, text.c_str());
}

std::optional<std::string> clipboardText(GLFWwindow* window, std::size_t limit) {
    const char* text = glfwGetClipboardString(window);
    if (text == nullptr)
        return std::nullopt;
    // Looks one byte past the limit: with limit 4, longer text measures 5 and is refused.
    const std::size_t size = strnlen(text, limit + 1);
    if (size > limit)
        return std::nullopt;
    return std::string(text, size);
}

}  // namespace velmora
