// The steps every shader program of the game is built by. What a failure says, or whether
// it says anything, is the caller's: the game's own programs report every failure, the
// optional programs of the faster draws fall back without a word.
#pragma once

#include <optional>
#include <string>

#include "render/gl.hpp"

namespace velmora {

// A shader or program object and whether the driver accepted it.
struct BuiltObject {
    GLuint id = 0;
    bool ok = false;
};

// The whole text of a file; nothing when it cannot be opened.
std::optional<std::string> readShaderFile(const std::string& path);

// One stage compiled from its source. A refused stage is still there, with its log.
BuiltObject compileStage(GLenum kind, const std::string& source);

// A new program of the two stages, linked, with both detached again.
BuiltObject linkStages(GLuint vertexShader, GLuint fragmentShader);

// The program made current with the virtual screen's "projection".
void useWithProjection(GLuint program);

}  // namespace velmora
