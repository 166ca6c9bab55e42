// The clipboard in the page: the browser's own (emscripten's GLFW keeps none). Copying needs no
// answer; pasting waits for the browser's, which may refuse (no permission): nothing then.
#include "app/platform/clipboard.hpp"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

namespace velmora {
namespace {

EM_JS(void, writeClipboard, (const char* text), {
    if (navigator.clipboard) {
        navigator.clipboard.writeText(UTF8ToString(text)).catch(function(){});
    }
});

// A copy of the clipboard's text made with malloc, or 0.
EM_ASYNC_JS(char*, readClipboard, (), {
    try {
        const text = await navigator.clipboard.readText();
        const size = lengthBytesUTF8(text) + 1;
        const copy = _malloc(size);
        stringToUTF8(text, copy, size);
        return copy;
    } catch (error) {
        return 0;
    }
});

}  // namespace

void copyToClipboard(GLFWwindow* /*window*/, const std::string& text) {
    writeClipboard(text.c_str());
}

std::optional<std::string> clipboardText(GLFWwindow* /*window*/, std::size_t limit) {
    char* const text = readClipboard();
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::size_t size = strnlen(text, limit + 1);
    std::optional<std::string> result;
    if (size <= limit) {
        result = std::string(text, size);
    }
    std::free(text);
    return result;
}

}  // namespace velmora
