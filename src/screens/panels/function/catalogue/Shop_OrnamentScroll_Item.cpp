/*
 * Binds a catalogue card to one ornament record and its unlock conditions. Refresh shows the next
 * earning and turns the price into a state, but returns early while canRefresh is false, so a card
 * far out of view keeps old texts and an old state. A click that passes the checks asks the tank
 * for a sale entity, and is reported whether or not it passes.
 */
#include "screens/panels/function/catalogue/Shop_OrnamentScroll_Item.h"

#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/seams/DataPointMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/panels/function/FunctionTexts.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_OrnamentController.h"

namespace tess {
namespace {

/// Empty for a type that the catalogue has no page for.
DataPointMgr::Name clickEventOf(OrnamentType type) {
    switch (type) {
    case OrnamentType::Plant: return DataPointMgr::Seaweed_Id_CostNum_indexNum_Click;
    case OrnamentType::Stone: return DataPointMgr::Stone_Id_CostNum_indexNum_Click;
    case OrnamentType::Rock: return DataPointMgr::Seef_Id_CostNum_indexNum_Click;
    case OrnamentType::Treasures: return DataPointMgr::Treausure_Id_CostNum_indexNum_Click;
    case OrnamentType::Special: return DataPointMgr::Special_Id_CostNum_indexNum_Click;
    default: return {};
    }
}

} // namespace

void Shop_OrnamentScroll_Item::Init(const Shared<OrnamentInfo>& info, int index) {
    curInfo = info;
    // The order is the id itself, so cards that tie in a sort stand by ascending id.
    InitTransforn({.id = info->id,
                   .languageNameId = info->languageNameId,
                   .prosperity = info->prosperity,
                   .size = info->ornamentSizeType,
                   .order = info->id,
                   .icon = "Icon/Ornament/" + info->modePath},
                  index);
    InitCondition();
    CheckInit();
}

void Shop_OrnamentScroll_Item::InitCondition() {
    for (const int type : curInfo->conditionTypes) {
        // Each kind takes its amounts from its own field of the record. A type outside these three
        // adds no condition.
        switch (const auto kind = static_cast<Needs>(type)) {
        case Needs::Ornament: addCondition(kind, curInfo->unLock_Ornament); break;
        case Needs::Fish: addCondition(kind, curInfo->unLock_Fish); break;
        case Needs::Land: addCondition(kind, curInfo->unLock_Land); break;
        }
    }
}

void Shop_OrnamentScroll_Item::updateLock_LandSize(int size) {
    // The three size names must have consecutive text ids: size 1 gives kSmallLand and size 3
    // gives kSmallLand + 2.
    if (size >= 1 && size <= 3)
        renameCondition(Needs::Land, FunctionTexts::kSmallLand + size - 1);
}

void Shop_OrnamentScroll_Item::Refresh() {
    if (!canRefresh)
        return;
    const D_OrnamentDataCtrl& ornaments = D_OrnamentDataCtrl::getInst();
    Txt_Des().setText("+" + ornaments.CurOrnamentNextEarning(*curInfo).get_str() + "%");
    setState(refreshPrice(ornaments.getCurOrnamentPrice(curInfo->id)));
}

void Shop_OrnamentScroll_Item::setCanRefresh(bool value) {
    // The exchange yields the old value, so a card that comes back into view catches up once, and
    // one that stays in view is not refreshed at each scroll step. If the new value is false too,
    // Refresh returns at once.
    if (!std::exchange(canRefresh, value))
        Refresh();
}

void Shop_OrnamentScroll_Item::showState(State state) const {
    FunctionItemBase::showState(state);
    Btn_Buy().setInteractable(state == State::Buyable);
}

std::string Shop_OrnamentScroll_Item::conditionText(const std::string& name, int owned, int required) const {
    // The count is capped at what is required: 7 owned of 5 reads (5/5).
    return fmt::format("{}: ({}/{})", name, std::min(owned, required), required);
}

int Shop_OrnamentScroll_Item::ownedCount() const {
    return D_OrnamentDataCtrl::getInst().CurOrnamentInfoCount(curInfo->id);
}

bool& Shop_OrnamentScroll_Item::showDianFlag() const {
    return curInfo->showDianFlag;
}

void Shop_OrnamentScroll_Item::normalCreate() {
    if (isInteractable && CheckCondition())
        onBuyOrnament();
    if (const DataPointMgr::Name name = clickEventOf(curInfo->OrnamentType()); !name.empty())
        reportClick(name);
}

void Shop_OrnamentScroll_Item::onBuyOrnament() {
    // If no entity was created, the panel stays open and the card keeps its mark.
    if (!FishTankMgr::getInst().OrnamentController().CreateOrnamentEntity(curInfo->id, OrnamentUserType::Sale))
        return;
    UIViewMgr::getInst().CloseView(ViewName::FunctionPanel);
    closeDian();
}

} // namespace tess
