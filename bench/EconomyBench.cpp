/*
 * Times single economy events on a save as large as a late game's. LateEconomy starts the managers
 * on a temporary data folder, loads the save, fills its lists and only then sets up the data
 * control. economyEvent builds one such economy and triggers the captured event in the timed loop,
 * so what a handler changes carries over to the next round.
 */
#include "economy/AllDataMgr.h"
#include "economy/save/ArchiveMgr.h"
#include "framework/events/EventManager.h"
#include "framework/resources/ResourcesMgr.h"
#include "platform/Folders.h"
#include "platform/Platform.h"

#include <benchmark/benchmark.h>

namespace tess {
namespace {

/// The economy with every slot of every island, 200 ornaments of the catalogue and 40 fish.
class LateEconomy {
public:
    LateEconomy() {
        ResourcesMgr::getInst().Init();
        ArchiveMgr::getInst().Init();
        data.loadSave();
        for (const auto& group : data.curUserOrnamentGroupInfoLst) {
            group->isUnLock = true;
            for (auto& slot : group->curOrnamentGroupBuyDic)
                slot.second = slot.first;
        }
        own(data.curUserOrnamentInfoLst, data.curSaleOrnamentInfoLst, OrnamentUserType::Sale, 200);
        own(data.curUserFishInfoLst, data.curSaleFishInfoLst, UserFishType::Normal, 40);
        data.InitDataCtrl();
    }

private:
    template <class Owned, class Row, class Origin>
    static void own(SharedList<Owned>& owned, const SharedList<Row>& rows, Origin origin, std::size_t count) {
        // Repeats the rows in order until the list is long enough: with 60 rows, record 60 takes
        // row 0 again. Records that the save already brought count towards the total.
        while (owned.size() < count)
            owned.push_back(std::make_shared<Owned>(rows[owned.size() % rows.size()], origin));
    }

    // The order matters: the platform takes the folder's path, and members are destroyed in
    // reverse.
    TemporaryFolder folder;
    Platform device{{.dataFolder = folder.path()}};
    World game;
    AllDataMgr& data = AllDataMgr::getInst();
};

void economyEvent(benchmark::State& state, const Event<>* event) {
    const LateEconomy economy;
    for ([[maybe_unused]] auto round : state)
        EventManager::getInst().TriggerEvent(*event);
}

BENCHMARK_CAPTURE(economyEvent, recomputeSecondEarning, &EventConst::onScendEarningUpdateEvent)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(economyEvent, recomputeTapEarning, &EventConst::onClickEarningUpdateEvent)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(economyEvent, tickTheEconomy, &EventConst::onGameFixedSecondUpdateEvent)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tess
