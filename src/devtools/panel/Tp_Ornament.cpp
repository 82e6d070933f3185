/*
 * Fills the ornament tab from the sale list: start makes a list and a toggle for each title, and
 * the toggle shows or hides its list. A row's buy button sends a new sale ornament to AllDataMgr
 * at the price of that moment, and its detail button opens a popout with the earnings of owned
 * ornaments. The figures come from D_OrnamentDataCtrl whenever a row is written.
 */
#include "devtools/panel/Tp_Ornament.h"

#include "devtools/panel/Tp_List.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/RowList.h"

#include <fmt/core.h>

namespace tess {
namespace {

constexpr std::string_view titleArr[] = {"植物", "碎石", "礁石", "奇珍", "特殊"};
constexpr std::array kSizeNames{"Small", "Middle", "Big", "Huge"};

Tp_List::Texts textsOf(const OrnamentInfo& row) {
    const D_OrnamentDataCtrl& owned = D_OrnamentDataCtrl::getInst();
    // Size types count from 1: 1 reads "Small" and 4 reads "Huge". A value outside 1 to 4 makes
    // at() throw.
    return {fmt::format("{}({}) {}", row.name, kSizeNames.at(row.ornamentSizeType - 1), row.ornamentGroupType),
            "价格 " + BigUnit::getUnitMorePointString(owned.getCurOrnamentPrice(row.id)),
            "收益 " + BigUnit::getUnitMorePointString(owned.CurOrnamentNextEarning(row)),
            fmt::format("数量 {}", owned.CurOrnamentInfoCount(row.id))};
}

void onBuyOrnamentClick(int id) {
    // An id without a row buys nothing.
    if (const Shared<OrnamentInfo> row = ResourcesMgr::getInst().getOrnamentInfo(id))
        AllDataMgr::getInst().onBuyOrnamentClick(std::make_shared<UserOrnamentInfo>(row, OrnamentUserType::Sale),
                                                 D_OrnamentDataCtrl::getInst().getCurOrnamentPrice(id), true);
}

bool sharesSteps(const OrnamentInfo& a, const OrnamentInfo& b) {
    return a.ornamentType == b.ornamentType && a.ornamentSizeType == b.ornamentSizeType &&
           a.ornamentGroupType == b.ornamentGroupType;
}

} // namespace

TESS_COMPONENT(Tp_Ornament);

void Tp_Ornament::start() {
    // Index 0 stands for type 1, so the order of titleArr must follow the numbers of OrnamentType.
    for (int i = 0; i < std::ssize(titleArr); ++i)
        addList(static_cast<OrnamentType>(i + 1), titleArr[i]);
}

void Tp_Ornament::openPopout(int id) {
    // The old popout goes before the checks below, so asking for an ornament that isn't owned
    // still closes it.
    if (curDetailPopout)
        curDetailPopout->destroyNow();
    const D_OrnamentDataCtrl& owned = D_OrnamentDataCtrl::getInst();
    const Shared<OrnamentInfo> chosen = ResourcesMgr::getInst().getOrnamentInfo(id);
    if (!chosen || !owned.HaveUserOrnament(id))
        return;

    Node& popout = shownCopyOf(child("DetailPopout"));
    curDetailPopout = popout;
    playAtion(popout.child("bg"));
    popout.child<Button>("bg/Btn_Close").onClick.connect([&popout] { popout.destroy(); });
    // Earnings are looked up by uniqueID, so several owned ornaments of one kind get a row each.
    for (const Shared<UserOrnamentInfo>& ornament : AllDataMgr::getInst().curUserOrnamentInfoLst) {
        if (!sharesSteps(ornament->row(), *chosen))
            continue;
        const Node& row = shownCopyOf(popout.child("bg/Scroll View/Viewport/Content/Item"));
        row.child<Text>("Text").setText(ornament->row().name);
        row.child<Text>("Text (1)")
            .setText("当前收益：" + BigUnit::getUnitMorePointString(owned.getCurOrnamentEarning(ornament->uniqueID)));
    }
}

void Tp_Ornament::addList(OrnamentType type, std::string_view title) {
    auto& list = instantiate(child("Scrolls/Scroll View"), &child("Scrolls")).require<Tp_List>();
    for (const auto& row : GameUtils::getTypeOfOrnamentInfoLst(AllDataMgr::getInst().curSaleOrnamentInfoLst, type))
        list.add({[row] { return textsOf(*row); }, [row] { onBuyOrnamentClick(row->id); },
                  [this, row] { openPopout(row->id); }});

    auto& tab = shownCopyOf(child("Scrolls/titles/title")).require<Toggle>();
    tab.node().child<Text>("Text").setText(std::string(title));
    // Connected before setIsOn below, so that a change made there already reaches the list. The
    // capture refers to the new component and not to a local, so it stays usable after this method
    // returns.
    tab.onValueChanged.connect([&list](bool isOn) { list.node().setActive(isOn); });
    tab.setIsOn(type == OrnamentType::Plant);
}

} // namespace tess
