#pragma once

#include "config/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/ViewBase.h"

namespace tess {

struct UserSkillInfo;

/// Compares a skill with its next level, and sells that for diamonds. Its open data is a Shared<UserSkillInfo>.
class FT_SkillUpgradePopout : public PopoutBase {
public:
    static void describe(Attributes& attributes);

    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;

    /// The tutorial's present: the next upgrade costs nothing.
    void setFreeEvent();

    Button& Btn_Upgrade() const { return *btn_Upgrade; }
    Image& Img_NexDes() const;

private:
    void Refresh();
    void onUpgradeClick();
    void celebrate();

    Shared<UserSkillInfo> userSkillInfo;
    Handle<Button> btn_Upgrade;
    // The price's icon and the button, when the player can and cannot pay.
    SpritePtr sp_DimaondShow;
    SpritePtr sp_DimaondHide;
    SpritePtr sp_BtnShow;
    SpritePtr sp_BtnHide;
    bool setFree = false;
};

} // namespace tess
