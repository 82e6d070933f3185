#include "engine/render/MeshBuffers.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace tess {
namespace {

/// The locations that Shaders/Common/Vertex.glsl gives the attributes.
enum Slot : GLuint { Position, Normal, Color, Uv, Surface, Row0, Row1, Row2, Tint, Phase, SlotCount };

template <class Record>
void describe(GLuint slot, int components, GLenum type, std::size_t offset) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    const auto* pointer = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(slot, components, type, type == GL_UNSIGNED_BYTE, sizeof(Record), pointer);
}

template <class Element>
void upload(GLenum target, GlObject& buffer, std::span<const Element> elements) {
    const GLenum usage = buffer.exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(target, buffer.name());
    glBufferData(target, static_cast<GLsizeiptr>(elements.size_bytes()), elements.data(), usage);
}

} // namespace

void MeshBuffers::setVertices(std::span<const Vertex> vertices) {
    bind();
    upload(GL_ARRAY_BUFFER, vertices_, vertices);
    describe<Vertex>(Position, 3, GL_FLOAT, offsetof(Vertex, position));
    describe<Vertex>(Normal, 3, GL_FLOAT, offsetof(Vertex, normal));
    describe<Vertex>(Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describe<Vertex>(Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe<Vertex>(Surface, 4, GL_FLOAT, offsetof(Vertex, surface));
    for (GLuint slot = 0; slot < SlotCount; ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, slot >= Row0 ? 1 : 0);
    }
}

void MeshBuffers::setIndices(std::span<const std::uint32_t> indices) {
    bind();
    upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

void MeshBuffers::bind() {
    glBindVertexArray(layout_.name());
}

void MeshBuffers::useInstancesFrom(std::size_t first) {
    const std::size_t start = first * sizeof(Instance);
    for (GLuint row = 0; row < 3; ++row)
        describe<Instance>(Row0 + row, 4, GL_FLOAT, start + offsetof(Instance, rows) + row * sizeof(glm::vec4));
    describe<Instance>(Tint, 4, GL_UNSIGNED_BYTE, start + offsetof(Instance, tint));
    describe<Instance>(Phase, 1, GL_FLOAT, start + offsetof(Instance, phase));
}

} // namespace tess
