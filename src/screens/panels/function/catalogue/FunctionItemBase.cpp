/*
 * Holds what the catalogue cards have in common: texts, price, conditions, the dot and the look of
 * each state. A subclass calls InitTransforn, adds its conditions and implements Refresh, which
 * runs on registration and again whenever the coins change. Refresh passes a price to refreshPrice
 * and hands the resulting state, or one of its own choosing, to setState. Only a changed state
 * reaches showState, while texts and condition lines are rewritten on every refresh.
 */
#include "screens/panels/function/catalogue/FunctionItemBase.h"

#include "config/RowOf.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/resources/SpriteMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/ConditionItem.h"
#include "framework/ui/DianCtrl.h"
#include "framework/ui/RowList.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/panels/function/RowLook.h"

namespace tess {
namespace {

/// Of the description of an item that can be bought now.
constexpr Color kColorShow{0.9921569F, 0.5960785F, 0.4588235F, 1};

} // namespace

// Must run before the first Refresh: refreshPrice, closeDian and reportClick use the handles that
// are looked up here.
void FunctionItemBase::InitTransforn(Item item, int index) {
    tableItem = std::move(item);
    curIndex = index;
    txt_Count = child<Text>("IconBg/Img_Icon/Count/Text");
    txt_Price = child<Text>("IconBg/Btn_Buy/Txt_Price");
    dianCtrl = child<DianCtrl>("IconBg/Btn_Buy/dian");

    Img_Icon().setSprite(tableItem.icon);
    child<Text>("IconBg/Prosperity/Text").setText(std::to_string(tableItem.prosperity));
    bindButton("IconBg/Btn_Buy", [this] {
        // Input is blocked before the purchase begins, so a second press cannot follow while it
        // runs.
        UIViewMgr::getInst().OpenAllUIMask(RowLook::kBuyMaskTime);
        normalCreate();
    });
}

void FunctionItemBase::onRegisterEvent() {
    listen(EventConst::onUserEarningChangeEvent, &FunctionItemBase::Refresh);
    // Listening brings only later changes, so the card catches up with the present coins at once.
    Refresh();
}

void FunctionItemBase::updateLanguage() {
    child<Text>("IconBg/Name/Txt_Name").setText(localised(tableItem.languageNameId));
    // Called for its side effect: it rewrites the condition lines, which contain localised names.
    // The result is not needed.
    CheckCondition();
}

// A cell of {12, 3} asks for three of item 12 and gets its own copy of the pattern line. A cell
// with a single number is skipped like an empty one.
void FunctionItemBase::addCondition(Needs kind, const std::vector<int>& cell) {
    if (cell.size() < 2 || cell[0] == 0)
        return;
    auto& line = shownCopyOf(child("IconBg/Btn_Buy/Condition/condition")).require<ConditionItem>();
    line.Init();
    conditions.push_back({kind, cell[0], cell[1], nameIdOf(kind, cell[0]), line});
}

// Changes stored ids only, so it has to follow addCondition, and the new name appears at the next
// CheckCondition.
void FunctionItemBase::renameCondition(Needs kind, int languageNameId) {
    for (Condition& condition : conditions)
        if (condition.kind == kind)
            condition.languageNameId = languageNameId;
}

int FunctionItemBase::nameIdOf(Needs kind, int id) {
    const ResourcesMgr& tables = ResourcesMgr::getInst();
    if (kind == Needs::Ornament)
        return rowOf(tables.ornamentData, id).languageNameId;
    return kind == Needs::Fish ? rowOf(tables.fishData, id).languageNameId : rowOf(tables.landData, id).languageNameId;
}

int FunctionItemBase::countOwned(Needs kind, int id) {
    if (kind == Needs::Ornament)
        return D_OrnamentDataCtrl::getInst().CurOrnamentInfoCount(id);
    return kind == Needs::Fish ? D_FishDataCtrl::getInst().CurFishInfoCount(id)
                               : D_LandDataCtrl::getInst().CurLandInfoCount(id);
}

// Goes through every condition even after one has failed, since each line needs its tick and text.
// Owning 2 of 3 gives a cleared tick and "(2/3)" after the name. A card without conditions counts
// as met.
bool FunctionItemBase::CheckCondition() const {
    bool allMet = true;
    for (const Condition& condition : conditions) {
        const int owned = countOwned(condition.kind, condition.id);
        const bool isMet = owned >= condition.required;
        condition.line->toggle_Condition->setIsOn(isMet);
        condition.line->txt_Condition->setText(
            conditionText(localised(condition.languageNameId), owned, condition.required));
        allMet = allMet && isMet;
    }
    return allMet;
}

std::string FunctionItemBase::conditionText(const std::string& name, int owned, int required) const {
    return fmt::format("{}({}/{})", name, owned, required);
}

// Coins equal to the price are enough. Unmet conditions come before a lack of coins, so a card
// that fails on both is Locked, although isInteractable speaks of the coins alone. The state is
// returned, not applied, which lets a subclass put another in its place.
FunctionItemBase::State FunctionItemBase::refreshPrice(const BigInt& price) {
    isInteractable = AllDataMgr::getInst().curUserEarning >= price;
    txt_Price->setText(BigUnit::getUnitMorePointString(price));
    txt_Count->setText(std::to_string(ownedCount()));

    const State state = !CheckCondition() ? State::Locked : isInteractable ? State::Buyable : State::TooDear;
    dianCtrl->acitveGameObject(state == State::Buyable && showDianFlag());
    return state;
}

void FunctionItemBase::setState(State state) {
    // The exchange stores the new state and compares the old one. As curState starts at None,
    // which refreshPrice never returns, the first refresh paints the card.
    if (std::exchange(curState, state) != state)
        showState(state);
}

// Locked greys the card and shows the conditions where the price would be. TooDear keeps the card
// coloured but greys the price. FreeByAd matches neither test and is painted like TooDear, so a
// subclass that uses it has to add the difference.
void FunctionItemBase::showState(State state) const {
    const SpriteMgr& sprites = SpriteMgr::getInst();
    const bool isLocked = state == State::Locked;
    const bool isBuyable = state == State::Buyable;

    setGray(!isLocked);
    Btn_Buy().image().setSprite(isBuyable ? sprites.sp_BuyOpen : isLocked ? sprites.sp_BuyClose : sprites.sp_BuyHide);
    RowLook::showBuyLabel(Btn_Buy().node(), isBuyable);
    child("IconBg/Btn_Buy/Condition").setActive(isLocked);
    txt_Price->node().setActive(!isLocked);
    txt_Price->setGrey(!isBuyable);
    txt_Price->node().child<Image>("Img_Price").setSprite(isBuyable ? sprites.sp_PriceOpen : sprites.sp_PriceClose);
    Txt_Des().setColor(isBuyable ? kColorShow : kWhite);
}

// The argument runs opposite to the name: true gives the coloured look, false the grey one.
void FunctionItemBase::setGray(bool isColoured) const {
    const SpriteMgr& sprites = SpriteMgr::getInst();
    child<Image>("IconBg").setSprite(isColoured ? sprites.sp_BgOpen : sprites.sp_BgClose);
    for (const std::string_view part : {"Tile", "Img_Icon", "Name", "Des", "Prosperity"})
        child("IconBg").child<CanvasGroup>(part).setGrey(!isColoured);
    // Size 0 means the item shows none, so the size picture is not even looked up.
    if (tableItem.size != 0)
        RowLook::showSize(child<Image>("IconBg/Img_Size"), tableItem.size, isColoured);
}

void FunctionItemBase::closeDian() {
    // Writes through the reference into the item's own flag, so the next refreshPrice does not
    // bring the dot back.
    showDianFlag() = false;
    dianCtrl->acitveGameObject(false);
}

void FunctionItemBase::activeShowBg(bool isActive) const {
    if (isActive)
        node().require<Animation>().play("Flash");
}

// Sends the price as the text on the card, so it has to be called before a purchase changes that
// text.
void FunctionItemBase::reportClick(std::string_view name) const {
    D_DataPointCtrl::getInst().sendMessage(name, tableItem.id, txt_Price->text(), curIndex);
}

Image& FunctionItemBase::Img_Icon() const {
    return child<Image>("IconBg/Img_Icon");
}

Button& FunctionItemBase::Btn_Buy() const {
    return child<Button>("IconBg/Btn_Buy");
}

Image& FunctionItemBase::Img_Des() const {
    return child<Image>("IconBg/Des/Img_Des");
}

Text& FunctionItemBase::Txt_Des() const {
    return child<Text>("IconBg/Des/Txt_Des");
}

} // namespace tess
