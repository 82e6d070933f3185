#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace tess {

/// Something that a catalogue offers for free after an ad.
struct AdsCreateInfo {
    static constexpr int kFish = 1;
    static constexpr int kGroupOrnament = 2;

    int AdsCreateType = 0;
    int id = 0; ///< Of the fish or the ornament.
    /// Takes the mark off the row that shows the offer, when the offer runs out. The row may be gone by then.
    std::function<void()> unmarkItem;
};

/// The rhythm of free-by-ad offers, counted in ticks once the tutorial's main chain is done: a wait, then the flag is
/// up until a screen makes an offer, which stands for a while or is taken. Nothing of it is saved.
class AdsOffer {
public:
    /// Whether a screen may make an offer, or has made one.
    bool AdsCreateFlag() const { return adsCreateFlag; }
    const std::optional<AdsCreateInfo>& CurAdsCreateInfo() const { return curAdsCreateInfo; }

    void AddAdsCreateInfo(AdsCreateInfo info);
    /// Forgets the offer and starts the wait for the next.
    void ClearAdsCreateInfo();

    float showCreateAdsTime() const { return waitSeconds; }
    float canelCreateAdsTime() const { return offerSeconds; }

    /// One second.
    void updateAdsCreateEvent();

protected:
    AdsOffer(std::string_view logName, float waitSeconds, float offerSeconds)
        : logName(logName), waitSeconds(waitSeconds), offerSeconds(offerSeconds) {}

private:
    std::string_view logName;
    float waitSeconds;
    float offerSeconds;
    float timer = 0;
    bool adsCreateFlag = false;
    std::optional<AdsCreateInfo> curAdsCreateInfo;
};

} // namespace tess
