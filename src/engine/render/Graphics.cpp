/*
 * Draws meshes with materials through OpenGL and remembers the target it draws to. A frame begins
 * with beginFrame() and setTarget(); each draw then applies the material's program and state,
 * uploads its instances and submits a range of indices. Blits take the same path with a quad. The
 * instance buffer is shared, so an upload replaces the one before.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Shader.h"
#include "engine/render/Shapes.h"
#include "platform/Window.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace tess {
namespace {

/// A software rasteriser starts on a batch only when it is flushed, and can then work while we submit the next.
constexpr int kTrianglesPerFlush = 12000;

void enable(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

/// Alpha only ever builds up coverage, so that an opaque picture stays opaque.
void applyBlend(Blend blend) {
    enable(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
    case Blend::Opaque: break;
    // Half coverage over half gives 0.5 + 0.5 * 0.5 = 0.75. With the source's alpha as its own
    // factor it would stay at 0.5.
    case Blend::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
    case Blend::Screen: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
    case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

} // namespace

Graphics::Graphics() : blank_(Bitmap({1, 1}, Pixel(255))) {
    screenQuad_.edit().append(shapes::quad(), glm::scale(glm::mat4(1), glm::vec3(2)));
}

bool Graphics::available() {
    // glGetString returns null when no context is current.
    return glGetString(GL_VERSION) != nullptr;
}

void Graphics::draw(const Mesh& mesh, IndexRange range, const Material& material, const glm::mat4& toWorld) {
    drawOne(mesh, range, material, 0, Instance::at(toWorld));
}

void Graphics::draw(const Mesh& mesh, const Material& material, const glm::mat4& toWorld) {
    draw(mesh, {0, static_cast<std::uint32_t>(mesh.data().indices.size())}, material, toWorld);
}

void Graphics::drawOne(const Mesh& mesh, IndexRange range, const Material& material, int pass,
                       const Instance& instance) {
    if (range.count == 0 || !use(material, pass))
        return;
    setInstances({&instance, 1});
    submit(mesh.buffers(), range, {});
}

void Graphics::blit(const std::shared_ptr<Texture>& source, RenderTexture* destination, Material& material, int pass) {
    const glm::vec2 size = source->size();
    material.setTexture("_MainTex", source);
    // Holds the size of a texel, then that of the texture: 200 by 100 gives 0.005, 0.01, 200, 100.
    material.setVector("_MainTex_TexelSize", {1.0f / size, size});
    const Target before = target_;
    // The material's own state is set aside for this one draw and put back below.
    const RenderState ownState = std::exchange(material.state, RenderState::overlay(Blend::Opaque));
    if (destination)
        setTarget({destination->framebuffer(), destination->size()});
    drawOne(screenQuad_, screenQuad_.subMesh(0), material, pass, {});
    // Runs even without a destination, so any clip is lifted after a blit.
    setTarget(before);
    material.state = ownState;
    material.setTexture("_MainTex", nullptr);
}

void Graphics::setClip(glm::ivec2 corner, glm::ivec2 size) {
    glEnable(GL_SCISSOR_TEST);
    // OpenGL rejects negative sizes and would keep the old rectangle; 0 clips everything away.
    glScissor(corner.x, corner.y, std::max(size.x, 0), std::max(size.y, 0));
}

void Graphics::liftClip() {
    glDisable(GL_SCISSOR_TEST);
}

void Graphics::beginFrame() {
    stats_ = {};
    flushedTriangles_ = 0;
    software_ = isSoftwareRasteriser();
    glFrontFace(GL_CW);
    // Lets a later pass over the same surface draw at equal depth.
    glDepthFunc(GL_LEQUAL);
}

void Graphics::setTarget(Target target) {
    target_ = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.size.x, target.size.y);
    // A clip is in pixels of the former target and would wrongly cut the new one.
    liftClip();
}

void Graphics::clear(std::optional<glm::vec4> color) {
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    // glClear obeys the depth mask, so after a material that writes no depth the buffer would stay
    // uncleared. It obeys a clip as well.
    glDepthMask(GL_TRUE);
    glClear(color ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
}

void Graphics::setInstances(std::span<const Instance> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_.name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
}

// When this returns false, no state was applied here and the caller must not submit. The view and
// material are read now, so later changes to them need another call.
bool Graphics::use(const Material& material, int pass, bool merged) {
    ShaderProgram* program =
        material.shader() ? material.shader()->program(pass, material.keywords(), merged) : nullptr;
    if (!program)
        return false;
    program->use(view_, material, blank_);
    applyBlend(material.state.blend);
    enable(GL_DEPTH_TEST, material.state.depthTest);
    enable(GL_CULL_FACE, !material.state.twoSided);
    glDepthMask(material.state.depthWrite);
    return true;
}

void Graphics::submit(MeshBuffers& buffers, IndexRange range, InstanceRange instances) {
    buffers.bind();
    // Attribute pointers take the buffer bound at the time they are set, so this must come after
    // the mesh's own binding and before the instance offsets.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.name());
    MeshBuffers::useInstancesFrom(instances.first);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    const auto* offset = reinterpret_cast<const void*>(range.first * sizeof(std::uint32_t));
    // The offset counts bytes, four to an index: a range starting at index 6 begins at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT, offset,
                            static_cast<GLsizei>(instances.count));
    ++stats_.drawCalls;
    // 36 indices drawn for 10 instances count as 12 * 10 = 120 triangles.
    stats_.triangles += static_cast<int>(range.count / 3 * instances.count);
    // Counts from the last flush: with draws of 5000 triangles, the third reaches 15000 and
    // flushes, and the next count starts there.
    if (software_ && stats_.triangles - flushedTriangles_ > kTrianglesPerFlush) {
        flushedTriangles_ = stats_.triangles;
        glFlush();
    }
}

std::shared_ptr<Texture> Graphics::copyOfTarget() {
    auto copy = std::make_shared<Texture>(target_.size);
    // glCopyTexImage2D fills the bound texture from the bound framebuffer, so the target must
    // still be the one set by setTarget().
    copy->bind();
    // Without alpha, which a window may lack.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, target_.size.x, target_.size.y, 0);
    return copy;
}

Bitmap Graphics::readTarget() {
    Bitmap picture(target_.size);
    glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    // OpenGL returns the bottom row first, while a Bitmap starts at the top.
    picture.flipVertically();
    return picture;
}

void Graphics::finish() {
    // Waits until all submitted work is done, unlike the flush in submit(), which only gets it
    // started.
    glFinish();
}

} // namespace tess
