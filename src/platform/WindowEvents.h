#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

union SDL_Event;

namespace tess {

class Platform;
class Window;

/// Passes what happens to a window on to a platform: input, the screen size and the request to quit.
class WindowEvents {
public:
    WindowEvents(Window& window, Platform& platform) : window_(window), platform_(platform) {}

    /// Handles whatever has happened, without waiting.
    void poll();
    /// Sleeps until something happens, but for a quarter of a second at most, and then polls.
    void wait();

    /// The window is minimised, or the app is in the background.
    bool isPutAway() const { return putAway_; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouseButton(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    int fingerNumber(std::int64_t id);
    glm::vec2 pixelOfPoint(int x, int y) const;
    glm::vec2 pixelOfFraction(glm::vec2 fromTopLeft) const;

    Window& window_;
    Platform& platform_;
    std::vector<std::int64_t> fingerIds_; ///< The system's id of each finger, by the game's number for it.
    bool putAway_ = false;
};

} // namespace tess
