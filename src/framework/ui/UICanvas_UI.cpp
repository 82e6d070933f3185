/*
 * Binds one button and one toggle on waking, and reads the public actions at each event, so they
 * may be set later.
 */
#include "framework/ui/UICanvas_UI.h"

namespace tess {

TESS_COMPONENT(UICanvas_UI);

void UICanvas_UI::awake() {
    bindSilentButton("Button", [this] {
        if (onButton_ButtonClick)
            onButton_ButtonClick();
    });
    bindToggle("Image/Text/Toggle", [this](bool isOn) {
        if (onToggle_ToggleValueChanged)
            onToggle_ToggleValueChanged(isOn);
    });
}

} // namespace tess
