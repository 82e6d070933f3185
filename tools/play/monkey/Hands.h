#pragma once

#include "engine/ui/UISystem.h"
#include "play/Arguments.h"

#include <fstream>

namespace tess {

class Driver;

/// Plays through the driver's own commands, so that whatever was done can be written down as a script that does the
/// same again. A command that fails is refused in turn. Points are the game's, from the bottom left.
class Hands {
public:
    /// No script is written if the file name is empty.
    explicit Hands(Driver& driver, const std::string& scriptFile = "");

    Driver& driver() const { return driver_; }

    template <class... Args>
    void play(fmt::format_string<Args...> format, Args&&... args) {
        playLine(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    void tap(Vec2 point);
    void press(Vec2 point, int finger = 0) { pointerEvent("down", point, finger); }
    void move(Vec2 point, int finger = 0) { pointerEvent("move", point, finger); }
    void release(Vec2 point, int finger = 0) { pointerEvent("up", point, finger); }
    void drag(Vec2 from, Vec2 to);
    void dragTwo(Vec2 from, Vec2 to, Vec2 secondFrom, Vec2 secondTo);

private:
    void playLine(const std::string& line);
    void pointerEvent(std::string_view command, Vec2 point, int finger);
    /// A comment for the script that says what lies under a point.
    std::string remark(Vec2 point) const;

    Driver& driver_;
    std::ofstream script_;
};

/// The widgets that a press would reach now, in drawing order.
std::vector<WidgetView> pressableWidgets();

/// The point that lies at these shares of the screen's width and height.
Vec2 onScreen(float x, float y);

} // namespace tess
