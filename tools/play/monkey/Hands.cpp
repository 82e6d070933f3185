#include "play/monkey/Hands.h"

#include "play/Driver.h"
#include "play/Pointer.h"
#include "play/WidgetPath.h"

namespace tess {
namespace {

std::string spelled(Vec2 point) {
    const Vec2 pixel = flipped(point);
    return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y);
}

} // namespace

Hands::Hands(Driver& driver, const std::string& scriptFile) : driver_(driver) {
    if (scriptFile.empty())
        return;
    script_.open(scriptFile);
    if (!script_)
        refuse("cannot write {}", scriptFile);
}

void Hands::tap(Vec2 point) {
    play("tap {}{}", spelled(point), remark(point));
}

void Hands::drag(Vec2 from, Vec2 to) {
    play("drag {} {}{}", spelled(from), spelled(to), remark(from));
}

void Hands::dragTwo(Vec2 from, Vec2 to, Vec2 secondFrom, Vec2 secondTo) {
    play("drag-two {} {} {} {}{}{}", spelled(from), spelled(to), spelled(secondFrom), spelled(secondTo), remark(from),
         remark(secondFrom));
}

void Hands::pointerEvent(std::string_view command, Vec2 point, int finger) {
    play("{} {} {}{}", command, spelled(point), finger, remark(point));
}

void Hands::playLine(const std::string& line) {
    // Flushed first, since this may be the line that the program does not survive.
    if (script_.is_open())
        script_ << line << '\n' << std::flush;
    if (const Json answer = driver_.execute(line); answer.contains("error"))
        refuse("{}: {}", line, answer["error"].get<std::string>());
}

std::string Hands::remark(Vec2 point) const {
    // Looked up also without a script: it lays the UI out, and writing a run down must not change it.
    const Node* hit = uiSystem().raycast(point);
    return hit && script_.is_open() ? " # " + pathOf(*hit) : "";
}

std::vector<WidgetView> pressableWidgets() {
    std::vector<WidgetView> widgets = uiSystem().shownWidgets();
    std::erase_if(widgets, [](const WidgetView& widget) { return !widget.pressable; });
    return widgets;
}

Vec2 onScreen(float x, float y) {
    return Vec2(platform().screenSize()) * Vec2(x, y);
}

} // namespace tess
