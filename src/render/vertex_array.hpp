// VertexArray: one vertex array object with its one vertex buffer, owned together.
#pragma once

#include <cstddef>

#include "render/gl.hpp"

namespace velmora {

class VertexArray {
  public:
    // Generates the buffer, then the vertex array.
    VertexArray();
    // Deletes the vertex array, then the buffer.
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;
    VertexArray(VertexArray&& other) noexcept;
    VertexArray& operator=(VertexArray&& other) noexcept;

    // Binds the vertex array and the buffer, then replaces the buffer's whole store.
    // A null data reserves the bytes without filling them.
    void upload(const void* data, std::size_t bytes, GLenum usage);
    // Binds the vertex array and the buffer, then overwrites bytes from the start.
    void update(const void* data, std::size_t bytes);

    // The layouts of the bound vertex array, tightly packed 32-bit floats:
    // attribute 0 as x, y (8 bytes a vertex) starting at byte offset.
    void describePositions(std::size_t offset = 0);
    // attribute 0 as x, y and attribute 1 as two weights (16 bytes a vertex).
    void describePositionsAndWeights();
    // attribute 0 as x, y, u, v (16 bytes a vertex).
    void describeText();

    void bind() const;
    // Bytes of the buffer's store.
    std::size_t capacity() const { return bytes; }

  private:
    void release();

    GLuint buffer = 0;
    GLuint array = 0;
    std::size_t bytes = 0;
};

}  // namespace velmora
