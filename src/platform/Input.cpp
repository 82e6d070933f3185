/*
 * Queues events as they are sent and turns them into a state that holds still for a frame.
 * nextFrame() clears what belonged to the last frame, then hands the queue in order to the take()
 * overloads until one answers false. On a phone it then derives the left button and the pointer
 * from the touches, and after that the mouse's fingers from the wheel and the right button.
 */
#include "platform/Input.h"

#include <algorithm>

namespace tess {
namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

/// The mouse's fingers are numbered apart from the real ones.
constexpr int kLeftMouseFinger = -2;
constexpr int kRightMouseFinger = -3;
/// They land side by side, this far apart, with the pointer between them.
constexpr float kMouseFingerSpan = 400;
/// Pinched closer, they lift, and land apart again for the rest of the pinch.
constexpr float kLeastMouseFingerSpan = 100;
/// As far as brings the phone's camera one closer, which is what a notch does on a desktop.
constexpr float kSpreadPerNotch = 25;

bool isLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

// A touch in one of these phases has used up its change for this frame, so further events for it
// wait.
bool hasJustChanged(const Touch& touch) {
    return touch.phase == TouchPhase::Began || isLifted(touch);
}

// Several moves in one frame add up: from x 10 to 14 and on to 20 gives a delta of 10. A move to
// the same spot leaves the phase alone.
void moveTo(Touch& touch, glm::vec2 position) {
    if (position != touch.position)
        touch.phase = TouchPhase::Moved;
    touch.delta += position - touch.position;
    touch.position = position;
}

// Lifted touches have been shown for their frame and go; the others begin the new one at rest, so
// Began lasts a single frame too.
void settle(std::vector<Touch>& touches) {
    std::erase_if(touches, isLifted);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {0, 0};
    }
}

} // namespace

// Answers false, changing nothing, if the switch has already changed in this frame. Setting the
// state it already has is accepted and leaves the frame's one change unused.
bool Input::Switch::set(bool down) {
    if (changed)
        return false;
    changed = held != down;
    held = down;
    return true;
}

glm::vec2 Input::mouseAxes() const {
    return mouseDelta_ * kAxisPerPixel;
}

std::span<const Touch> Input::gestureTouches() const {
    // The span views the member itself, so it must not be kept beyond the next call of
    // nextFrame().
    return touches_.empty() ? mouseFingers_ : touches_;
}

void Input::sendPointerDown(glm::vec2 position, int finger) {
    waiting_.emplace_back(PointerEvent{TouchPhase::Began, position, finger});
}

void Input::sendPointerMove(glm::vec2 position, int finger) {
    waiting_.emplace_back(PointerEvent{TouchPhase::Moved, position, finger});
}

void Input::sendPointerUp(glm::vec2 position, int finger) {
    waiting_.emplace_back(PointerEvent{TouchPhase::Ended, position, finger});
}

void Input::sendMouseButton(MouseButton button, bool down) {
    waiting_.emplace_back(ButtonEvent{button, down});
}

void Input::sendWheel(float notches) {
    waiting_.emplace_back(WheelEvent{notches});
}

void Input::sendKey(Key key, bool down) {
    waiting_.emplace_back(KeyEvent{key, down});
}

void Input::sendText(std::string text) {
    waiting_.emplace_back(TextEvent{std::move(text)});
}

void Input::sendCancel() {
    waiting_.emplace_back(CancelEvent{});
}

void Input::nextFrame() {
    forgetLastFrame();
    auto next = waiting_.begin();
    // The first event that has to wait holds back everything behind it, so text typed after a
    // waiting click cannot overtake the click.
    while (next != waiting_.end() && std::visit([this](const auto& event) { return take(event); }, *next))
        ++next;
    waiting_.erase(waiting_.begin(), next);
    if (profile_ == Profile::Phone) {
        followFirstTouch();
        pinchMouseFingers();
    }
}

void Input::forgetLastFrame() {
    mouseDelta_ = {0, 0};
    wheel_ = 0;
    text_.clear();
    for (Switch& button : buttons_)
        button = {.held = button.held};
    for (Switch& key : keys_)
        key = {.held = key.held};
    settle(touches_);
    settle(mouseFingers_);
}

bool Input::take(const PointerEvent& event) {
    return profile_ == Profile::Phone ? takeAsTouch(event) : takeAsMouse(event);
}

bool Input::take(const ButtonEvent& event) {
    return buttons_[static_cast<std::size_t>(event.button)].set(event.down);
}

bool Input::take(const KeyEvent& event) {
    Switch& key = keys_[static_cast<std::size_t>(event.key)];
    if (!key.set(event.down))
        return false;
    // A repeat finds the key already held, so it sets typed without changed. One that comes in the
    // same frame as the press waits for the next.
    key.typed |= event.down;
    return true;
}

bool Input::take(const WheelEvent& event) {
    wheel_ += event.notches * kAxisPerNotch;
    // The spread stays owed until pinchMouseFingers() works it off, which can take several frames:
    // 2 notches add 50 pixels.
    if (profile_ == Profile::Phone)
        unspread_ += event.notches * kSpreadPerNotch;
    return true;
}

bool Input::take(const TextEvent& event) {
    text_ += event.text;
    return true;
}

bool Input::take(const CancelEvent&) {
    // Waits for a frame without presses or releases. Otherwise set(false) would be refused for a
    // switch that has just changed, and a touch that has just begun would be canceled before it
    // was seen.
    if (std::ranges::any_of(buttons_, &Switch::changed) || std::ranges::any_of(keys_, &Switch::changed) ||
        std::ranges::any_of(touches_, hasJustChanged) || std::ranges::any_of(mouseFingers_, hasJustChanged))
        return false;
    for (Switch& button : buttons_)
        button.set(false);
    for (Switch& key : keys_)
        key.set(false);
    for (Touch& touch : touches_)
        touch.phase = TouchPhase::Canceled;
    for (Touch& finger : mouseFingers_)
        finger.phase = TouchPhase::Canceled;
    // Spread still owed would make the mouse's fingers land again.
    unspread_ = 0;
    return true;
}

bool Input::takeAsMouse(const PointerEvent& event) {
    if (event.finger != 0)
        return true;
    // Moves wait too, so that a press or release is seen where it happened.
    Switch& left = buttons_.front();
    if (left.changed)
        return false;
    if (event.phase != TouchPhase::Moved)
        left.set(event.phase == TouchPhase::Began);
    // A press drops the movement gathered earlier in the frame, so the way to the point pressed
    // does not count as a drag.
    mouseDelta_ = event.phase == TouchPhase::Began ? glm::vec2(0) : mouseDelta_ + event.position - mousePosition_;
    mousePosition_ = event.position;
    return true;
}

bool Input::takeAsTouch(const PointerEvent& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    // A finger that is not down can land or hover. Its release is dropped, as happens to the real
    // release that follows a cancel.
    if (touch == touches_.end()) {
        if (event.phase == TouchPhase::Began)
            touches_.push_back({.finger = event.finger, .position = event.position});
        else if (event.phase == TouchPhase::Moved)
            hover(event.position);
        return true;
    }
    if (hasJustChanged(*touch))
        return false;
    moveTo(*touch, event.position);
    // Set after moveTo(), which may have made it Moved; the last stretch still counts in the
    // delta.
    if (event.phase == TouchPhase::Ended)
        touch->phase = TouchPhase::Ended;
    return true;
}

// Only the mouse moves without a finger down.
void Input::hover(glm::vec2 position) {
    if (!touches_.empty())
        return;
    // The distance is taken from the old mousePosition_, so the fingers must move before it is
    // updated.
    if (mouseHeld(MouseButton::Right))
        for (Touch& finger : mouseFingers_)
            if (!hasJustChanged(finger))
                moveTo(finger, finger.position + position - mousePosition_);
    mouseDelta_ += position - mousePosition_;
    mousePosition_ = position;
}

void Input::followFirstTouch() {
    // all_of() is true for an empty list as well, so no touch means released. With two fingers
    // down, lifting one keeps the button held.
    buttons_.front().set(!std::ranges::all_of(touches_, isLifted));
    if (touches_.empty())
        return;
    // When the first finger has gone, the next one takes its place: the position jumps, but the
    // delta is that finger's own and does not.
    mousePosition_ = touches_.front().position;
    mouseDelta_ = touches_.front().delta;
}

void Input::pinchMouseFingers() {
    if (mouseFingers_.empty()) {
        const glm::vec2 halfSpan(kMouseFingerSpan / 2, 0);
        if (unspread_ != 0 || mouseHeld(MouseButton::Right))
            mouseFingers_ = {{.finger = kLeftMouseFinger, .position = mousePosition_ - halfSpan},
                             {.finger = kRightMouseFinger, .position = mousePosition_ + halfSpan}};
        return;
    }
    Touch& left = mouseFingers_[0];
    Touch& right = mouseFingers_[1];
    // The two fingers land, lift and are canceled together, so the left one answers for both.
    // Landing takes a frame of its own before any spreading.
    if (hasJustChanged(left))
        return;
    // Limits closing to the least span. With -350 owed and the fingers 400 apart, max(-350, 100 -
    // 400) closes 300 and leaves -50 owed.
    const float spread = std::max(unspread_, kLeastMouseFingerSpan - (right.position.x - left.position.x));
    if (spread != 0) {
        moveTo(left, left.position - glm::vec2(spread / 2, 0));
        moveTo(right, right.position + glm::vec2(spread / 2, 0));
        unspread_ -= spread;
    } else if (left.phase == TouchPhase::Stationary && (unspread_ != 0 || !mouseHeld(MouseButton::Right))) {
        left.phase = right.phase = TouchPhase::Ended;
    }
}

} // namespace tess
