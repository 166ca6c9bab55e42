// FieldGrid: the gravity field over the screen, sampled into a triangle mesh for the field view.
#pragma once

#include <vector>

#include "world/body_arrays.hpp"
#include "world/gravity_lanes.hpp"

namespace velmora {

class FieldGrid {
  public:
    // Four floats per vertex: x, y, 1 + v, 1 - v, with v the normalised strength from
    // -1 (weakest on screen) to 1 (strongest); two triangles per grid cell.
    std::vector<float> vertices;

    // Replaces the mesh with the field of the bodies over (0, 0)..(width, height). An odd
    // count is a number of cells, an even count a number of samples. Keeps all storage
    // between calls, so repeated sampling of one grid size allocates nothing.
    void sample(unsigned columns, unsigned rows, BodyList bodies, float width, float height);
    // The same with a chosen summing path; every path gives the same mesh to the bit.
    void sample(unsigned columns, unsigned rows, BodyList bodies, float width, float height,
                GravityPath path);

    // The same mesh with each sample once: x, y, 1 + v, 1 - v per sample, in sampling order
    // (column by column, bottom to top), and the number of samples in a column. Corner k
    // of a cell's triangles is sample i, i + 1, g + 1, i, g, g + 1 (i the cell's lower left
    // sample, g = i + samplesPerColumn), so a fixed index list draws the same triangles.
    std::vector<float> sampleVertices;
    std::size_t samplesPerColumn = 0;

    std::size_t vertexCount() const { return vertices.size() / 4; }

  private:
    // Per sample, in sampling order: position, raw field, whether inside a body, strength.
    std::vector<float> sampleX, sampleY;
    std::vector<float> fieldX, fieldY;
    std::vector<std::uint8_t> inside;
    std::vector<float> strengths;
    BodyArrays frozen;
};

}  // namespace velmora
