#pragma once

#include "config/Record.h"
#include "framework/seams/DataPointMgr.h"
#include "framework/ui/ViewBase.h"

namespace tess {

struct UserGiftInfo;

/// Offers a gift pack, whose time runs from the first time it is shown. Its open data is a Shared<UserGiftInfo>.
/// However it comes to be opened, it closes again if the pack has been taken or the time is up.
class GiftPopout : public PopoutBase {
public:
    void InitView(const ViewData& data) override;
    void OpenView(const ViewData& data) override;

protected:
    /// What tells one pack's popout from the other's.
    struct Offer {
        int coinItemId;
        int boostItemId;
        int fishTextId;
        int greetingTextId;
        int subtitleTextId;
        DataPointMgr::Name shownReport;
        DataPointMgr::Name clickReport;
        DataPointMgr::Name grantedReport;
        bool leadsToNextPopout;
    };

    explicit GiftPopout(const Offer& shown) : offer(shown) {}

private:
    void updateLanguage() override;
    std::string itemLine(int itemId) const;
    std::int64_t secondsLeft() const;
    bool isOnOffer() const;
    Routine countDown();

    void onCloseClick();
    void onBuyClick();
    void BuySuccessCallBack();

    Offer offer;
    Shared<UserGiftInfo> curUserGiftInfo;
};

class MS_GiftNovicePopout : public GiftPopout {
public:
    MS_GiftNovicePopout();
};

class MS_GiftAdvancePopout : public GiftPopout {
public:
    MS_GiftAdvancePopout();
};

} // namespace tess
