#pragma once

#include <glm/vec2.hpp>

#include <memory>

struct SDL_Window;

namespace tess {

struct WindowOptions {
    glm::ivec2 size{1280, 720};
    bool offscreen = false; ///< Needs no display, and keeps its size.
};

/// The game's window, with an OpenGL ES 3 context that is current for as long as the window exists. Framebuffer 0 has
/// depth and stencil, and is multisampled on a real GPU. Throws StartupError if the machine cannot give that.
class Window {
public:
    explicit Window(const WindowOptions& options);

    /// The size of framebuffer 0, which on a dense display is more than the size in points.
    glm::ivec2 pixelSize() const;
    /// The size in the units that the mouse moves in.
    glm::ivec2 pointSize() const;

    /// Shows what was drawn.
    void present();
    void toggleFullScreen();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    bool open(glm::ivec2 size, int samples);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

/// Whether the current context draws on the processor, where multisampling doubles the frame time.
bool isSoftwareRasteriser();

/// Shows or hides the system's mouse pointer over the game's window. Without a window it does nothing.
void setPointerShown(bool isShown);

} // namespace tess
