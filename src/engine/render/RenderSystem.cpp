/*
 * Runs a frame. drawCameras() orders the cameras by depth and gives each its target; drawCamera()
 * fills the queue from the renderers and batches, draws it and then calls the overlays. Both
 * captures go the same way and read the target that drawCameras() leaves set. Cameras and
 * renderers are held as plain pointers, so each must be removed before it dies.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatches.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "platform/Platform.h"

#include <algorithm>

namespace tess {
namespace {

constexpr unsigned kWindowFramebuffer = 0;
// Steps of this angle, about 137.5 degrees, spread well round a circle however many are taken.
constexpr float kGoldenAngle = 2.39996f;

/// Shaders have only floats for the time, so it starts again: after a whole number of turns of any rate in thousandths.
constexpr double kShaderTimePeriod = 2000 * 3.14159265358979;

} // namespace

// Defined here so that the header needs no more than forward declarations of the graphics types.
struct RenderSystem::Tools {
    Graphics graphics;
    RenderQueue queue;
    StaticBatches batches;
    /// The cameras of this frame, in order. A listener may switch one off or on.
    std::vector<Handle<Camera>> turns;
};

RenderSystem::RenderSystem() : tools_(std::make_unique<Tools>()) {}

// Has to stand where Tools is complete, or the unique_ptr could not delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::draw() {
    // A window without width or height still counts as one pixel each way.
    if (Graphics::available())
        drawCameras(kWindowFramebuffer, glm::max(platform().screenSize(), 1));
}

void RenderSystem::finish() {
    if (Graphics::available())
        Graphics::finish();
}

FrameStats RenderSystem::stats() const {
    return tools_->graphics.stats();
}

Bitmap RenderSystem::capture() {
    draw();
    Bitmap picture = Graphics::available() ? tools_->graphics.readTarget() : Bitmap(platform().screenSize());
    // The screen shows no alpha, so whatever the drawing left there is made opaque.
    for (Pixel& pixel : picture.pixels())
        pixel.a = 255;
    return picture;
}

Bitmap RenderSystem::capture(glm::ivec2 size) {
    if (!Graphics::available())
        return Bitmap(size);
    RenderTexture target(size, RenderTexture::Depth::With);
    drawCameras(target.framebuffer(), target.size());
    // Has to be read while the local texture still exists.
    return tools_->graphics.readTarget();
}

void RenderSystem::drawCameras(unsigned framebuffer, glm::ivec2 size) {
    std::vector<Handle<Camera>>& turns = tools_->turns;
    turns.clear();
    // The upper bound keeps cameras of equal depth in the order they were added: depths 1, 0, 1
    // draw as second, first, third. The loop below walks this copy, so listeners may add or remove
    // cameras meanwhile.
    for (Camera* camera : cameras_)
        turns.emplace(std::ranges::upper_bound(turns, camera->depth, {}, [](auto other) { return other->depth; }),
                      camera);

    Graphics& graphics = tools_->graphics;
    graphics.beginFrame();
    bool screenIsFilled = false;
    for (const Handle<Camera> camera : turns) {
        if (!camera || !camera->isActiveAndEnabled())
            continue;
        RenderTexture* texture = camera->target.get();
        graphics.setTarget({texture ? texture->framebuffer() : framebuffer, texture ? texture->size() : size});
        // The first camera on the screen clears it to its background; later ones draw over the
        // picture. A camera with a texture clears that and leaves the flag alone.
        if (texture || !std::exchange(screenIsFilled, true))
            Graphics::clear(camera->background.toVec4());
        else if (!camera->keepDepth)
            Graphics::clear(std::nullopt);
        drawCamera(*camera);
    }
    // The last camera may have drawn into a texture, and a capture reads from the target set here.
    graphics.setTarget({framebuffer, size});
    if (!screenIsFilled)
        Graphics::clear(kBlack.toVec4());
}

void RenderSystem::drawCamera(Camera& camera) {
    Graphics& graphics = tools_->graphics;
    CameraView view = camera.view(graphics.targetSize());
    // Wrapped as a double, before precision is lost: second 6300 becomes about 16.8.
    view.time = static_cast<float>(std::fmod(Time::now(), kShaderTimePeriod));
    view.focusDistance = focusDistance_;
    graphics.setView(view);

    RenderQueue& queue = tools_->queue;
    queue.begin(view);
    for (Renderer* renderer : renderers_)
        if (view.shows(renderer->node().layer()))
            renderer->collect(queue);
    tools_->batches.collect(queue);
    // The queue points at meshes and materials, so it is drawn before the listeners below get a
    // chance to change them.
    queue.draw(graphics);

    onSceneDrawn(graphics);
    camera.onOverlay(graphics);
    Graphics::liftClip();
    camera.onRendered(graphics);
}

void RenderSystem::add(Camera& camera) {
    cameras_.push_back(&camera);
}

void RenderSystem::remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

void RenderSystem::add(Renderer& renderer) {
    renderer.placeInSystem_ = renderers_.size();
    renderers_.push_back(&renderer);
}

// Fills the gap with the last renderer, which takes constant time but does not keep the order. Of
// four, removing place 1 moves the one at place 3 there. The renderer must be in the list; if it
// is the last, both writes change nothing.
void RenderSystem::remove(Renderer& renderer) {
    renderers_.back()->placeInSystem_ = renderer.placeInSystem_;
    renderers_[renderer.placeInSystem_] = renderers_.back();
    renderers_.pop_back();
}

StaticBatches& RenderSystem::batches() {
    return tools_->batches;
}

// Stays below a full turn. From 0 it gives about 2.4, 4.8 and then 7.2 less a turn, 0.92.
float RenderSystem::newPhase() {
    phase_ = std::fmod(phase_ + kGoldenAngle, 2 * kPi);
    return phase_;
}

RenderSystem& renderSystem() {
    return world().service<RenderSystem>();
}

} // namespace tess
