#pragma once

#include "economy/rewards/RewardInfo.h"
#include "framework/ui/RowList.h"
#include "framework/ui/ViewBase.h"
#include "screens/panels/shop/BundleItem.h"

namespace tess {

class RectTransform;

/// Shows, one by one, the items of the RewardInfo that it is opened with, and sends them flying to their counters when
/// it is closed. It grants nothing: they are the player's already.
class Shop_RewardPopout : public PopoutBase {
public:
    void InitView(const ViewData& data) override;
    bool onMessage(std::string_view name, std::string_view argument) override;

private:
    Routine DelayShowItemAnimEvent();
    void onCloseClick();

    RewardPanelType rewardPanelType = RewardPanelType::None;
    std::vector<BundleItem> items;
    /// One for each item, once all are shown.
    RowList<RectTransform> rows;
};

} // namespace tess
