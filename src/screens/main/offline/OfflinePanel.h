#pragma once

#include "config/BigInt.h"
#include "framework/ui/ViewBase.h"

namespace tess {

/// Pays for the time away: once, or twice over after an ad. The amount is fixed when the panel is made, and closing it
/// forfeits the coins.
class OfflinePanel : public PanelBase {
public:
    /// A fifth of the earning for each second away, for up to six hours, times the month card's factor in whole tenths.
    static BigInt earningFor(const BigInt& perSecond, std::int64_t secondsAway, float monthCardFactor);

    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;
    void ReleaseView() override;

private:
    void updateLanguage() override;
    void onNormalCliamClick();
    void onAdCliamEarningClick();
    void pay(const BigInt& amount);

    BigInt offlineRewardNum;
};

} // namespace tess
