/*
 * Shows the one child of "bg" whose name is the index from the open data, with its fingers or its
 * mouse active to suit the platform.
 */
#include "guide/overlay/MS_FingerPopout.h"

#include "platform/Platform.h"

namespace tess {

TESS_COMPONENT(MS_FingerPopout);

void MS_FingerPopout::OpenView(const ViewData& data) {
    PopoutBase::OpenView(data);
    showOnly(data.valueOr<MS_FingerPopoutInfo>().OpenAnimIndex);
}

void MS_FingerPopout::CloseView(const ViewData& data) {
    PopoutBase::CloseView(data);
    showOnly(0);
}

void MS_FingerPopout::showOnly(int index) const {
    for (Node& demonstration : child("bg").children()) {
        demonstration.child("Fingers").setActive(platform().isPhone());
        demonstration.child("Mouse").setActive(!platform().isPhone());
        // Index 3 activates the child named "3" and hides its siblings.
        demonstration.setActive(demonstration.name() == std::to_string(index));
    }
}

} // namespace tess
