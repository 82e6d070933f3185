/*
 * Opens an SDL window with an OpenGL ES context in steps that build on each other. The hints are
 * set, the video subsystem starts, and open() makes a hidden window and a context, whose renderer
 * name decides whether a multisampled window takes its place. The window is shown once it is
 * final. Members are destroyed in reverse order, so the context goes before the window, and the
 * video subsystem last.
 */
#include "platform/Window.h"

#include "platform/Log.h"
#include "platform/StartupError.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <glm/common.hpp>
#include <link.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace tess {
namespace {

constexpr int kSamples = 4;
constexpr glm::ivec2 kSmallestSize{480, 270};
constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "SwiftShader"};

std::string_view rendererName() {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

// SDL may settle on a driver without a screen when it finds no display. With the hint set, as for
// an offscreen window, that driver was asked for and is no failure.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// SDL unloads the graphics driver with the last window. The next window would have to load it again, and the leak
/// checker would take what the driver keeps for itself as lost.
void keepLibrariesLoaded() {
    std::vector<const char*> names;
    ::dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<decltype(names)*>(list)->push_back(library->dlpi_name);
            return 0;
        },
        &names);
    // RTLD_NOLOAD loads nothing new but raises the use count of a library that is already there.
    // The handles are dropped, so the count is not lowered again.
    for (const char* name : names)
        ::dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
}

} // namespace

// Needs a current context to ask. The known name may stand anywhere in the renderer's name, which
// can carry more, such as a version.
bool isSoftwareRasteriser() {
    const std::string_view name = rendererName();
    return std::ranges::any_of(kSoftwareRasterisers,
                               [&](std::string_view known) { return name.find(known) != std::string_view::npos; });
}

Window::Video::Video(bool offscreen) {
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself, SDL would catch SIGINT and SIGTERM, and would report a touch a second time
    // as a mouse event. The hints are set before the subsystem starts, so that they hold from its
    // first moment.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The tank is left open for hours beside other work, and must not take the desktop over.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartupError(fmt::format("Tessavine cannot open a window: {}.", SDL_GetError()));
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : video_(options.offscreen), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    if (fellBackToNoDisplay())
        throw StartupError("Tessavine cannot open a window: there is no display.");
    // Only a context can tell what draws it, so a real GPU gets a second window before the first is ever shown.
    bool opened = open(options.size, 0);
    // A GPU that refuses four samples gets a plain window again, since the failed try has already
    // closed the first one.
    if (opened && !options.offscreen && !isSoftwareRasteriser())
        opened = open(options.size, kSamples) || open(options.size, 0);
    if (!opened)
        throw StartupError(
            fmt::format("Tessavine needs OpenGL ES 3.0, which this machine does not offer: {}.", SDL_GetError()));
    log::info("Drawing with {} on {}", rendererName(), SDL_GetCurrentVideoDriver());
    keepLibrariesLoaded();
    if (options.offscreen)
        return;
    // The minimum must not exceed the size asked for, or it would enlarge the window: 400 by 900
    // gives a minimum of 400 by 270.
    const glm::ivec2 smallest = glm::min(kSmallestSize, options.size);
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(window_.get());
}

bool Window::open(glm::ivec2 size, int samples) {
    context_.reset();
    window_.reset();
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_STENCIL_SIZE, 8},
        {SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0},
        {SDL_GL_MULTISAMPLESAMPLES, samples},
    };
    // SDL applies these to windows and contexts made afterwards, so another number of samples
    // takes a new window. Zero is set too, to undo an earlier request.
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);
    window_.reset(
        SDL_CreateWindow("Tessavine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    return context_ != nullptr;
}

glm::ivec2 Window::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::pointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::toggleFullScreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the bit of SDL_WINDOW_FULLSCREEN, so this test finds
    // it.
    const bool isFull = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void setPointerShown(bool isShown) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowCursor(isShown ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace tess
