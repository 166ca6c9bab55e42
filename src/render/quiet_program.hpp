// Building an optional program from shader text, reporting nothing: the programs of the
// faster draws, which fall back on the plain draws (whose programs report their own
// failures) when they cannot be built.
#pragma once

#include <optional>
#include <string>

#include "render/gl.hpp"

namespace velmora {

// The text of a file, or nothing when it cannot be read.
std::optional<std::string> readQuietly(const std::string& path);

// Compiles and links the two sources; 0 when any step fails. Leaves a built program
// current, with its "projection" set.
GLuint linkQuietly(const std::string& vertexSource, const std::string& fragmentSource);

}  // namespace velmora
