/*
 * Turns SDL's events into calls on Input and Platform. poll() empties the queue, then brings the
 * screen size up to date and asks about quit signals; wait() sleeps until something arrives or the
 * time is up, and then polls. Mouse and touch positions share one conversion, to pixels counted
 * from the bottom left.
 */
#include "platform/WindowEvents.h"

#include "platform/Input.h"
#include "platform/Platform.h"
#include "platform/QuitSignals.h"
#include "platform/Window.h"

#include <SDL.h>
#include <glm/common.hpp>

#include <algorithm>

namespace tess {
namespace {

// A caught signal puts no event in the queue, so this bounds how long wait() can sleep before it
// looks for one.
constexpr int kLongestWaitMs = 250;
constexpr std::int64_t kNoFinger = INT64_MIN;

} // namespace

void WindowEvents::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    // Read after the events, so that a resize among them counts. The lower limit keeps a size of
    // zero from the rest of the game.
    platform_.setScreenSize(glm::max(window_.pixelSize(), 1));
    if (QuitSignals::received())
        platform_.requestQuit();
}

void WindowEvents::wait() {
    // Null leaves the event in the queue for poll().
    SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
    poll();
}

void WindowEvents::handle(const SDL_Event& event) {
    Input& input = platform_.input();
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: platform_.requestQuit(); break;
    case SDL_APP_WILLENTERBACKGROUND: putAway_ = true; break;
    case SDL_APP_DIDENTERFOREGROUND: putAway_ = false; break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_MOUSEMOTION: input.sendPointerMove(pixelOfPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouseButton(event); break;
    case SDL_MOUSEWHEEL: input.sendWheel(event.wheel.preciseY); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event); break;
    case SDL_TEXTINPUT: input.sendText(event.text.text); break;
    default: break;
    }
}

void WindowEvents::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: putAway_ = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: putAway_ = false; break;
    default: break;
    }
}

void WindowEvents::handleMouseButton(const SDL_Event& event) {
    Input& input = platform_.input();
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const glm::vec2 pixel = pixelOfPoint(event.button.x, event.button.y);
    if (event.button.button == SDL_BUTTON_LEFT && down)
        input.sendPointerDown(pixel);
    else if (event.button.button == SDL_BUTTON_LEFT)
        input.sendPointerUp(pixel);
    else if (event.button.button == SDL_BUTTON_RIGHT)
        input.sendMouseButton(MouseButton::Right, down);
    else if (event.button.button == SDL_BUTTON_MIDDLE)
        input.sendMouseButton(MouseButton::Middle, down);
}

void WindowEvents::handleFinger(const SDL_Event& event) {
    // A touch pad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    Input& input = platform_.input();
    const glm::vec2 pixel = pixelOfFraction({event.tfinger.x, event.tfinger.y});
    const int finger = fingerNumber(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        input.sendPointerDown(pixel, finger);
    } else if (event.type == SDL_FINGERMOTION) {
        input.sendPointerMove(pixel, finger);
    } else {
        input.sendPointerUp(pixel, finger);
        // Frees the number after its last use. With fingers 0 and 1 down, lifting 0 lets the next
        // touch be 0 while the other stays 1.
        fingerIds_[finger] = kNoFinger;
    }
}

void WindowEvents::handleKey(const SDL_Event& event) {
    const std::optional<Key> key = keyOfCode(event.key.keysym.sym);
    const bool down = event.type == SDL_KEYDOWN;
    // A held key repeats SDL_KEYDOWN, which would flip the window back and forth. F11 still goes
    // on to the input.
    if (key == Key::F11 && down && !event.key.repeat)
        window_.toggleFullScreen();
    if (key)
        platform_.input().sendKey(*key, down);
}

// Gives a touch the index of its place in fingerIds_ as a small, steady number: the place that
// holds its id, else a free one, else a new one at the end.
int WindowEvents::fingerNumber(std::int64_t id) {
    auto slot = std::ranges::find(fingerIds_, id);
    if (slot == fingerIds_.end())
        slot = std::ranges::find(fingerIds_, kNoFinger);
    if (slot == fingerIds_.end())
        slot = fingerIds_.emplace(slot);
    *slot = id;
    return static_cast<int>(slot - fingerIds_.begin());
}

// In a window of 800 by 600 points and 1600 by 1200 pixels, the mouse at (200, 150) is a quarter
// from the left and the top, which gives pixel (400, 900).
glm::vec2 WindowEvents::pixelOfPoint(int x, int y) const {
    return pixelOfFraction(glm::vec2(x, y) / glm::vec2(window_.pointSize()));
}

glm::vec2 WindowEvents::pixelOfFraction(glm::vec2 fromTopLeft) const {
    return glm::vec2(fromTopLeft.x, 1 - fromTopLeft.y) * glm::vec2(window_.pixelSize());
}

} // namespace tess
