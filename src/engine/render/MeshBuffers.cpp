/*
 * Puts vertices and indices into OpenGL buffers and records their layout in a vertex array. Both
 * setVertices() share describeVertices(), which differs by record and number types. The instance
 * slots are enabled there, but get their pointers from useInstancesFrom(), which must run before
 * an instanced draw.
 */
#include "engine/render/MeshBuffers.h"

#include "engine/render/PackedVertex.h"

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
    // Byte values are normalized, so an unsigned 255 reaches the shader as 1; floats and half
    // floats pass unchanged. The call also records the bound array buffer, so upload() has to come
    // first.
    glVertexAttribPointer(slot, components, type, type == GL_UNSIGNED_BYTE || type == GL_BYTE, sizeof(Record), pointer);
}

template <class Element>
void upload(GLenum target, GlObject& buffer, std::span<const Element> elements) {
    // A buffer filled a second time is taken for one that keeps changing.
    const GLenum usage = buffer.exists() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(target, buffer.name());
    glBufferData(target, static_cast<GLsizeiptr>(elements.size_bytes()), elements.data(), usage);
}

template <class Record>
void describeVertices(GLenum normalType, GLenum numberType) {
    describe<Record>(Position, 3, GL_FLOAT, offsetof(Record, position));
    describe<Record>(Normal, decltype(Record::normal)::length(), normalType, offsetof(Record, normal));
    describe<Record>(Color, 4, GL_UNSIGNED_BYTE, offsetof(Record, color));
    describe<Record>(Uv, 2, numberType, offsetof(Record, uv));
    describe<Record>(Surface, 4, numberType, offsetof(Record, surface));
    for (GLuint slot = 0; slot < SlotCount; ++slot) {
        glEnableVertexAttribArray(slot);
        // Slots from Row0 on advance once for each instance, the others once for each vertex.
        glVertexAttribDivisor(slot, slot >= Row0 ? 1 : 0);
    }
}

} // namespace

void MeshBuffers::setVertices(std::span<const Vertex> vertices) {
    bind();
    upload(GL_ARRAY_BUFFER, vertices_, vertices);
    describeVertices<Vertex>(GL_FLOAT, GL_FLOAT);
}

void MeshBuffers::setVertices(std::span<const PackedVertex> vertices) {
    bind();
    upload(GL_ARRAY_BUFFER, vertices_, vertices);
    describeVertices<PackedVertex>(GL_BYTE, GL_HALF_FLOAT);
}

void MeshBuffers::setIndices(std::span<const std::uint32_t> indices) {
    // The index buffer binding is part of the vertex array. Without this, the upload would attach
    // it to whichever mesh was bound before.
    bind();
    upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices);
}

void MeshBuffers::bind() {
    glBindVertexArray(layout_.name());
}

void MeshBuffers::useInstancesFrom(std::size_t first) {
    // OpenGL ES 3.0 draws have no first instance, so the pointers are moved instead: from instance
    // 10 on, each starts 10 * sizeof(Instance) bytes further.
    const std::size_t start = first * sizeof(Instance);
    for (GLuint row = 0; row < 3; ++row)
        describe<Instance>(Row0 + row, 4, GL_FLOAT, start + offsetof(Instance, rows) + row * sizeof(glm::vec4));
    describe<Instance>(Tint, 4, GL_UNSIGNED_BYTE, start + offsetof(Instance, tint));
    describe<Instance>(Phase, 1, GL_FLOAT, start + offsetof(Instance, phase));
}

} // namespace tess
