#include "render/vertex_array.hpp"

#include <cstdint>
#include <utility>

namespace velmora {
namespace {

const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}

void floatAttribute(GLuint index, GLint floats, GLsizei stride, std::size_t offset) {
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, stride, byteOffset(offset));
    glEnableVertexAttribArray(index);
}

}  // namespace

VertexArray::VertexArray() {
    glGenBuffers(1, &buffer);
    glGenVertexArrays(1, &array);
}

VertexArray::~VertexArray() {
    release();
}

VertexArray::VertexArray(VertexArray&& other) noexcept
    : buffer(std::exchange(other.buffer, 0)),
      array(std::exchange(other.array, 0)),
      bytes(std::exchange(other.bytes, 0)) {}

VertexArray& VertexArray::operator=(VertexArray&& other) noexcept {
    if (this != &other) {
        release();
        buffer = std::exchange(other.buffer, 0);
        array = std::exchange(other.array, 0);
        bytes = std::exchange(other.bytes, 0);
    }
    return *this;
}

void VertexArray::release() {
    if (array != 0) {
        glDeleteVertexArrays(1, &array);
    }
    if (buffer != 0) {
        glDeleteBuffers(1, &buffer);
    }
    array = 0;
    buffer = 0;
    bytes = 0;
}

void VertexArray::upload(const void* data, std::size_t size, GLenum usage) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(size), data, usage);
    bytes = size;
}

void VertexArray::update(const void* data, std::size_t size) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(size), data);
}

void VertexArray::describePositions(std::size_t offset) {
    floatAttribute(0, 2, 8, offset);
}

void VertexArray::describePositionsAndWeights() {
    floatAttribute(0, 2, 16, 0);
    floatAttribute(1, 2, 16, 8);
}

void VertexArray::describeText() {
    floatAttribute(0, 4, 16, 0);
}

void VertexArray::bind() const {
    glBindVertexArray(array);
}

}  // namespace velmora
