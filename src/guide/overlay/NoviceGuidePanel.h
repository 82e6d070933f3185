#pragma once

#include "framework/ui/ViewBase.h"
#include "guide/overlay/NG_HightLight.h"

#include <string>
#include <vector>

namespace tess {

class NG_Dialog;
class NG_Finger;
class NG_MaskCtrl;

/// The tutorial's overlay: the guide fish's dialogue, the finger, the blocker and the widgets that are lifted above it.
/// Closing it takes away all that a step has put there.
class NoviceGuidePanel : public PanelBase {
public:
    void InitView(const ViewData& data) override;
    void CloseView(const ViewData& data) override;
    void ReleaseView() override;

    /// See NG_Dialog.
    void OpenDialogue(const std::vector<std::string>& lines, int posType, Action onceCallBack, Action overCallback,
                      bool immdiately) const;
    void nextDialogClick(bool immdiately) const;
    void showTapPrompt(bool shown) const;
    void closeDialogue() const;

    void openFinger_UI(Node* target) const;
    void openFinger_3D(Vec3 point) const;
    void closeFinger() const;
    Node* fingerTarget() const;

    void setRectTargetHightLight(int sortingOrder, bool isRaycaster, const std::vector<Handle<Node>>& targets) {
        nG_HightLight.setRectTargetHightLight(sortingOrder, isRaycaster, targets);
    }
    void setTargetHightLight(const std::vector<Handle<Node>>& objects) { nG_HightLight.setTargetHightLight(objects); }
    void hideTargetHightLight() { nG_HightLight.hideTargetHightLight(); }

    /// See NG_MaskCtrl.
    void setMaskAll(bool isOn, bool isInvisible = false) const;
    void holdInput() const;
    void setMaskEventPenetrate(Node* target) const;
    void setCircleTarget(Node& target, bool isPauseGame, float timer) const;
    void setRectTarget(Node& target, bool isPauseGame, float timer) const;
    void clearAllTarget() const;

private:
    Handle<NG_Dialog> nG_Dialog;
    Handle<NG_Finger> nG_Finger;
    Handle<NG_MaskCtrl> nG_MaskCtrl;
    NG_HightLight nG_HightLight;
};

} // namespace tess
