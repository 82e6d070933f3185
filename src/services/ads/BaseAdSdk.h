#pragma once

#include "platform/Log.h"
#include "services/ads/AdTypes.h"

namespace tess {

/// One ad service, in the ad manager's words. The manager owns its wrappers.
class BaseAdSdk {
public:
    BaseAdSdk() = default;
    BaseAdSdk(const BaseAdSdk&) = delete;
    BaseAdSdk& operator=(const BaseAdSdk&) = delete;
    virtual ~BaseAdSdk() = default;

    virtual bool isReady(AdPlayType type) = 0;
    virtual bool LoadAd() = 0;
    /// Loads an ad of this type unless one is ready.
    virtual void PreLoadAd(AdPlayType type) = 0;
    /// For a service that answers through the Android side.
    virtual void androidEventBack(std::string_view /*dataStr*/) {}

    /// The callback may hear several results, or none when no ad is ready.
    void showAd(AdPlayType adPlayType, AdCallback onResult) {
        callBack = std::move(onResult);
        log::info("show vantor ads");
        show(adPlayType);
    }

protected:
    virtual void show(AdPlayType type) = 0;

    void report(AdResultType result) const {
        // A copy, because the callback may show the next ad.
        if (const AdCallback current = callBack)
            current(result);
    }

private:
    AdCallback callBack;
};

} // namespace tess
