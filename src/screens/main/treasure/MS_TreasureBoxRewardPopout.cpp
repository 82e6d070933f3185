/*
 * Shows the prize of a ready box and hands it over once the lid has had time to lift. InitView
 * picks the slot, and OpenView sets up the buttons and the prize's look from the box's state,
 * where State_2 means items and State_3 a rarity. Both reward buttons end in onGetRewardEvent, one
 * of them by way of a rewarded ad. From there grantAfter receives two callbacks that share
 * takePrize and differ only in whether the prize is presented or granted at once.
 */
#include "screens/main/treasure/MS_TreasureBoxRewardPopout.h"

#include "economy/rewards/AllRewardMgr.h"
#include "economy/save/records/UserTreasureBoxInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/language/LanguageBase.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/main/treasure/BoxPrize.h"
#include "services/ads/AdManager.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"
#include "world/placement/LandEntity.h"
#include "world/treasure/FT_TreasureBoxController.h"

namespace tess {
namespace {

constexpr float kCameraDistance = 12;
constexpr int kWithAVideoText = 93205;
constexpr int kJustOpenText = 93206;
constexpr int kThisPrizeText = 93207;
constexpr int kKeptForYouText = 93210;
constexpr float kSecondsToLiftLid = 1.5F;
constexpr float kSecondsToLinger = 0.5F;

RewardInfo itemsIn(const UserTreasureBoxInfo& box, int slot, bool isAds) {
    // A slot without a reward gives an empty RewardInfo, so callers need no check of their own.
    return (isAds ? box.getRandomRewardInfo_Ads(slot) : box.getRandomRewardInfo_Normal(slot)).value_or(RewardInfo{});
}

/// Hands `grant` the items, or the rarity if the box holds one, and starts the wait for the next prize. That wait
/// starts before a rarity is granted, which may hand it back to the box.
void takePrize(UserTreasureBoxInfo& box, const RewardInfo& items, auto grant) {
    FT_TreasureBoxController& controller = FishTankMgr::getInst().TreasureBoxController();
    // In any state but these two nothing is granted or reset, and only the data point is sent.
    if (box.state == TreasureBoxState::State_2) {
        grant(items);
        controller.ResetTreasureState();
    } else if (box.state == TreasureBoxState::State_3) {
        // Read before the index moves on, and kept as a copy, so that grant gets this very prize
        // after the reset.
        const BoxRewardInfo rarity = box.getReward2Info();
        ++box.curReward2Index;
        controller.ResetTreasureState();
        grant(rarity);
    }
    // Sent last, so it reports the state that the reset and the grant leave behind.
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Luckychest_reward_State, static_cast<int>(box.state));
}

void show(const BoxPrize::Look& prize, Text& name, Image& icon) {
    name.setText(prize.name);
    // An empty path leaves the icon's present sprite alone, while the name is overwritten even by
    // an empty one.
    if (!prize.iconPath.empty())
        icon.setSprite(prize.iconPath);
}

} // namespace

TESS_COMPONENT(MS_TreasureBoxRewardPopout);

void MS_TreasureBoxRewardPopout::InitView(const ViewData& data) {
    userTreasureBoxInfo = data.get<Shared<UserTreasureBoxInfo>>();
    rewardIndex = userTreasureBoxInfo->getRandomRewardIndex();
    bindButton("bg/Btn_Normal", [this] { onGetRewardEvent(false); });
    bindButton("bg/Btn_Ads", &MS_TreasureBoxRewardPopout::onAdsClick);
    bindButton("bg/Btn_Close", [this] {
        onCloseView();
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Luckychest_Close);
    });
    CheckInit();
}

void MS_TreasureBoxRewardPopout::OpenView(const ViewData& data) {
    PopoutBase::OpenView(data);
    UserTreasureBoxInfo& box = *userTreasureBoxInfo;
    const bool holdsRarity = box.state == TreasureBoxState::State_3;
    // A rarity that the box took back was won with a video already, and is given again without one.
    const bool isKept = holdsRarity && box.holdsRarityBack();
    // Items show both buttons, a fresh rarity only the ad button, and a kept rarity only the plain
    // one.
    child("bg/Btn_Normal").setActive(!holdsRarity || isKept);
    child("bg/Btn_Ads").setActive(!isKept);
    child<LanguageTxt>("bg/Btn_Normal/Text").setKeyID(isKept ? kThisPrizeText : kJustOpenText);
    child<LanguageTxt>("bg/Card/Text").setKeyID(isKept ? kKeptForYouText : kWithAVideoText);
    // For items the picture is of the video's prize, even though the plain button is offered
    // beside it and draws on the normal rewards.
    show(holdsRarity ? BoxPrize::lookOf(box.getReward2Info()) : BoxPrize::lookOf(itemsIn(box, rewardIndex, true)),
         child<Text>("bg/Txt_Des"), child<Image>("bg/Txt_Des/Prize/Img_Icon"));
    playAtion(child("bg"));
}

void MS_TreasureBoxRewardPopout::onAdsClick() {
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Ads_Click);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Luckychest_Ads_Cilck);
    // The click alone grants nothing: the prize depends on the callback given to the ad manager.
    AdManager::Instance().showRewardedAd(*this, AdPlacement::Luckychest, [this] {
        onGetRewardEvent(true);
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Luckychest_Ads_Impression);
    });
}

void MS_TreasureBoxRewardPopout::onGetRewardEvent(bool isAds) {
    // openBoxAnim hides "bg", so a second press or a late ad callback stops here and cannot grant
    // the prize twice.
    if (!child("bg").activeInHierarchy())
        return;
    openBoxAnim();

    // The callbacks below capture this pointer and the items by value and do not use the popout,
    // so the grant does not depend on its being alive.
    const Shared<UserTreasureBoxInfo> box = userTreasureBoxInfo;
    // A rarity opens the editor, which must find no other screen in its way.
    if (box->state == TreasureBoxState::State_3)
        UIViewMgr::getInst().OpenAllUIMask(kSecondsToLiftLid);
    const RewardInfo items = itemsIn(*box, rewardIndex, isAds);
    AllRewardMgr::getInst().grantAfter(
        kSecondsToLiftLid, [=] { takePrize(*box, items, [](const auto& prize) { BoxPrize::present(prize); }); },
        [=] { takePrize(*box, items, [](const auto& prize) { BoxPrize::grantAtOnce(prize); }); });
    // Two seconds after the tap, 1.5 for the lid and 0.5 to linger, so the release follows the
    // planned moment of the grant.
    callAfter(kSecondsToLiftLid + kSecondsToLinger, [this] { onReleaseView(); });
}

void MS_TreasureBoxRewardPopout::openBoxAnim() {
    AudioMgr::getInst().PlayEffect(Sound::kOpenBox);
    FT_TreasureBoxController& controller = FishTankMgr::getInst().TreasureBoxController();
    controller.openBoxAnim();
    // Without a land for the box the camera stays where it is, and the prize is still granted.
    if (const LandEntity* land = controller.LandEntity())
        FishTankMgr::getInst().CameraController().setCameraFollow(land->node().position(), kCameraDistance);
    child("bg").setActive(false);
    // Only the backdrop's image is switched off. The popout itself lives on until
    // onGetRewardEvent's delayed release.
    node().require<Image>().setEnabled(false);
}

} // namespace tess
