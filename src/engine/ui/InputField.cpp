/*
 * Edits a single line of text from the keyboard while the field has focus. Each frame, update
 * filters the typed characters into a copy of the line, hands it to setText and then redraws, so
 * that the caret blinks even without typing. Typing and code both change the line through setText,
 * which is where onValueChanged is raised.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"
#include "platform/Input.h"

namespace tess {

TESS_COMPONENT(InputField);

void InputField::describe(Attributes& attributes) {
    Selectable::describe(attributes);
    attributes.add("text", &InputField::text_);
    attributes.add("limit", &InputField::characterLimit_);
    attributes.choice("content", &InputField::content_,
                      {{"any", Content::Any}, {"integer", Content::Integer}, {"decimal", Content::Decimal}});
}

void InputField::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    show();
    onValueChanged(text_);
}

void InputField::onPointerDown(PointerEvent& /*event*/) {
    focused_ = isInteractable();
}

void InputField::update() {
    if (!focused_)
        return;
    takeTyping();
    const bool pressedElsewhere = input().mouseDown() && !rectTransform().containsScreenPoint(input().mousePosition());
    if (pressedElsewhere || input().keyDown(Key::Return) || input().keyDown(Key::Escape))
        endEdit();
    show();
}

void InputField::takeTyping() {
    const bool erases = input().keyTyped(Key::Backspace) && !text_.empty();
    if (!erases && input().text().empty())
        return;
    // Backspace drops the last character, not the last byte, and text typed in the same frame is
    // appended after that. Working on a copy means one onValueChanged per frame at most.
    std::string line(erases ? utf8::prefix(text_, utf8::length(text_) - 1) : text_);
    for (std::string_view typed = input().text(); !typed.empty();) {
        // The bytes are viewed before utf8::take moves `typed` past them.
        const std::string_view bytes = utf8::prefix(typed, 1);
        if (accepts(line, utf8::take(typed)))
            line += bytes;
    }
    setText(std::move(line));
}

bool InputField::accepts(const std::string& before, char32_t character) const {
    // The limit counts characters, not bytes: at a limit of 3, "12" still takes a "3", and "123"
    // takes nothing more.
    if (character < ' ' || (characterLimit_ > 0 && static_cast<int>(utf8::length(before)) >= characterLimit_))
        return false;
    if (content_ == Content::Any || (character >= '0' && character <= '9'))
        return true;
    if (character == '.')
        return content_ == Content::Decimal && before.find('.') == std::string::npos;
    return character == '-' && before.empty();
}

void InputField::endEdit() {
    // Focus is cleared before the signal, so a handler that disables the field does not raise it
    // twice.
    if (std::exchange(focused_, false))
        onEndEdit(text_);
}

void InputField::onDisable() {
    Selectable::onDisable();
    endEdit();
}

void InputField::show() {
    auto& shown = node().child<Text>("Text");
    // Typed markup has to appear as it was typed.
    shown.setRichText(false);
    shown.setText(text_);
    if (Node* placeholder = node().find("Placeholder"))
        placeholder->setActive(text_.empty());
    Node* caret = node().find("Caret");
    if (!caret)
        return;
    constexpr double kLitShare = 0.6;
    caret->setActive(focused_ && std::fmod(Time::realSinceStart(), 1) < kLitShare);
    const Rect box = shown.rectTransform().rect();
    caret->setPosition(shown.node().transformPoint({box.min.x + shown.arranged().end().x, box.center().y, 0}));
}

} // namespace tess
