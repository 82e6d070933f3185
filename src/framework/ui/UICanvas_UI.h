#pragma once

#include "framework/ui/UIBase.h"

namespace tess {

/// For trying things out on a UI root that has a "Button" and an "Image/Text/Toggle": it runs an action for each.
/// The game's own root has neither.
class UICanvas_UI : public UIBase {
public:
    Action onButton_ButtonClick;
    std::function<void(bool)> onToggle_ToggleValueChanged;

    void awake() override;
};

} // namespace tess
