/*
 * Runs the month card's page from the player's curUserMonthCardInfo. One button serves three
 * states: no card, a reward to collect, and a reward already taken. captionOf picks the text for
 * the state and onBuyClick the deed, so the two must agree on the order of the tests. Refresh
 * redraws the button and the countdown after a tap, when the page is enabled and when the language
 * changes.
 */
#include "screens/panels/shop/Shop_MonthCard.h"

#include "economy/AllDataMgr.h"
#include "economy/rewards/AllRewardMgr.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/utils/GameDataUtils.h"
#include "screens/panels/shop/BundleItem.h"

#include <cmath>

namespace tess {
namespace {

constexpr int kStartText = 94020;
constexpr int kReceiveText = 94033;
constexpr int kRenewalText = 94034;

/// A line of the list of what the card does, filled in from one of its rows in the tuning table.
struct Benefit {
    // The child of bg/Benefits whose text is filled in.
    std::string_view node;
    int textId;
    int detailId;
    // Multiplies both values before rounding, to show a fraction as a percentage: 0.5 with a
    // factor of 100 becomes 50.
    float factor = 1;
};

constexpr Benefit kBenefits[] = {
    {"Diamonds", 94021, 202},    {"Earnings", 94022, 204},     {"AutoTap", 94023, 203},
    {"Skills", 94024, 205, 100}, {"Offline", 94025, 205, 100}, {"Reward", 94026, 206},
};

void grant(Dictionary<int, int> items, DataPointMgr::Name event) {
    AllRewardMgr::getInst().GetRewardPopoutEvent({std::move(items), RewardPanelType::Shop}, ShowUseKanpsackType::None);
    D_DataPointCtrl::getInst().sendMessage(event);
}

int captionOf(const UserMonthCardInfo& card) {
    if (!card.IsBuyMonthCard())
        return kStartText;
    // Reached only with a card that is running: renewal is offered once the day's reward has been
    // taken.
    return card.IsTakeDailyReward() ? kRenewalText : kReceiveText;
}

Dictionary<int, int> rewardOf(const UserMonthCardInfo& card) {
    Dictionary<int, int> items;
    // Each list is read as an item id followed by a count. A null list, or one with fewer than two
    // numbers, adds nothing.
    for (const auto& pair : {card.dailyDiamondIds, card.dailyKnapsackIds})
        if (pair && pair->size() >= 2)
            items[static_cast<int>((*pair)[0])] += static_cast<int>((*pair)[1]);
    return items;
}

} // namespace

TESS_COMPONENT(Shop_MonthCard);

void Shop_MonthCard::awake() {
    bindButton("bg/Btn_Buy", &Shop_MonthCard::onBuyClick);
    CheckInit();
}

void Shop_MonthCard::onEnable() {
    UIBase::onEnable();
    Refresh();
}

void Shop_MonthCard::Refresh() {
    const UserMonthCardInfo& card = *AllDataMgr::getInst().curUserMonthCardInfo;
    child<Text>("bg/Btn_Buy/Text").setText(localised(captionOf(card)));
    child("bg/CountDownTime").setActive(card.IsBuyMonthCard());
    // Drawn only by Refresh; nothing in this class counts it down in between.
    child<Text>("bg/CountDownTime/Text")
        .setText(GameDataUtils::getDownTimeDayStr2(card.endTime - GameDataUtils::getCurDayTotalSeconds()));
}

void Shop_MonthCard::onBuyClick() {
    AllDataMgr& player = AllDataMgr::getInst();
    const UserMonthCardInfo& card = *player.curUserMonthCardInfo;
    // The reward is asked for only when there is a card. If the call returns false, the tap falls
    // through to the other branch and renews.
    if (card.IsBuyMonthCard() && player.getDailyReward()) {
        grant(rewardOf(card), DataPointMgr::Buy_card_Claim);
    } else {
        // A first start and a renewal take the same path, and each grants the card's diamondCount.
        player.continueReleaseMonthCard();
        grant({{BundleItem::kDiamondId, card.diamondCount}}, DataPointMgr::Buy_card_finish);
    }
    Refresh();
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Buy_card_click);
}

void Shop_MonthCard::updateLanguage() {
    for (const Benefit& benefit : kBenefits) {
        const Shared<GameDetailInfo> detail = ResourcesMgr::getInst().getGameDetailInfo(benefit.detailId);
        std::vector<float> values = detail ? detail->valueLst : std::vector<float>();
        // Makes both values below exist: missing ones become 0, also when the table lacks the row,
        // and further ones are dropped.
        values.resize(2);
        child("bg/Benefits")
            .child(benefit.node)
            .child<Text>("Text")
            .setText(localised(benefit.textId, std::lround(values[0] * benefit.factor),
                               std::lround(values[1] * benefit.factor)));
    }
    // The button's caption is written by Refresh alone, so a change of language must go through it
    // as well.
    Refresh();
}

} // namespace tess
