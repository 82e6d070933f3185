#pragma once

#include "framework/ui/UIBase.h"
#include "screens/main/prosperity/ProsperityPanelInfo.h"

namespace tess {

class FingerUI;

/// The progress through the current stage of prosperity, and whether its reward waits. A press leaves the screen that
/// it is on for the prosperity panel. Its template is Prefabs/UI/Prosperity/ProsperityWidget.
class ProsperityWidget : public UIBase {
public:
    void Init(ProsperityEnterType screen, FingerUI& screenFinger);
    void updateProsperity();

    Button& Btn_Prosperity() const;

protected:
    virtual void leaveScreen() = 0;

private:
    void onRegisterEvent() override;
    void onProsperityBtnClick();

    ProsperityEnterType enterType = ProsperityEnterType::MainScene;
    Handle<FingerUI> finger;
};

} // namespace tess
