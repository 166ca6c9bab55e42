// The gravity-field view: the sampled field mesh laid over the whole scene.
#pragma once

#include "render/gl.hpp"
#include "world/field_grid.hpp"

namespace velmora {

// Draws the grid's current mesh at depth 0.8, coloured from its two weights per vertex.
void drawFieldView(const FieldGrid& grid, GLuint program);

}  // namespace velmora
