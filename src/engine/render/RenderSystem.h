#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Bitmap.h"
#include "engine/render/FrameStats.h"

#include <memory>
#include <vector>

namespace tess {

class Camera;
class Graphics;
class Renderer;
class StaticBatches;

/// Draws the World's cameras. It is the only way to the graphics card: until one of its drawing operations is called
/// nothing needs a context, and without a context they draw nothing. The context must outlive the World.
/// Drawing never changes the game.
class RenderSystem {
public:
    RenderSystem();
    ~RenderSystem();

    /// Draws a frame into the window.
    void draw();
    /// Waits until the graphics card has finished it.
    void finish();
    /// Of the last frame drawn.
    FrameStats stats() const;

    /// Draws a frame now, and gives what the screen would show.
    Bitmap capture();
    /// The same at any size, and with the background's alpha.
    Bitmap capture(glm::ivec2 size);

    /// How far the cameras are from what they look at. Shaders start their fog behind it.
    void setFocusDistance(float distance) { focusDistance_ = distance; }

    /// In every camera, after its renderers and before its own overlay.
    Signal<Graphics&> onSceneDrawn;

    // What follows is for cameras and renderers.

    void add(Camera& camera);
    void remove(Camera& camera);
    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    StaticBatches& batches();
    /// An angle in radians, far from the last few. It leaves the game's random numbers alone.
    float newPhase();

private:
    struct Tools;

    void drawCameras(unsigned framebuffer, glm::ivec2 size);
    void drawCamera(Camera& camera);

    std::unique_ptr<Tools> tools_;
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    float focusDistance_ = 11.5f;
    float phase_ = 0;
};

/// That of the current World.
RenderSystem& renderSystem();

} // namespace tess
