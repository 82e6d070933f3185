#pragma once

#include "framework/ui/ViewBase.h"

namespace tess {

/// The open data of "MS_FingerPopout".
struct MS_FingerPopoutInfo {
    /// The number of a Gesture. Any other shows nothing.
    int OpenAnimIndex = 0;
};

/// Acts a gesture out over the tank: with fingers on a phone, and with the mouse on the desktop. It takes no presses.
class MS_FingerPopout : public PopoutBase {
public:
    void OpenView(const ViewData& data) override;
    void CloseView(const ViewData& data) override;

private:
    void showOnly(int index) const;
};

} // namespace tess
