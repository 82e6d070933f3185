#pragma once

#include "framework/ui/UIBase.h"

namespace tess {

/// The strip that slides in over the main screen: the camera's speeds, two resets, and the way into the test panel.
class TestStrip : public UIBase {
public:
    void awake() override;

    /// From the left edge, wherever it stood.
    void slideIn();
    void slideOut();

private:
    /// Without a setting, the slider only shows its value.
    void bindSlider(std::string_view path, std::string_view caption, float* setting) const;
};

} // namespace tess
