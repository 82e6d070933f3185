/*
 * Runs three shop tabs on the economy's own data. The fish and land tabs fill a Tp_List at start
 * from the current sale lists, and a click builds a new user record for AllDataMgr; the water tab
 * has fixed buttons for 1, 10 and 100 levels instead. The free switch is read at the moment of a
 * purchase, so turning it affects the next click and not the shown prices.
 */
#include "devtools/panel/Tp_Tabs.h"

#include "devtools/panel/Tp_List.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/resources/ResourcesMgr.h"

#include <fmt/core.h>

namespace tess {
namespace {

constexpr std::string_view kList = "Scrolls/Scroll View";
constexpr const char* kLandSizes[] = {"（小）", "（中）", "（大）"};

Tp_List::Texts textsOf(const FishInfo& fish) {
    const D_FishDataCtrl& owned = D_FishDataCtrl::getInst();
    return {fish.name, BigUnit::getUnitMorePointString(owned.CurFishSalePrice(fish.priceMutiply)), "出售： 无",
            fmt::format("数量：{}", owned.CurFishInfoCount(fish.id))};
}

Tp_List::Texts textsOf(const LandInfo& land) {
    const D_LandDataCtrl& owned = D_LandDataCtrl::getInst();
    // Sizes count from 1: a sizeType of 2 adds "（中）", while 0 or 4 leaves the bare name instead of
    // reading outside the array.
    const bool hasSize = land.sizeType >= 1 && land.sizeType <= std::ssize(kLandSizes);
    return {land.name + (hasSize ? kLandSizes[land.sizeType - 1] : ""),
            BigUnit::getUnitMorePointString(owned.CurLandSalePrice(land.id)), " 无",
            std::to_string(owned.CurLandInfoCount(land.id))};
}

} // namespace

TESS_COMPONENT(Tp_Fish);
TESS_COMPONENT(Tp_Land);
TESS_COMPONENT(TP_Water);

bool Tp_FreeTab::isFree() const {
    return child<Toggle>("toggle_Free").isOn();
}

void Tp_Fish::start() {
    // The lambdas hold the shared row by value, so it stays alive for as long as the list can call
    // them.
    for (const Shared<FishInfo>& row : AllDataMgr::getInst().curSaleFishInfoLst)
        child<Tp_List>(kList).add({[row] { return textsOf(*row); }, [this, row] { onBuyFishClick(row->id); }});
}

void Tp_Fish::onBuyFishClick(int fishID) const {
    // The row is looked up again by its id, and without one nothing is bought.
    if (const Shared<FishInfo> row = ResourcesMgr::getInst().getFishInfo(fishID))
        AllDataMgr::getInst().onBuyFishClick(std::make_shared<UserFishInfo>(row, UserFishType::Normal), isFree());
}

void Tp_Land::start() {
    for (const Shared<LandInfo>& row : AllDataMgr::getInst().curSaleLandInfoLst)
        child<Tp_List>(kList).add({[row] { return textsOf(*row); }, [this, row] { onBuyLandClick(row->id); }});
}

void Tp_Land::onBuyLandClick(int landID) const {
    if (const Shared<LandInfo> row = ResourcesMgr::getInst().getLandInfo(landID))
        AllDataMgr::getInst().onBuyLandClick(std::make_shared<UserLandInfo>(row, LandUserType::Sale), isFree());
}

void TP_Water::start() {
    // levels is copied into the handler because the loop variable is gone by the time of a click.
    // The names become btn_X1, btn_X10 and btn_X100.
    for (const int levels : {1, 10, 100})
        bindButton(fmt::format("btn_X{}", levels), [this, levels] {
            AllDataMgr::getInst().onUpgradeWaterLvClick(levels, isFree());
            Refresh();
        });
    // Fills the labels once before the first click.
    Refresh();
}

void TP_Water::Refresh() const {
    const D_WaterDataCtrl& water = D_WaterDataCtrl::getInst();
    const auto showPrice = [this](std::string_view path, const BigInt& price) {
        child<Text>(path).setText(BigUnit::getUnitMorePointString(price));
    };
    child<Text>("ValueGroup/Item/txt_WaterLv").setText(std::to_string(water.CurWaterLv()));
    showPrice("ValueGroup/Item (1)/txt_WaterUpgradX1", water.CurUpgradeLevelPriceX1());
    showPrice("ValueGroup/Item (2)/txt_WaterUpgradX10", water.CurUpgradeLevelPriceX10());
    showPrice("ValueGroup/Item (3)/txt_WaterUpgradX100", water.CurUpgradeLevelPriceX100());
}

} // namespace tess
