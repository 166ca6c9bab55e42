#include "render/star_program.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "render/quiet_program.hpp"

namespace velmora {

GLuint buildStarProgram() {
    const std::optional<std::string> vertexSource = readQuietly("shaders/vStars.vsh");
    std::optional<std::string> fragmentSource = readQuietly("shaders/fGradient.fsh");
    if (!vertexSource || !fragmentSource) {
        return 0;
    }
    // The same fragment code as the one-draw-per-star path, so whatever look it gives a
    // star carries over; only where its colour comes from changes.
    constexpr std::string_view uniformColor = "uniform vec3 color;";
    const std::size_t at = fragmentSource->find(uniformColor);
    if (at == std::string::npos) {
        return 0;
    }
    fragmentSource->replace(at, uniformColor.size(), "flat in vec3 color;");

    return linkQuietly(*vertexSource, *fragmentSource);
}

}  // namespace velmora
