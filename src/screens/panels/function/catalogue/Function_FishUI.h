#pragma once

#include "screens/panels/function/catalogue/FunctionList.h"

namespace tess {

/// The fish tab: a card for each small fish on sale. When it is shown and an offer is due, one of the finest fish that
/// the player has unlocked is offered for an ad.
class Function_FishUI : public FunctionList {
public:
    void Init() { CheckInit(); }

    const Cards& FishItemList() const { return itemLst; }
    void JumpTargetFish(int fishId) const { jumpTo(fishId); }

private:
    void makeCards() override;
    void onRegisterEvent() override;
    void setAdsCreateItem() const;
};

} // namespace tess
