#pragma once

#include "framework/ui/UIBase.h"

#include <array>

namespace tess {

class FingerUI;
class Image;
class Text;
class Tween;

/// The bottom of the main screen: the water level, what a tap earns, the three buttons that raise the level, and the
/// bar that fills toward the next doubling. The two larger buttons slide out for a while after each raise.
class WaterLevelUI : public UIBase {
public:
    /// While the advanced gift's button is hidden, a raise may offer that gift.
    void Init(FingerUI& screenFinger, Node& advancedGiftButton);

private:
    struct LevelUpButton {
        int levels = 0;
        Handle<Button> button;
        Handle<Text> price;
        Handle<Text> gain;
    };

    void onRegisterEvent() override;
    void updateLanguage() override { updateWaterLv(); }

    LevelUpButton bindLevelUp(int levels);
    void updateWaterLv();
    void updateClickEarning();
    void updateUserEarningEvent();
    void updateReward();

    void onLevelUpClick(int levels);
    void onUpgradeRewradBtnClick();
    void offerAdvancedGift() const;
    void onRewardForwardAnim();
    void celebrate(std::string_view clip, std::string_view sparkles) const;

    void onLevelUpBtnGroupAnimOpen();
    void onLevelUpBtnGroupAnimClose();
    Tween& slideButtonsTo(float spacing);
    void showLargerButtons(bool shown) const;

    std::array<LevelUpButton, 3> levelUps;
    Handle<Button> btn_UpgradeReward;
    Handle<Image> img_RewardForward;
    Handle<FingerUI> finger;
    Handle<Node> btn_GiftAdvance;
    Handle<Tween> rewardForwardTW;
    TaskId levelUpBtnGroupTimer{};
    bool isLevelUpBtnGroupOpen = false;
};

} // namespace tess
