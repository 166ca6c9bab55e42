#include "render/marker.hpp"

#include "render/mesh_drawing.hpp"
#include "render/shapes.hpp"

namespace velmora {
namespace {

// Above 1 on the gradient program's scale: saturates to full yellow.
constexpr Vec3 markerColor{255.0f, 255.0f, 0.0f};
constexpr float markerRadius = 10.0f;
constexpr float markerDepth = 0.7f;

}  // namespace

void drawMarker(const CenterOfMass& marker, GLuint program) {
    useProgram(program, markerColor);
    drawCircle(marker, program, markerRadius, markerDepth);
}

}  // namespace velmora
