/*
 * Forwards ad requests to the Android side by function name and turns its text answers back into
 * ad results.
 */
#include "services/ads/GDTAdSdk.h"

#include "services/ads/AdManager.h"

namespace tess {

bool GDTAdSdk::isReady(AdPlayType type) {
    return type == AdPlayType::Reward && AdManager::sendToAndroidBool("IsReadyGDTRewardVideo", "");
}

void GDTAdSdk::PreLoadAd(AdPlayType type) {
    if (type == AdPlayType::Reward && !isReady(type))
        AdManager::sendToAndroid("LoadGDTAds", "");
}

void GDTAdSdk::androidEventBack(std::string_view dataStr) {
    // The answer has to equal one of these four names exactly; anything else, even an empty text,
    // counts as failed.
    for (const auto result : {AdResultType::reward, AdResultType::close, AdResultType::Skipped, AdResultType::click})
        if (dataStr == nameOf(result))
            return report(result);
    report(AdResultType::failed);
}

void GDTAdSdk::show(AdPlayType /*type*/) {
    AdManager::sendToAndroid("ShowGDTAds", "");
}

} // namespace tess
