#pragma once

#include "config/Record.h"
#include "framework/ui/ViewBase.h"

#include <optional>

namespace tess {

struct BoxRewardInfo;
struct UserTreasureBoxInfo;

/// Opens a treasure box that is ready, plainly or for a better prize after an ad. Its open data is a
/// Shared<UserTreasureBoxInfo>.
///
/// The prize is drawn once and stays while the popout is only closed. It is granted when the lid has lifted, or at once
/// if the game is saved before that.
class MS_TreasureBoxRewardPopout : public PopoutBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;

    void onGetRewardEvent(bool isAds);

private:
    void onAdsClick();
    Routine openBoxAnim();
    void grant(void (*place)(const BoxRewardInfo&));

    Shared<UserTreasureBoxInfo> userTreasureBoxInfo;
    int rewardIndex = -1;
    /// Set from the opening to the grant: whether an ad was watched.
    std::optional<bool> owedForAd;
};

} // namespace tess
