#pragma once

#include "platform/phone/AdPlayer.h"

#include <set>
#include <string>

namespace tess {

/// Stands in for a video-ad service with named placements. Once it is initialised, a placement is ready as soon as it
/// is loaded, and is used up by being shown.
class VideoAdService {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onAdReady(const std::string& placement) = 0;
        virtual void onAdError(const std::string& message) = 0;
        virtual void onAdStart(const std::string& placement) = 0;
        virtual void onAdFinish(const std::string& placement, AdPlayer::Outcome outcome) = 0;
    };

    explicit VideoAdService(AdPlayer& player) : player_(&player) {}

    /// The listener stays until it is replaced, or taken back with null.
    void setListener(Listener* listener) { listener_ = listener; }
    void initialize(std::string_view gameId, bool testMode);
    void load(const std::string& placement);
    bool isReady(const std::string& placement) const { return ready_.contains(placement); }
    void show(const std::string& placement);

    /// While false, every load ends in an error.
    bool hasAds = true;

private:
    AdPlayer* player_;
    Listener* listener_ = nullptr;
    bool initialized_ = false;
    std::set<std::string> ready_;
};

} // namespace tess
