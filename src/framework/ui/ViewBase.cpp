/*
 * Lets a view close or release itself through UIViewMgr, by its registered name or else its node's
 * name.
 */
#include "framework/ui/ViewBase.h"

#include "framework/ui/UIViewMgr.h"

namespace tess {

void ViewBase::onCloseView(const ViewData& datas) {
    UIViewMgr::getInst().CloseView(registeredName(), datas);
    UIViewMgr::getInst().closeUIGaussianBlur();
}

void ViewBase::onReleaseView(bool isDeleteGaussianBlur) {
    UIViewMgr::getInst().ReleaseView(registeredName());
    // The release can destroy this view, so nothing after it reads a member.
    if (isDeleteGaussianBlur)
        UIViewMgr::getInst().closeUIGaussianBlur();
}

std::string_view ViewBase::registeredName() const {
    return uIRegisterData ? uIRegisterData->uiName : std::string_view(node().name());
}

} // namespace tess
