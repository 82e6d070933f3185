#pragma once

#include "config/Record.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIBase.h"

namespace tess {

class Text;
struct UserSkillInfo;

/// One skill in the skill popout: locked behind a water level, ready to use, or counting down. It shows the live
/// record once a second for as long as it is on screen.
class MS_SkillPopoutItem : public UIBase {
public:
    void Init(Shared<UserSkillInfo> info);

    void CheckSkillState();
    void updateLv();

    Button& Btn_Use() const { return *btn_Use; }
    Button& Btn_UnLock() const { return *btn_UnLock; }
    Button& Btn_LevelUp() const { return *btn_LevelUp; }

private:
    void onRegisterEvent() override;
    void updateLanguage() override;

    void showLocked();
    void showUnlocked();
    void showCountdown();
    void ShowUpdateFx(int skillId);
    bool isTopLevel() const;

    void onUnLockClick();
    void onReleaseSkillClick();
    void onUpgradeSkillClick();

    Shared<UserSkillInfo> curUserSkillInfo;
    Handle<Node> tr_CD;
    Handle<Image> img_CDForward;
    Handle<Text> txt_CD;
    Handle<Text> txt_Lv;
    Handle<Button> btn_UnLock;
    Handle<Button> btn_Use;
    Handle<Button> btn_LevelUp;
};

} // namespace tess
