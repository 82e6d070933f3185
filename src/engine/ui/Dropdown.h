#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace tess {

/// A choice among texts. Its child "Label" is a Text that shows the chosen one. A click opens its child "List" above
/// all else, with a copy of the Toggle "List/Item" for each option, whose first Text shows it; a click anywhere closes
/// the list again.
class Dropdown : public Selectable, public ClickHandler {
public:
    static void describe(Attributes& attributes);

    /// On a change only, also one made by code.
    Signal<int> onValueChanged;

    int value() const { return value_; }
    /// The value is kept within the options.
    void setValue(int value);
    void setValueWithoutNotify(int value);

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options);

    bool isOpen() const { return static_cast<bool>(blocker_); }
    void show();
    void hide();

    void onPointerClick(PointerEvent& event) override;
    void onEnable() override { hide(); }
    void onDisable() override;
    void onAttributesChanged() override { setValueWithoutNotify(value_); }

private:
    void addRow(const Node& item, int option);
    void addBlocker();

    std::vector<std::string> options_;
    int value_ = 0;
    std::vector<Handle<Node>> rows_;
    Handle<Node> blocker_;
};

} // namespace tess
