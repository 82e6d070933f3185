#pragma once

#include "platform/phone/AdNetworkClient.h"
#include "services/ads/BaseAdSdk.h"

#include <map>

namespace tess {

/// An ad network with a client of its own. It holds one loaded ad of each format, and loads the next when one closes.
/// Making it loads the two videos; the native ads are loaded only on request. The game does not register it.
class UnionAdSdk final : public BaseAdSdk {
public:
    using Format = AdNetworkClient::Format;

    explicit UnionAdSdk(AdNetworkClient& client);

    bool isReady(AdPlayType type) override;
    bool LoadAd() override;
    void PreLoadAd(AdPlayType type) override;

    void load(Format format);
    /// Does nothing unless an ad of that format has been loaded.
    void showLoaded(Format format);

private:
    void show(AdPlayType type) override;
    void onEvent(Format format, AdNetworkClient::Event event);

    AdNetworkClient* client;
    std::map<Format, AdNetworkClient::Ad> loaded;
    bool isRewardVerified = false;
};

} // namespace tess
