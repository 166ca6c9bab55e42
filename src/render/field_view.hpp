// The gravity-field view: the sampled field mesh laid over the whole scene.
#pragma once

#include "render/gl.hpp"
#include "world/field_grid.hpp"

namespace velmora {

// Draws the grid's current mesh at depth 0.8, coloured from its two weights per vertex:
// each sample once, through an index list made once per grid shape. The view lies over
// everything drawn before it and covers the screen, so it is drawn without the depth test
// and without writing depth (the HUD, drawn after it and hidden by it, is then not drawn
// while the view is on). The picture is that of drawFieldViewTriangles to the bit.
void drawFieldView(const FieldGrid& grid, GLuint program);

// The plain draw of the grid's triangle list, six vertices a cell, with the depth test:
// the reference the indexed draw is measured and proven against.
void drawFieldViewTriangles(const FieldGrid& grid, GLuint program);

}  // namespace velmora
