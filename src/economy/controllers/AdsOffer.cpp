/*
 * Runs the offer cycle off one timer with two uses: first the wait that raises the flag, then the
 * life of a posted offer. While the flag is up with no offer posted, the timer stands still.
 */
#include "economy/controllers/AdsOffer.h"

#include "framework/seams/Tutorial.h"
#include "platform/Log.h"

namespace tess {

void AdsOffer::AddAdsCreateInfo(AdsCreateInfo info) {
    // Leaves the timer alone, so an offer that replaces a standing one inherits the seconds
    // already used.
    curAdsCreateInfo = std::move(info);
    log::info("{}，，，，，，，，，， 广告添加！！！", logName);
}

void AdsOffer::ClearAdsCreateInfo() {
    curAdsCreateInfo.reset();
    adsCreateFlag = false;
    timer = 0;
}

void AdsOffer::updateAdsCreateEvent() {
    if (!tutorial().IsCompleteGuide(kLastMainGuideStep))
        return;
    if (!adsCreateFlag) {
        if (++timer >= waitSeconds) {
            timer = 0;
            adsCreateFlag = true;
        }
    } else if (curAdsCreateInfo && ++timer >= offerSeconds) {
        // A copy, since the row may answer by clearing the offer itself.
        if (const auto unmarkItem = curAdsCreateInfo->unmarkItem)
            unmarkItem();
        ClearAdsCreateInfo();
        log::info("{}，，，，，，，，，， 广告取消！！！", logName);
    }
}

} // namespace tess
