/*
 * Splices the field view's colour shader and the sampling shader into one fragment source and
 * links it with the grid's vertex shader.
 */
#include "render/field_program.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "render/quiet_program.hpp"

namespace velmora {
namespace {

// Succeeds only on exactly one match; an absent or repeated pattern leaves the text untouched.
bool replaceOnce(std::string& text, std::string_view what, std::string_view with) {
    const std::size_t at = text.find(what);
    if (at == std::string::npos || text.find(what, at + 1) != std::string::npos) {
        return false;
    }
    text.replace(at, what.size(), with);
    return true;
}

}  // namespace

GLuint buildFieldSamplesProgram() {
    std::optional<std::string> colourSource = readQuietly("shaders/fInColor.fsh");
    if (!colourSource) {
        return 0;
    }
    return buildFieldSamplesProgram(std::move(*colourSource));
}

GLuint buildFieldSamplesProgram(std::string colourSource) {
    const std::optional<std::string> vertexSource = readQuietly("shaders/vFieldGrid.vsh");
    const std::optional<std::string> samplesSource = readQuietly("shaders/fFieldSamples.fsh");
    if (!vertexSource || !samplesSource) {
        return 0;
    }
    // One colour code for both draws: whatever look the mesh's view has, this one has.
    if (!replaceOnce(colourSource, "void main()", "void shadeField()") ||
        !replaceOnce(colourSource, "fwidth(level)", "levelWidth(level)") ||
        !replaceOnce(colourSource, "in vec2 weights;", *samplesSource)) {
        // The sampling code goes in last, so the first two searches see only the colour code. A
        // half-edited source is simply dropped, being this function's own copy.
        return 0;
    }
    const GLuint program = linkQuietly(*vertexSource, colourSource);
    if (program != 0) {
        // glUniform1i acts on the current program, so this relies on linkQuietly leaving the new
        // one in use.
        glUniform1i(glGetUniformLocation(program, "samples"), fieldSamplesUnit);
    }
    return program;
}

}  // namespace velmora
