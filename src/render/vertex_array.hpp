// VertexArray: one vertex array object with its one vertex buffer and its vertex layout.
//
// The renderer keeps a handful of them for the whole run: one per fixed mesh, uploaded
// once, and one per kind of data that changes from frame to frame (text quads, HUD
// rectangles, the trajectory, the field view), refilled at each draw. Like the programs
// and the glyph textures they live as long as the context and are never deleted, so no
// OpenGL call is ever made after the window system has shut down.
#pragma once

#include <cstddef>

#include "render/gl.hpp"

namespace velmora {

// Tightly packed 32-bit floats.
enum class VertexLayout {
    // attribute 0: x, y; 8 bytes a vertex.
    Positions,
    // attribute 0: x, y; attribute 1: two colour weights; 16 bytes a vertex.
    PositionsAndWeights,
    // attribute 0: x, y, u, v; 16 bytes a vertex.
    Text,
};

class VertexArray {
  public:
    // Generates the buffer, then the vertex array, and records the layout, its first
    // vertex firstByte bytes into the buffer. The context must be current.
    explicit VertexArray(VertexLayout layout, std::size_t firstByte = 0);
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    // Binds the vertex array and gives the buffer a fresh store with the bytes. A fresh
    // store never waits for draws still reading the old one.
    void upload(const void* data, std::size_t bytes, GLenum usage);

    void bind() const;

  private:
    GLuint buffer = 0;
    GLuint array = 0;
};

}  // namespace velmora
