#pragma once

#include "services/ads/BaseAdSdk.h"

namespace tess {

/// An ad network that is driven through the Android side, which answers through AdManager::receiveGDT.
/// The game does not register it.
class GDTAdSdk final : public BaseAdSdk {
public:
    bool isReady(AdPlayType type) override;
    bool LoadAd() override { return true; }
    void PreLoadAd(AdPlayType type) override;
    void androidEventBack(std::string_view dataStr) override;

private:
    void show(AdPlayType type) override;
};

} // namespace tess
