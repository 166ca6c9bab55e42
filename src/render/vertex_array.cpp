/*
 * Records the vertex layout once, when the buffer and vertex array are made; later uploads replace
 * only the buffer's store, so the attributes stay valid.
 */
#include "render/vertex_array.hpp"

#include <cstdint>

namespace velmora {
namespace {

void floatAttribute(GLuint index, GLint floats, GLsizei stride, std::size_t offset) {
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)));
    glEnableVertexAttribArray(index);
}

}  // namespace

VertexArray::VertexArray(VertexLayout layout, std::size_t firstByte) {
    glGenBuffers(1, &buffer);
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    // Each attribute call below captures the buffer bound at that moment, so this bind has to come
    // first.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    switch (layout) {
        case VertexLayout::Positions:
            floatAttribute(0, 2, 8, firstByte);
            break;
        case VertexLayout::PositionsAndWeights:
            floatAttribute(0, 2, 16, firstByte);
            // With firstByte 32, positions start at byte 32 and weights at 40.
            floatAttribute(1, 2, 16, firstByte + 8);
            break;
        case VertexLayout::Text:
            floatAttribute(0, 4, 16, firstByte);
            break;
    }
}

void VertexArray::upload(const void* data, std::size_t bytes, GLenum usage) {
    glBindVertexArray(array);
    // The GL_ARRAY_BUFFER binding is not part of the vertex array, so binding the array does not
    // restore it.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, usage);
}

void VertexArray::bind() const {
    glBindVertexArray(array);
}

}  // namespace velmora
