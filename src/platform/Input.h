#pragma once

#include "platform/Key.h"
#include "platform/Profile.h"

#include <glm/vec2.hpp>

#include <array>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tess {

enum class MouseButton { Left, Right, Middle, Count };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int finger = 0; ///< The same for as long as the finger stays down.
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0};
    glm::vec2 delta{0}; ///< Since the last frame.
};

/// The mouse, the keys and the fingers as they stand for one whole frame. Points are pixels from the bottom left.
///
/// The window, the play driver or a test sends events, and nextFrame() takes them in. A button, key or finger changes
/// at most once a frame and later events wait their turn, so the quickest click is still a press and then a release.
/// On a desktop finger 0 is the mouse and its left button. On a phone the mouse follows the first touch, or while no
/// finger is down the mouse itself, and it stands in for two fingers as well (gestureTouches()).
class Input {
public:
    explicit Input(Profile profile) : profile_(profile) {}

    glm::vec2 mousePosition() const { return mousePosition_; }
    /// How far the mouse has moved since the last frame: 0.1 a pixel.
    glm::vec2 mouseAxes() const;
    /// 0.1 a notch, positive away from the player.
    float wheel() const { return wheel_; }

    bool mouseDown(MouseButton button = MouseButton::Left) const { return stateOf(button).wentDown(); }
    bool mouseHeld(MouseButton button = MouseButton::Left) const { return stateOf(button).held; }
    bool mouseUp(MouseButton button = MouseButton::Left) const { return stateOf(button).wentUp(); }

    bool keyDown(Key key) const { return stateOf(key).wentDown(); }
    bool keyHeld(Key key) const { return stateOf(key).held; }
    bool keyUp(Key key) const { return stateOf(key).wentUp(); }
    /// The key went down or repeats, as an editing key does in a text field.
    bool keyTyped(Key key) const { return stateOf(key).typed; }
    /// What was typed this frame, in UTF-8.
    const std::string& text() const { return text_; }

    /// Oldest first. A lifted finger stays for one frame, as Ended or Canceled. Always empty on a desktop.
    std::span<const Touch> touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// What gestures are read from: the touches, or on a phone while no finger is down, two fingers of the mouse's for
    /// the gestures that one finger cannot make. The wheel pinches them about the pointer, spreading them for a turn
    /// away from the player, and a drag with the right button moves them together. They are kept out of touches(), so
    /// that they never tap or press anything.
    std::span<const Touch> gestureTouches() const;

    void sendPointerDown(glm::vec2 position, int finger = 0);
    void sendPointerMove(glm::vec2 position, int finger = 0);
    void sendPointerUp(glm::vec2 position, int finger = 0);
    /// For the right and middle buttons; the left one is a pointer.
    void sendMouseButton(MouseButton button, bool down);
    void sendWheel(float notches);
    /// A key that is already down repeats.
    void sendKey(Key key, bool down);
    void sendText(std::string text);
    /// Lets go of everything, as when the game is put away: touches are cancelled.
    void sendCancel();

    void nextFrame();

private:
    struct Switch {
        bool held = false;
        bool changed = false;
        bool typed = false;

        bool wentDown() const { return changed && held; }
        bool wentUp() const { return changed && !held; }
        bool set(bool down);
    };

    struct PointerEvent {
        TouchPhase phase;
        glm::vec2 position;
        int finger;
    };
    struct ButtonEvent {
        MouseButton button;
        bool down;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };
    struct WheelEvent {
        float notches;
    };
    struct TextEvent {
        std::string text;
    };
    struct CancelEvent {};
    using Event = std::variant<PointerEvent, ButtonEvent, KeyEvent, WheelEvent, TextEvent, CancelEvent>;

    const Switch& stateOf(MouseButton button) const { return buttons_[static_cast<std::size_t>(button)]; }
    const Switch& stateOf(Key key) const { return keys_[static_cast<std::size_t>(key)]; }

    void forgetLastFrame();
    // Each answers false if the event has to wait for the next frame.
    bool take(const PointerEvent& event);
    bool take(const ButtonEvent& event);
    bool take(const KeyEvent& event);
    bool take(const WheelEvent& event);
    bool take(const TextEvent& event);
    bool take(const CancelEvent& event);
    bool takeAsMouse(const PointerEvent& event);
    bool takeAsTouch(const PointerEvent& event);
    void hover(glm::vec2 position);
    void followFirstTouch();
    /// Lands the mouse's two fingers, spreads them as the wheel asks, or lifts them when nothing holds them down.
    void pinchMouseFingers();

    Profile profile_;
    std::vector<Event> waiting_;
    glm::vec2 mousePosition_{0};
    glm::vec2 mouseDelta_{0};
    float wheel_ = 0;
    std::array<Switch, static_cast<std::size_t>(MouseButton::Count)> buttons_;
    std::array<Switch, static_cast<std::size_t>(Key::Count)> keys_;
    std::string text_;
    std::vector<Touch> touches_;
    /// None or two.
    std::vector<Touch> mouseFingers_;
    /// How many pixels further apart the wheel has still to bring the mouse's fingers.
    float unspread_ = 0;
};

/// The current platform's input.
Input& input();

} // namespace tess
