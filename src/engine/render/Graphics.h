#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

namespace tess {

/// Draws at once, into the current target and from the current view. The render system owns the one there is and
/// lends it out while a frame is drawn, which is the only time it may be used.
class Graphics {
public:
    Graphics();

    /// Whether this thread has a context to draw with.
    static bool available();

    /// Draws a mesh, or a run of its indices. The material may be changed between one call and the next.
    void draw(const Mesh& mesh, IndexRange range, const Material& material, const glm::mat4& toWorld = glm::mat4(1));
    void draw(const Mesh& mesh, const Material& material, const glm::mat4& toWorld = glm::mat4(1));

    /// Fills a texture with one pass of a material, whose "_MainTex" becomes the source and whose
    /// "_MainTex_TexelSize" (1 / width, 1 / height, width, height). The shader gets a quad with aPosition from -1 to 1
    /// and aUv from 0 to 1. Null is the current target.
    void blit(const std::shared_ptr<Texture>& source, RenderTexture* destination, Material& material, int pass = 0);

    /// Confines drawing to a rectangle of pixels from the bottom left, until it is lifted or the camera is done.
    static void setClip(glm::ivec2 corner, glm::ivec2 size);
    static void liftClip();

    const CameraView& view() const { return view_; }
    glm::ivec2 targetSize() const { return target_.size; }
    const FrameStats& stats() const { return stats_; }

    // What follows is for the render system.

    struct Target {
        unsigned framebuffer = 0;
        glm::ivec2 size{0};
    };

    /// A run of the instances last given to setInstances().
    struct InstanceRange {
        std::size_t first = 0;
        std::size_t count = 1;
    };

    void beginFrame();
    void setTarget(Target target);
    void setView(const CameraView& view) { view_ = view; }
    static void clear(std::optional<glm::vec4> color);
    void setInstances(std::span<const Instance> instances);
    /// Makes a material the one that submit() draws with; false if it cannot draw.
    bool use(const Material& material, int pass = 0, bool merged = false);
    void submit(MeshBuffers& buffers, IndexRange range, InstanceRange instances);
    std::shared_ptr<Texture> copyOfTarget();
    Bitmap readTarget();
    /// Waits until all is drawn.
    static void finish();

private:
    void drawOne(const Mesh& mesh, IndexRange range, const Material& material, int pass, const Instance& instance);

    CameraView view_;
    Target target_;
    FrameStats stats_;
    Texture blank_;
    Mesh screenQuad_;
    GlObject instances_{GlObject::Kind::Buffer};
    bool software_ = false;
    int flushedTriangles_ = 0;
};

} // namespace tess
