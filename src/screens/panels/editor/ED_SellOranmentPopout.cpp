/*
 * Shows a selected ornament with its sale price and carries out the sale on Yes. InitView stores
 * the record and works out the price once; onYesClick pays that stored amount, removes the entity,
 * resets the editor's selection and then releases the popup. No just releases it.
 */
#include "screens/panels/editor/ED_SellOranmentPopout.h"

#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "economy/save/records/UserOrnamentInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/seams/ViewRecords.h"
#include "framework/ui/UIViewMgr.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_OrnamentController.h"
#include "world/touch/FT_TouchController.h"

namespace tess {
namespace {

constexpr int kTenthsPaidBack = 7;

} // namespace

TESS_COMPONENT(ED_SellOranmentPopout);

void ED_SellOranmentPopout::InitView(const ViewData& data) {
    curUserOrnamentInfo = data.get<Shared<UserOrnamentInfo>>();
    const OrnamentInfo& row = curUserOrnamentInfo->row();
    // Other kinds of ornament leave num untouched. A price of 250 becomes 1750, then 175;
    // multiplying first keeps what an early integer division would drop.
    if (curUserOrnamentInfo->curOrnamentUserType == OrnamentUserType::Sale)
        num = D_OrnamentDataCtrl::getInst().getCurOrnamentPrePrice(row.id) * kTenthsPaidBack / 10;

    auto& icon = child<Image>("bg/Icon/Img_Icon");
    icon.setSprite(ResourcesMgr::loadSprite("Icon/Ornament/" + row.modePath));
    icon.setNativeSize();
    child<Text>("bg/Txt_id").setText(fmt::format("Id：{}", row.id));
    child<Text>("bg/Txt_Num").setText(BigUnit::getUnitMorePointString(num));

    bindButton("bg/Btn_Yes", &ED_SellOranmentPopout::onYesClick);
    bindButton("bg/Btn_No", [this] { onReleaseView(); });
    playAtion(child("bg"));
    CheckInit();
}

// Reads the stored record, so it must not run before InitView has set it.
void ED_SellOranmentPopout::updateLanguage() {
    child<Text>("bg/Txt_Name").setText(localised(curUserOrnamentInfo->row().languageNameId));
}

void ED_SellOranmentPopout::onYesClick() {
    if (num > 0)
        UIViewMgr::getInst().openRewardFlyView({RewardPanelType::Editor}).earningFly(num, Vec3(0));
    const FishTankMgr& tank = FishTankMgr::getInst();
    // A sale passes false, where the editor panel passes true to discard a preview.
    tank.OrnamentController().DestoryCurOrnamentEntity(false);
    tank.TouchController().setDelayTouchTimer();
    EventManager::getInst().TriggerEvent(EventConst::onEditorPanelSetEditorIndexEvent, EditorPanelState::None);
    // The popup's own share keeps the record readable after the entity is gone.
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::ID_decora_Sell, curUserOrnamentInfo->row().id);
    onReleaseView();
}

} // namespace tess
