/*
 * Picks an ad service by ranking, plays its ad and passes the outcome to the caller. A reward
 * takes two steps: the service's result reaches onWatched, which raises waitReward, and the next
 * update calls the stored callback. Other results go to the caller's callback directly. start
 * registers one service and begins the routine that keeps ads loaded for whichever ranked services
 * are registered.
 */
#include "services/ads/AdManager.h"

#include "economy/controllers/D_TaskDataCtrl.h"
#include "engine/assets/ParseValue.h"
#include "framework/language/LanguageMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Platform.h"
#include "platform/phone/Phone.h"
#include "services/ads/VantorAdsSdk.h"
#include "services/device/PlatformHelper.h"

namespace tess {
namespace {

constexpr int kNoAdReadyText = 4805;
constexpr float kPreloadPause = 5;
constexpr float kInsertAfterReward = 3;

void logRequest(AdPlayType type) {
    log::info(">>>>>>>>>ShowAd AdManager OnClick : type:{}", nameOf(type));
}

void sendPlayEvents(std::string_view placement, std::string_view info) {
    constexpr std::pair<std::string_view, DataPointMgr::Name> kPlayEvents[] = {
        {AdPlacement::SkillRecharge, DataPointMgr::SkillRecharge_Ads_Play},
        {AdPlacement::Feed, DataPointMgr::Feed_ads_play},
        {AdPlacement::Luckychest, DataPointMgr::Luckychest_Ads_Play},
        {AdPlacement::Offlineearning_Double, DataPointMgr::Offlineearning_Double_Ads_Play},
        {AdPlacement::Task, DataPointMgr::Task_Ads_Play},
        {AdPlacement::AdsFish, DataPointMgr::FreeFish_FishId_Ads_Play},
        {AdPlacement::AdsOrnament, DataPointMgr::FreeDecoration_groupId_ornamentId_Ads_Play},
    };
    std::vector<std::string_view> ids = splitList(info, "#");
    // Forces exactly two entries, so both reads below are in range. "12#7" gives "12" and "7",
    // while "12" gives "12" and an empty second id.
    ids.resize(2);

    const D_DataPointCtrl& analytics = D_DataPointCtrl::getInst();
    analytics.sendMessage(DataPointMgr::Ads_Play);
    // A tag that is not in the table sends only the general play event.
    for (const auto& [tag, event] : kPlayEvents)
        if (tag == placement)
            analytics.sendMessage(event, ids[0], ids[1]);
}

} // namespace

TESS_COMPONENT(AdManager);

void AdManager::showAd(AdPlayType adPlayType, AdCallback onResult, std::string_view adsTypeStr,
                       std::string_view infoStr) {
    logRequest(adPlayType);
    // Calls back from inside showAd rather than from update, and returns before any play event or
    // task progress is recorded.
    if (!platform().isPhone())
        return onResult(AdResultType::reward);
    if (!isReadyAd(AdPlayType::Reward)) {
        UIViewMgr::getInst().openTipsView(LanguageMgr::getInst().getLanguageTxt(kNoAdReadyText));
        return;
    }
    BaseAdSdk* sdk = firstReady(adPlayType);
    if (!sdk)
        return;

    sendPlayEvents(adsTypeStr, infoStr);
    // Kept for update, which delivers the reward. The lambda below holds its own copy for the
    // other results, so those still reach this caller if a later showAd replaces the member.
    callBack = onResult;
    sdk->showAd(adPlayType, [this, onResult](AdResultType result) {
        result == AdResultType::reward ? onWatched() : onResult(result);
    });
}

void AdManager::showRewardedAd(Object& owner, std::string_view adsTypeStr, std::function<void()> onReward,
                               std::string_view infoStr) {
    // The owner is held by a handle and tested only when the result arrives, so a screen that
    // closed during the ad is not called. Results other than a reward are dropped here.
    const auto onResult = [owner = Handle(owner), onReward = std::move(onReward)](AdResultType result) {
        if (result == AdResultType::reward && owner)
            onReward();
    };
    showAd(AdPlayType::Reward, onResult, adsTypeStr, infoStr);
}

void AdManager::showAdRanking(AdPlayType adPlayType, AdType adType) {
    // Erased before it is inserted, so the type stands in the list once. With the default ranking,
    // asking for GDTAdSdk gives GDTAdSdk, VantorAdsSdk, UnionAdSdk, GoogleAdSdk. The new order
    // stays in force for later showAd calls.
    std::erase(ad_rankingList, adType);
    ad_rankingList.insert(ad_rankingList.begin(), adType);
    logRequest(adPlayType);
    for (const AdType type : ad_rankingList) {
        BaseAdSdk* sdk = sdkOf(type);
        if (sdk && sdk->isReady(adPlayType))
            return sdk->showAd(
                adPlayType, [](AdResultType result) { log::info("callBack>>>>>>>>>>>>>>>>>>>:{}", nameOf(result)); });
        if (sdk)
            log::info(">>>>>>>>>>>adType not ready:{}", nameOf(adType));
    }
}

void AdManager::loadUnion() const {
    if (BaseAdSdk* sdk = sdkOf(AdType::UnionAdSdk))
        sdk->LoadAd();
}

void AdManager::receiveGDT(std::string_view dataStr) const {
    if (BaseAdSdk* sdk = sdkOf(AdType::GDTAdSdk))
        sdk->androidEventBack(dataStr);
}

void AdManager::sendToAndroid(std::string_view functionName, std::string_view data) {
    PlatformHelper::instance().sendToAndroid(functionName, data);
}

bool AdManager::sendToAndroidBool(std::string_view functionName, std::string_view data) {
    return PlatformHelper::instance().getBoolByAndroid(functionName, data);
}

void AdManager::RewardUser(bool /*isReward*/, int /*adRewardType*/) {
    stopAllRoutines();
    log::info("AdManager 奖励用户 金币或钻石");
}

void AdManager::start() {
    registerSdk(AdType::VantorAdsSdk, std::make_unique<VantorAdsSdk>(phone().videoAds));
    startRoutine(proLoadAd());
}

void AdManager::update() {
    if (!waitReward || !callBack)
        return;
    // Lowered before the call: if the callback shows another ad whose reward comes back at once,
    // clearing the flag afterwards would lose that reward.
    waitReward = false;
    // A copy, because the callback may show the next ad.
    const AdCallback onResult = callBack;
    onResult(AdResultType::reward);
}

bool AdManager::onMessage(std::string_view name, std::string_view argument) {
    if (name != "receiveGDT")
        return false;
    receiveGDT(argument);
    return true;
}

BaseAdSdk* AdManager::sdkOf(AdType type) const {
    // A lookup that does not insert, so an unregistered type yields null and leaves no empty entry
    // behind. Callers have to test for it.
    const auto found = adsInstanceDic.find(type);
    return found == adsInstanceDic.end() ? nullptr : found->second.get();
}

BaseAdSdk* AdManager::firstReady(AdPlayType adPlayType) const {
    // The list order is the priority, and ranked types without a registered service are passed
    // over.
    for (const AdType type : ad_rankingList)
        if (BaseAdSdk* sdk = sdkOf(type); sdk && sdk->isReady(adPlayType))
            return sdk;
    return nullptr;
}

// Runs inside the service's notification. The impression and the task progress are recorded right
// away; only the caller's reward waits for update.
void AdManager::onWatched() {
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Ads_Impression);
    D_TaskDataCtrl::getInst().AddTaskProgress(1, TaskType::Ads);
    waitReward = true;
}

Routine AdManager::proLoadAd() {
    log::info("Start ProLoadAd");
    while (true) {
        // Stands outside the inner loop so that every pass waits at least once. With no ranked
        // service registered, the inner loop never suspends and the routine would otherwise spin
        // forever. With one registered, a pass takes 5 + 3 = 8 seconds.
        co_await seconds(kPreloadPause);
        // A copy, because the ranking may change during a wait.
        const std::vector<AdType> ranking = ad_rankingList;
        for (const AdType type : ranking) {
            if (!sdkOf(type))
                continue;
            sdkOf(type)->PreLoadAd(AdPlayType::Reward);
            co_await seconds(kInsertAfterReward);
            sdkOf(type)->PreLoadAd(AdPlayType::Insert);
        }
    }
}

} // namespace tess
