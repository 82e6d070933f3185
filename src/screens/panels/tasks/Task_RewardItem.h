#pragma once

#include "economy/rewards/RewardInfo.h"
#include "economy/save/records/UserTaskRewardInfo.h"
#include "framework/ui/UIBase.h"

namespace tess {

class Text;

/// A chest that liveness points open, daily or weekly as its record says. Pressing one that cannot be opened shows
/// what it holds, until the next tap.
class Task_RewardItem : public UIBase {
public:
    static void describe(Attributes& attributes);

    void Init(Shared<UserTaskRewardInfo> info);
    void Refresh();

    void update() override;
    void onDisable() override;

private:
    bool isDaily() const { return userTaskRewardInfo->curTaskRewardType == UserTaskRewardType::Daily; }
    bool isReached() const;
    RewardInfo contents() const;
    void fillPreview() const;
    void onRewardClick();
    void openWithAShow();

    Handle<Button> btn_Reward;
    Handle<Text> txt_Count;
    Shared<UserTaskRewardInfo> userTaskRewardInfo;
    float delayClickTime = 0;
};

} // namespace tess
