/*
 * Binds a catalogue card to one land record. Init hands the card base the land's fixed data,
 * Refresh turns the current sale price into a state, and showState dresses the button for it. A
 * click on the buy button's normal path opens a preview of the land.
 */
#include "screens/panels/function/catalogue/Shop_LandScroll_Item.h"

#include "economy/controllers/D_LandDataCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/SpriteMgr.h"
#include "framework/seams/DataPointMgr.h"
#include "screens/panels/function/LandPreview.h"

namespace tess {

void Shop_LandScroll_Item::Init(const Shared<LandInfo>& info, int landIndex) {
    // Set first, because Refresh, ownedCount and showDianFlag all read the record without a null
    // check.
    curInfo = info;
    InitTransforn({.id = info->id,
                   .languageNameId = info->languageNameId,
                   .prosperity = info->prosperity,
                   .size = info->sizeType,
                   .order = info->orderIndex,
                   .icon = "Icon/Land/" + info->iconPath},
                  landIndex);
    Txt_Des().setText(std::to_string(info->provide_FishCount));
    CheckInit();
}

void Shop_LandScroll_Item::Refresh() {
    setState(refreshPrice(D_LandDataCtrl::getInst().CurLandSalePrice(curInfo->id)));
}

void Shop_LandScroll_Item::showState(State state) const {
    FunctionItemBase::showState(state);
    setGray(state == State::Buyable);
    Btn_Buy().setInteractable(state == State::Buyable);
    if (state != State::Buyable)
        Btn_Buy().image().setSprite(SpriteMgr::getInst().sp_BuyClose);
}

int Shop_LandScroll_Item::ownedCount() const {
    return D_LandDataCtrl::getInst().CurLandInfoCount(curInfo->id);
}

bool& Shop_LandScroll_Item::showDianFlag() const {
    // A reference into the shared record, so a change made through it is seen by every holder of
    // that record and outlasts the card.
    return curInfo->showDianFlag;
}

void Shop_LandScroll_Item::normalCreate() {
    previewLand(curInfo->id, LandUserType::Sale);
    closeDian();
    reportClick(DataPointMgr::Island_Id_CostNum_indexNum_Click);
}

} // namespace tess
