// The window system's clipboard: where a code is copied to and pasted from. Only text, and
// never more than a code may be: a paste of anything larger is not taken.
#pragma once

#include <optional>
#include <string>

struct GLFWwindow;

namespace velmora {

void copyToClipboard(GLFWwindow* window, const std::string& text);
// The clipboard's text, at most `limit` bytes; nothing when it holds no text or more.
std::optional<std::string> clipboardText(GLFWwindow* window, std::size_t limit);

}  // namespace velmora
