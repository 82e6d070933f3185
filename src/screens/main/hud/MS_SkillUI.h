#pragma once

#include "config/Record.h"
#include "framework/ui/UIBase.h"

#include <vector>

namespace tess {

class MainScenePanel;
struct UserSkillInfo;

/// One skill of the bar, hidden while it is locked. A press releases it. Its face darkens as the effect is used up, and
/// clears again over the cooldown.
class MS_SkillUIItem : public UIBase {
public:
    void Init(Shared<UserSkillInfo> info);
    void Refresh() const;

private:
    void release();

    Shared<UserSkillInfo> userSkillInfo;
};

/// The skill bar: the three skills in the order of the save, and the ad that makes them all ready. It also pays the
/// second skill, once for each release.
class MS_SkillUI : public UIBase {
public:
    void InitSkillItem();
    /// One frame of tapping the screen at the first skill's pace, while that acts. The game leaves those taps to the
    /// treasure box.
    void onSkill1Update(MainScenePanel& screen, Vec2 screenPoint);

private:
    void onRegisterEvent() override;
    void onSkillItemUpdate();
    void AD_onResetSkillClick();

    std::vector<Handle<MS_SkillUIItem>> skillItemArr;
    float delayTimer = 0;
    float continueTimer = 0;
};

} // namespace tess
