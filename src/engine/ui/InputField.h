#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace tess {

/// One line that the player types. A press gives it the keyboard; Return, Escape or a press elsewhere takes it away.
/// Its child "Text" shows the line. An optional child "Placeholder" is shown while that is empty, and an optional
/// child "Caret" blinks at its end.
class InputField : public Selectable {
public:
    enum class Content { Any, Integer, Decimal };

    InputField() : Selectable(false) {}
    static void describe(Attributes& attributes);

    /// On a change only, also one made by code.
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    bool isFocused() const { return focused_; }

    void onPointerDown(PointerEvent& event) override;
    void onEnable() override { show(); }
    void update() override;
    void onDisable() override;

private:
    void takeTyping();
    bool accepts(const std::string& before, char32_t character) const;
    void endEdit();
    void show();

    std::string text_;
    Content content_ = Content::Any;
    /// 0 for none.
    int characterLimit_ = 0;
    bool focused_ = false;
};

} // namespace tess
