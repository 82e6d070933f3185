#pragma once

#include "platform/phone/VideoAdService.h"
#include "services/ads/BaseAdSdk.h"

namespace tess {

/// The video-ad service that every ad of the game plays through. Making it initialises the service and loads both
/// placements.
class VantorAdsSdk final : public BaseAdSdk, private VideoAdService::Listener {
public:
    explicit VantorAdsSdk(VideoAdService& service);
    ~VantorAdsSdk() override;

    bool isReady(AdPlayType type) override;
    bool LoadAd() override;
    void PreLoadAd(AdPlayType type) override;

private:
    void show(AdPlayType type) override;
    void load(AdPlayType type);

    void onAdReady(const std::string& placement) override;
    void onAdError(const std::string& message) override;
    void onAdStart(const std::string& placement) override;
    void onAdFinish(const std::string& placement, AdPlayer::Outcome outcome) override;

    VideoAdService* service;
};

} // namespace tess
