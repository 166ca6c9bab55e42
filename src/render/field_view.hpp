// The gravity-field view: the sampled field laid over the whole scene.
#pragma once

#include "render/gl.hpp"
#include "settings/settings.hpp"
#include "world/field_grid.hpp"

namespace velmora {

// Draws the grid's current field at depth 0.8 over the whole grid: one quad, each pixel
// reading the weights of its cell's corners from a texture of the samples and
// interpolating them over the triangle of the cell the mesh has there, coloured by the
// field view's colour code. meshProgram is the field view program, used through
// drawFieldViewMesh when the sampling program cannot be built. The view lies over everything
// drawn before it and covers the screen, so it is drawn without the depth test and without
// writing depth (the HUD, drawn after it and hidden by it, is then not drawn while the view
// is on). The tint is the mesh's; a contour line may lie a pixel apart where it crosses a
// triangle's edge, as the rasteriser's and this interpolation round differently.
// The palette chooses the tint: the standard one, or an even blue-to-yellow one that eyes
// missing one kind of cone still read in order.
void drawFieldView(const FieldGrid& grid, GLuint meshProgram,
                   FieldPalette palette = FieldPalette::Standard);

// The same with a given program built by buildFieldSamplesProgram; nothing when it is 0.
void drawFieldViewFromSamples(const FieldGrid& grid, GLuint samplesProgram,
                              FieldPalette palette = FieldPalette::Standard);

// The grid's mesh, each sample once through an index list made once per grid shape, with
// the field view program and without the depth test: the picture of
// drawFieldViewTriangles to the bit.
void drawFieldViewMesh(const FieldGrid& grid, GLuint program,
                       FieldPalette palette = FieldPalette::Standard);

// The plain draw of the grid's triangle list, six vertices a cell, with the depth test.
void drawFieldViewTriangles(const FieldGrid& grid, GLuint program);

}  // namespace velmora
