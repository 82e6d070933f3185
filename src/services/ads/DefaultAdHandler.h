#pragma once

#include "services/ads/AdManager.h"

namespace tess {

namespace AdRewardType {

inline constexpr int None = 0;
inline constexpr int Cion_100 = 301;
inline constexpr int Crystal_50 = 302;

} // namespace AdRewardType

/// For an ad service that reports through a component. None of the three that we wrap does.
class BaseAdHandler : public Component {
public:
    virtual void HandleOnAdLoaded() {}
    virtual void HandleOnAdFailedToLoad() {}
    virtual void HandleOnAdOpening() {}
    virtual void HandleAdFailedToShow() {}
    virtual void HandleOnAdClosed() {}
    virtual void HandleUserEarnedReward(int /*rewardType*/) {}
    virtual void HandleOnAdLeavingApplication() {}
};

/// Remembers a reward that was earned during an ad, and tells the ad manager when the ad closes.
class DefaultAdHandler : public BaseAdHandler {
public:
    void HandleOnAdLoaded() override { adRewardType = AdRewardType::None; }
    void HandleUserEarnedReward(int rewardType) override { adRewardType = rewardType; }

    void HandleOnAdClosed() override {
        log::info("广告关闭");
        if (adRewardType == AdRewardType::None)
            return;
        log::info("等待广告奖励");
        AdManager::Instance().RewardUser(true, adRewardType);
    }

private:
    int adRewardType = AdRewardType::None;
};

} // namespace tess
