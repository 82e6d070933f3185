#pragma once

#include "config/Record.h"
#include "framework/ui/ViewBase.h"

namespace tess {

struct UserTreasureBoxInfo;

/// Opens a treasure box that is ready, plainly or for a better prize after an ad. A rarity needs the ad, but one that
/// the box took back is given plainly. Its open data is a Shared<UserTreasureBoxInfo>.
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
    void openBoxAnim();

    Shared<UserTreasureBoxInfo> userTreasureBoxInfo;
    int rewardIndex = -1;
};

} // namespace tess
