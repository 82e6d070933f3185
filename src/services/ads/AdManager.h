#pragma once

#include "framework/SingletonOfMono.h"
#include "services/ads/BaseAdSdk.h"

#include <map>
#include <memory>
#include <vector>

namespace tess {

/// The one front for video ads. It plays through the first service of its ranking that has an ad ready, and keeps ads
/// loaded. A reward reaches the caller in the manager's next update, never from inside a service's notification.
class AdManager : public SingletonOfMono<AdManager> {
public:
    static AdManager& Instance() { return getInst(); }

    /// In the desktop profile this rewards at once, without an ad. When no ad is ready, a toast says so and the
    /// callback is never called. `adsTypeStr` is one of AdPlacement.
    void showAd(AdPlayType adPlayType, AdCallback callBack, std::string_view adsTypeStr, std::string_view infoStr = {});

    /// What every screen wants: a rewarded ad, and a call if it was watched and `owner` is still there.
    void showRewardedAd(Object& owner, std::string_view adsTypeStr, std::function<void()> onReward,
                        std::string_view infoStr = {});

    bool isReadyAd(AdPlayType adPlayType) const { return firstReady(adPlayType) != nullptr; }

    /// Moves a service to the front of the ranking and plays an ad, with no analytics and no reward.
    void showAdRanking(AdPlayType adPlayType, AdType adType);
    void SetPlayList(std::vector<AdType> newList) { ad_rankingList = std::move(newList); }
    void registerSdk(AdType type, std::unique_ptr<BaseAdSdk> sdk) { adsInstanceDic[type] = std::move(sdk); }

    /// These two do nothing while their service is not registered.
    void loadUnion() const;
    void receiveGDT(std::string_view dataStr) const;

    static void sendToAndroid(std::string_view functionName, std::string_view data);
    static bool sendToAndroidBool(std::string_view functionName, std::string_view data);

    /// Ends the preloading, and grants nothing.
    void RewardUser(bool isReward, int adRewardType);

    void start() override;
    void update() override;
    bool onMessage(std::string_view name, std::string_view argument) override;

private:
    BaseAdSdk* sdkOf(AdType type) const;
    BaseAdSdk* firstReady(AdPlayType adPlayType) const;
    void onWatched();
    Routine proLoadAd();

    std::vector<AdType> ad_rankingList{AdType::VantorAdsSdk, AdType::UnionAdSdk, AdType::GDTAdSdk, AdType::GoogleAdSdk};
    std::map<AdType, std::unique_ptr<BaseAdSdk>> adsInstanceDic;
    AdCallback callBack;
    bool waitReward = false;
};

} // namespace tess
