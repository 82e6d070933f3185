/*
 * Fills the list from the fish on sale and, when an ad offer is due, marks one card with it. The
 * offer is also recorded in D_FishDataCtrl, together with a callback that takes the mark off
 * again.
 */
#include "screens/panels/function/catalogue/Function_FishUI.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "platform/Random.h"
#include "screens/panels/function/catalogue/Fish_FishItem.h"
#include "world/fish/FT_SmallFishController.h"

namespace tess {
namespace {

constexpr int kOfferCandidates = 3;

} // namespace

TESS_COMPONENT(Function_FishUI);

void Function_FishUI::makeCards() {
    int index = 0;
    for (const Shared<FishInfo>& fish : AllDataMgr::getInst().curSaleFishInfoLst) {
        if (!fish->isHuge() && fish->id != FT_SmallFishController::kGuideFishId)
            addCard<Fish_FishItem>().Init(fish, index);
        // Counts skipped fish too, so the index reported to analytics is the place in the sale
        // list, not among the cards.
        ++index;
    }
}

void Function_FishUI::onRegisterEvent() {
    // The base class comes first, because it makes the cards that the offer is chosen from.
    FunctionList::onRegisterEvent();
    const D_FishDataCtrl& fishes = D_FishDataCtrl::getInst();
    if (fishes.AdsCreateFlag() && !fishes.CurAdsCreateInfo())
        setAdsCreateItem();
}

void Function_FishUI::setAdsCreateItem() const {
    Cards unlocked = itemLst;
    // Works on a copy, so the list itself stays whole. Conditions decide here; coins do not
    // matter.
    std::erase_if(unlocked, [](const Handle<FunctionItemBase>& card) { return !card->CheckCondition(); });
    if (unlocked.empty())
        return;

    const int count = static_cast<int>(unlocked.size());
    // Picks among the last three: with 8 unlocked, index 5, 6 or 7; with 2, index 0 or 1.
    const int chosen = rng().range(std::max(count - kOfferCandidates, 0), count);
    const Handle<Fish_FishItem> card = unlocked[chosen]->node().require<Fish_FishItem>();
    card->setIsAdsCreate(true);
    const auto unmark = [card] {
        // The callback may outlive the card, so the handle is tested first.
        if (card)
            card->setIsAdsCreate(false);
    };
    D_FishDataCtrl::getInst().AddAdsCreateInfo({AdsCreateInfo::kFish, card->item().id, unmark});
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::FreeFish_FishId_Ads_popup, card->item().id);
}

} // namespace tess
