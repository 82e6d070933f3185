// The coins that a group's land shows, and their collection.

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameMgr.h"
#include "framework/resources/ObjectPoolMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "world/geometry/SceneWorldUtils.h"
#include "world/placement/LandEntity.h"
#include "world/placement/LandEntityTouch.h"
#include "world/placement/MapEntity.h"

namespace tess {
namespace {

constexpr float kSomeCoinsAbove = 0.4F;
constexpr float kManyCoinsAbove = 0.8F;
constexpr int kCoinsPerState = 10;

// Both bounds are exclusive: a fill of 0.4 is still State_1 and one of 0.8 still State_2, while
// 0.81 gives State_3. None is not among the results, so the first update that finds a group takes
// the land out of None.
LandRewardState stateOf(float fill) {
    if (fill > kManyCoinsAbove)
        return LandRewardState::State_3;
    return fill > kSomeCoinsAbove ? LandRewardState::State_2 : LandRewardState::State_1;
}

/// Where a land appears, in the world of the UI.
Vec3 flightStartAt(const Node& land) {
    const UIViewMgr& views = UIViewMgr::getInst();
    auto& layer = views.getUILayerTr(UILayerType::UILT_Default)->require<RectTransform>();
    Node& marker = views.UIFollowTarget();
    // The marker is moved only to read its world position back. The next call moves it again, so
    // callers get the position as a value and not the node.
    marker.setLocalPosition(SceneWorldUtils::getSceenPointFrom3D(GameMgr::getInst().Camera3D(), land, layer));
    return marker.position();
}

IRewardFlyView& newFlight() {
    return UIViewMgr::getInst().openRewardFlyView({RewardPanelType::MainScene});
}

} // namespace

void LandEntity::updateGroupEarning() {
    if (curUserLandInfo->curLandUserType != LandUserType::PackageSale)
        return;
    // The group is looked up once and then kept. While the lookup finds nothing, the next event
    // tries again.
    if (!curUserornamentGroupInfo)
        curUserornamentGroupInfo =
            D_OrnamentGroupCtrl::getInst().getUserOrnamentGroupInfoFromLandID(curUserLandInfo->row().id);
    if (!curUserornamentGroupInfo)
        return;
    if (const LandRewardState state = stateOf(curUserornamentGroupInfo->curEarningPercent());
        state != curLandRewardState)
        RandomCreateState(state);
}

// Coins add to those that already lie there: from State_1 to State_2 up to ten are scattered, and
// on to State_3 up to ten more, so twenty at most on that way. State_1 gives them all back to the
// pool.
void LandEntity::RandomCreateState(LandRewardState state) {
    if (state == LandRewardState::None)
        return;
    curLandRewardState = state;
    const bool showsCoins = state >= LandRewardState::State_2;
    activeOutlineSHow(showsCoins);
    if (showsCoins) {
        for (int coin = 0; coin < kCoinsPerState; ++coin)
            scatterCoin();
        return;
    }
    // The member is emptied first, then the coins go back in reverse order. A handle whose node is
    // gone is skipped.
    const std::vector<Handle<Node>> coins = std::exchange(curCoinLst, {});
    for (auto coin = coins.rbegin(); coin != coins.rend(); ++coin)
        if (*coin)
            ObjectPoolMgr::getInst().CloseModeCoin(**coin);
}

void LandEntity::scatterCoin() {
    constexpr float kSpread = 0.2F;
    constexpr float kLowest = 0.1F;
    constexpr float kHighest = 0.2F;
    constexpr float kScale = 1.1F;

    // Without a cell, or without a coin from the pool, nothing is added, so a state can show fewer
    // coins than kCoinsPerState.
    const OrnamentPosItem* cell = MapEntity() ? MapEntity()->getRandomOrnamentPosItem() : nullptr;
    Node* coin = cell ? ObjectPoolMgr::getInst().OpenModeCoin(&node()) : nullptr;
    if (!coin)
        return;
    Random& random = rng();
    coin->setPosition(cell->node().position() + Vec3{random.range(-kSpread, kSpread), random.range(kLowest, kHighest),
                                                     random.range(-kSpread, kSpread)});
    coin->setEulerAngles(Vec3{random.range(0, 360), random.range(0, 360), random.range(0, 360)});
    coin->setLocalScale(kScale);
    curCoinLst.emplace_back(coin);
}

void LandEntity::activeOutlineSHow(bool isActive) const {
    for (const Handle<LandEntityTouch>& touch : landEntityTouchArr)
        touch->activeHightLight(isActive);
}

void LandEntity::onClickReward() {
    // From State_2 on the group is set, because only updateGroupEarning asks for those states, and
    // it returns early without a group. That is why the group can be dereferenced below.
    if (curLandRewardState < LandRewardState::State_2)
        return;
    log::info("获取收益！！！！！！！！！！！！！！！！！");
    UserOrnamentGroupInfo& group = *curUserornamentGroupInfo;
    // Both amounts are copied before either is cleared, so the flights show what was there at the
    // tap.
    const BigInt coins = group.curEarning;
    const int diamonds = group.curDiamond;
    if (coins <= 0 && diamonds <= 0)
        return;

    if (coins > 0) {
        newFlight().earningFly(coins, flightStartAt(node()));
        D_OrnamentGroupCtrl::getInst().ClearOrnamentEarning(group);
    }
    if (diamonds > 0) {
        AllDataMgr::getInst().AddDiamond(diamonds);
        newFlight().dimaondFly(diamonds, flightStartAt(node()));
        D_OrnamentGroupCtrl::getInst().ClearOrnamentDiamond(group);
    }
    // This hands back the coins and takes off the rim. The next update event reads the fill again
    // and can raise the state anew.
    RandomCreateState(LandRewardState::State_1);
}

} // namespace tess
