#pragma once

#include "framework/ui/ViewBase.h"

namespace tess {

struct FishInfo;

/// Presents a new fish, whose id is the open data. After a second it takes presses: the first clears the view of the
/// fish in the tank, and the second goes back to the function panel and releases the popout.
class MS_FishRewardPopout : public PopoutBase {
public:
    void InitView(const ViewData& data) override;

protected:
    /// What the fish adds to the earnings, in percent.
    virtual std::string boostOf(const FishInfo& fish) const;
    virtual void openNextScreen();

private:
    void registerEvent();
    void onMaskPress();

    int clickCount = 0;
};

/// The same for the huge fish of a gift pack. It goes back to the main screen and the popouts that wait there.
class MS_FishRewardBigPopout : public MS_FishRewardPopout {
    std::string boostOf(const FishInfo& fish) const override;
    void openNextScreen() override;
};

} // namespace tess
