#pragma once

#include "economy/AllDataMgr.h"
#include "economy/EconomyScreen.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/save/ArchiveMgr.h"
#include "framework/events/EventManager.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "support/SmallTables.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace tess {

/// A new game without a screen, on the small tables. What the rules show and report is noted here instead.
class EconomyFixture : public testing::Test {
protected:
    struct NotingScreen : EconomyScreen {
        std::vector<std::string> toasts;
        std::vector<RewardInfo> rewards;

        void showToast(const std::string& text) override { toasts.push_back(text); }
        void showReward(const RewardInfo& reward) override { rewards.push_back(reward); }
        void flyCoins(const BigInt& amount, RewardPanelType /*screen*/) override { data().AddEarning(amount); }
    };

    EconomyFixture() { start(); }

    static AllDataMgr& data() { return AllDataMgr::getInst(); }

    /// Quits, which saves, and starts again from the file.
    void restart(double secondsLater = 0) {
        game->notifyQuit();
        device.clock().advance(secondsLater);
        start();
        ASSERT_THAT(device.takeNotices(), testing::IsEmpty());
    }

    /// Plays whole seconds: the world's timers, the second's earning and the tick.
    void tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            device.beginFrame(1);
            for (int quarter = 0; quarter < 4; ++quarter)
                game->frame(0.25F);
            data().AddSecondEarning();
            EventManager::getInst().TriggerEvent(EventConst::onGameFixedSecondUpdateEvent);
        }
    }

    /// From now on, notes the name of each of these events in `events` when it is raised.
    template <class... Events>
    void record(const Events&... watched) {
        (EventManager::getInst().StartListening(watched, this, [this, name = watched.name] { events.push_back(name); }),
         ...);
    }

    // These four take the price if the coins suffice, and go ahead if they do not.
    static Shared<UserFishInfo> getFish(int id) {
        auto fish = std::make_shared<UserFishInfo>(ResourcesMgr::getInst().getFishInfo(id), UserFishType::Normal);
        data().onBuyFishClick(fish, true);
        return fish;
    }

    static Shared<UserLandInfo> getLand(int id) {
        auto land = std::make_shared<UserLandInfo>(ResourcesMgr::getInst().getLandInfo(id), LandUserType::Sale);
        data().onBuyLandClick(land, true);
        return land;
    }

    static Shared<UserOrnamentInfo> getOrnament(int id) {
        auto ornament = newOrnament(id, OrnamentUserType::Sale);
        data().onBuyOrnamentClick(ornament, D_OrnamentDataCtrl::getInst().getCurOrnamentPrice(id), true);
        return ornament;
    }

    static void getWater(int levels) { data().onUpgradeWaterLvClick(levels, true); }

    static Shared<UserOrnamentInfo> newOrnament(int id, OrnamentUserType type) {
        return std::make_shared<UserOrnamentInfo>(ResourcesMgr::getInst().getOrnamentInfo(id), type);
    }

    static UserOrnamentGroupInfo& island(int id) {
        return *D_OrnamentGroupCtrl::getInst().getUserOrnamentGroupInfo(id);
    }

    /// Unlocks an island and fills its slots up to one, for nothing.
    static void fillIsland(int id, int lastSlot) {
        D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
        const OrnamentGroupInfo& row = *island(id).curOrnamentGroupInfo;
        island(id).isUnLock = true;
        if (!island(id).IsUnLockLand()) {
            const auto land = ResourcesMgr::getInst().getLandInfo(row.LandId);
            groups.AddLandInfoLst(std::make_shared<UserLandInfo>(land, LandUserType::PackageSale), id);
        }
        for (int slot = island(id).curOrnamentLandCount() + 1; slot <= lastSlot; ++slot)
            groups.AddOrnamentInfoLst(newOrnament(row.OrnamentIdLst.at(slot - 2), OrnamentUserType::PackageSale), id,
                                      slot);
    }

    /// Change these and restart to play on other tables. The save keeps the rows that it has copied.
    GameExcelCfg tables = small::tables();
    TestPlatform device;
    NotingScreen screen;
    std::vector<std::string> analytics;
    std::vector<std::string_view> events;
    std::optional<World> game;

private:
    void start() {
        game.emplace();
        plug<EconomyScreen>(screen);
        D_DataPointCtrl::getInst().sender = [this](const std::string& name) { analytics.push_back(name); };
        static_cast<GameExcelCfg&>(ResourcesMgr::getInst()) = tables;
        ArchiveMgr::getInst().Init();
        data().loadSave();
    }
};

} // namespace tess
