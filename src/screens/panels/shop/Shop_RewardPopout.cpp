/*
 * Reveals the items of a granted bundle in turn, then sends them flying from their rows when it is
 * closed. InitView stores the items and starts the opening animation; the message
 * DelayShowItemAnimEvent starts the routine that adds the rows. Rows and items share one index,
 * which onCloseClick relies on, so the routine switches the close button on only after the last
 * row.
 */
#include "screens/panels/shop/Shop_RewardPopout.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/UIViewMgr.h"

#include <fmt/core.h>

#include <algorithm>

namespace tess {
namespace {

constexpr float kSecondsBetweenItems = 0.3F;

} // namespace

TESS_COMPONENT(Shop_RewardPopout);

void Shop_RewardPopout::InitView(const ViewData& data) {
    const auto& bundle = data.get<RewardInfo>();
    rewardPanelType = bundle.rewardPanelType;
    items = BundleItem::allOf(bundle);
    rows.bind(child("bg/Tr_Group/RewardItem"));
    bindSilentButton("Btn_Close", &Shop_RewardPopout::onCloseClick);
    node().require<Animation>().play("ShopRewardOpenAnim");
    CheckInit();
}

bool Shop_RewardPopout::onMessage(std::string_view name, std::string_view /*argument*/) {
    // Any other message is left unhandled, which false reports.
    if (name != "DelayShowItemAnimEvent")
        return false;
    startRoutine(DelayShowItemAnimEvent());
    return true;
}

Routine Shop_RewardPopout::DelayShowItemAnimEvent() {
    for (const BundleItem& item : items) {
        AudioMgr::getInst().PlayEffect(Sound::kGetKnapsack);
        const Node& row = rows.add().node();
        row.child<Image>("Icon").setSprite(item.picture());
        // Diamonds are shown by their worth and not by their item count: 2 items worth 60 each
        // read as 120.
        row.child<Text>("Text").setText(item.isDiamond() ? fmt::format("{}{}", item.diamonds(), item.noun())
                                                         : fmt::format("{} X {}", item.noun(), item.count));
        co_await seconds(kSecondsBetweenItems);
    }
    // Adds a pause to the one after the last item, so with 3 items the button comes after 3 * 0.3
    // + 0.3 = 1.2 seconds.
    co_await seconds(kSecondsBetweenItems);
    child("Btn_Close").setActive(true);
}

void Shop_RewardPopout::onCloseClick() {
    IRewardFlyView& flights = UIViewMgr::getInst().openRewardFlyView({rewardPanelType});
    // Only the first diamond entry flies to the counter; its place in items is also the index of
    // its row.
    if (const auto diamonds = std::ranges::find_if(items, &BundleItem::isDiamond); diamonds != items.end())
        flights.dimaondFly(diamonds->diamonds(), rows[diamonds - items.begin()].node().position());

    IRewardFlyView::ItemStarts stored;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].row->isAutoUse == 0)
            stored.emplace_back(items[i].row->id, rows[i].node().position());
    if (!stored.empty())
        flights.knapsackFly(stored);

    // The shop and the tasks stay open under this, and keep their backdrop.
    const UIViewMgr& views = UIViewMgr::getInst();
    onReleaseView(!views.IsAcitveView(ViewName::ShopPanel) && !views.IsAcitveView(ViewName::TaskPanel));
}

} // namespace tess
