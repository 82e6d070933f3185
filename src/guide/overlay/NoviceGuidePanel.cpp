/*
 * Puts the tutorial's dialogue, finger, blocker and masks behind one panel and passes each call on
 * to the part concerned. InitView finds these parts and has to run before the other methods, which
 * go straight through the handles. CloseView clears up after a step, and ReleaseView tells
 * NoviceGuideMgr that the overlay is gone.
 */
#include "guide/overlay/NoviceGuidePanel.h"

#include "guide/NoviceGuideMgr.h"
#include "guide/overlay/NG_Dialog.h"
#include "guide/overlay/NG_Finger.h"
#include "guide/overlay/NG_MaskCtrl.h"

namespace tess {

TESS_COMPONENT(NoviceGuidePanel);

void NoviceGuidePanel::InitView(const ViewData& /*data*/) {
    nG_Dialog = node().getInChildren<NG_Dialog>(Search::All);
    nG_Finger = node().getInChildren<NG_Finger>(Search::All);
    nG_MaskCtrl = node().getInChildren<NG_MaskCtrl>(Search::All);
    nG_Dialog->Init();
    nG_Finger->CloseFinger();
    nG_MaskCtrl->Init();
    CheckInit();
}

void NoviceGuidePanel::CloseView(const ViewData& data) {
    closeDialogue();
    closeFinger();
    // The lifted widgets are nodes handed in by the caller, so their added canvases would outlast
    // the panel without this.
    hideTargetHightLight();
    nG_MaskCtrl->clearRectTarget();
    setMaskAll(false);
    PanelBase::CloseView(data);
}

void NoviceGuidePanel::ReleaseView() {
    NoviceGuideMgr::getInst().onOverlayReleased();
}

void NoviceGuidePanel::OpenDialogue(const std::vector<std::string>& lines, int posType, Action onceCallBack,
                                    Action overCallback, bool immdiately) const {
    nG_Dialog->showDialogTxt(lines, std::move(onceCallBack), std::move(overCallback), immdiately);
    // Without lines no dialogue starts, but the box still moves.
    nG_Dialog->LoadDialogStyle(posType);
}

void NoviceGuidePanel::nextDialogClick(bool immdiately) const {
    nG_Dialog->nextDialogClick(immdiately);
}

void NoviceGuidePanel::showTapPrompt(bool shown) const {
    nG_Dialog->showTapPrompt(shown);
}

// Ends the dialogue without running its callbacks, so a caller that waits for the end is not told.
void NoviceGuidePanel::closeDialogue() const {
    nG_Dialog->closeDialogue();
}

void NoviceGuidePanel::openFinger_UI(Node* target) const {
    nG_Finger->OpenFinger_UI(target);
}

void NoviceGuidePanel::openFinger_3D(Vec3 point) const {
    nG_Finger->OpenFinger_3D(point);
}

void NoviceGuidePanel::closeFinger() const {
    nG_Finger->CloseFinger();
}

// Also null while the finger stands over a 3D point, although it is visible then.
Node* NoviceGuidePanel::fingerTarget() const {
    return nG_Finger->pointedAt();
}

void NoviceGuidePanel::setMaskAll(bool isOn, bool isInvisible) const {
    nG_MaskCtrl->setMaskAll(isOn, isInvisible);
}

void NoviceGuidePanel::holdInput() const {
    nG_MaskCtrl->holdInput();
}

void NoviceGuidePanel::setMaskEventPenetrate(Node* target) const {
    nG_MaskCtrl->setMaskEventPenetrate(target);
}

// Takes down the blocker and its pass-through as well, so a caller that wants either must set it
// afterwards.
void NoviceGuidePanel::setCircleTarget(Node& target, bool isPauseGame, float timer) const {
    nG_MaskCtrl->setCircleTarget(target, isPauseGame, timer);
}

void NoviceGuidePanel::setRectTarget(Node& target, bool isPauseGame, float timer) const {
    nG_MaskCtrl->setRectTarget(target, isPauseGame, timer);
}

// Leaves the dialogue, the finger and the lifted widgets alone.
void NoviceGuidePanel::clearAllTarget() const {
    nG_MaskCtrl->clearAllTarget();
}

} // namespace tess
