/*
 * Wraps a video ad service that works by placement name. The constructor registers this object as
 * the listener and requests both videos; later requests go out through load and show, and the
 * service's answers come back through the on... methods. Of those, only onAdFinish reports a
 * result to whoever started the ad.
 */
#include "services/ads/VantorAdsSdk.h"

#include "platform/Escaped.h"

namespace tess {
namespace {

constexpr std::string_view platform_id_android = "tessavine-android";
constexpr bool testMode = false;
constexpr const char* rewoardedId = "rewardedVideo";
constexpr const char* insertId = "video";

// Anything but Reward gets the insert placement, so PreLoadAd and show test isVideo first to keep
// other types from using it.
const char* placementOf(AdPlayType type) {
    return type == AdPlayType::Reward ? rewoardedId : insertId;
}

bool isVideo(AdPlayType type) {
    return type == AdPlayType::Reward || type == AdPlayType::Insert;
}

} // namespace

VantorAdsSdk::VantorAdsSdk(VideoAdService& service) : service(&service) {
    // Set before initialize and the first loads, so that no notification they cause goes unheard.
    service.setListener(this);
    log::info("VANTOR_ANDROID");
    service.initialize(platform_id_android, testMode);
    load(AdPlayType::Reward);
    load(AdPlayType::Insert);
}

VantorAdsSdk::~VantorAdsSdk() {
    // The service holds a plain pointer to this object and must not keep it after destruction. It
    // also has to outlive this wrapper.
    service->setListener(nullptr);
}

bool VantorAdsSdk::isReady(AdPlayType type) {
    return service->isReady(placementOf(type));
}

bool VantorAdsSdk::LoadAd() {
    load(AdPlayType::Reward);
    return true;
}

void VantorAdsSdk::PreLoadAd(AdPlayType type) {
    if (isVideo(type) && !isReady(type))
        load(type);
}

void VantorAdsSdk::show(AdPlayType type) {
    // With no ad ready this returns silently, and the callback gets no result.
    if (!isVideo(type) || !isReady(type))
        return;
    service->show(placementOf(type));
    log::info("vantorads Show{}Ad :{}", nameOf(type), placementOf(type));
}

void VantorAdsSdk::load(AdPlayType type) {
    log::info("vantorads Load{}Ad :{}", nameOf(type), placementOf(type));
    service->load(placementOf(type));
}

void VantorAdsSdk::onAdReady(const std::string& placement) {
    if (placement == rewoardedId)
        log::info("VantorAds OnVantorAdsReady :{}", log::escaped(placement));
}

void VantorAdsSdk::onAdError(const std::string& /*message*/) {
    log::info("vantorads OnVantorAdsDidError");
}

void VantorAdsSdk::onAdStart(const std::string& placement) {
    log::info("vantorads OnVantorAdsDidStart :{}", log::escaped(placement));
}

void VantorAdsSdk::onAdFinish(const std::string& placement, AdPlayer::Outcome outcome) {
    // Indexed by the outcome's numeric value, so the names have to stay in the order of that enum.
    constexpr std::string_view kOutcomeNames[] = {"Finished", "Skipped", "Failed"};
    log::info("show vantor ads  11111111{}", kOutcomeNames[static_cast<int>(outcome)]);
    switch (outcome) {
    case AdPlayer::Outcome::Watched:
        // Only the rewarded placement pays: an insert video watched to its end reports close.
        return report(placement == rewoardedId ? AdResultType::reward : AdResultType::close);
    case AdPlayer::Outcome::Skipped:
        log::info("vantorads ShowResult.Skipped :{}", log::escaped(placement));
        // A skip is reported as close, not as Skipped, so callers cannot tell the two apart.
        return report(AdResultType::close);
    case AdPlayer::Outcome::Failed:
        log::warning("vantorads ShowResult.Failed :{}", log::escaped(placement));
        return report(AdResultType::failed);
    }
}

} // namespace tess
