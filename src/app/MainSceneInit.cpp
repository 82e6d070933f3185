/*
 * Sets up the tank, the main panel and the music, and then decides from the player's data which
 * popouts to greet them with. Offline earnings and gifts are put in a queue as callbacks, in the
 * order in which they are to appear, and the queue is started once at the end.
 */
#include "app/MainSceneInit.h"

#include "economy/AllDataMgr.h"
#include "economy/save/ArchiveMgr.h"
#include "framework/GameMgr.h"
#include "framework/seams/Tutorial.h"
#include "framework/seams/ViewRecords.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "world/FishTankMgr.h"
#include "world/treasure/FT_TreasureBoxController.h"

namespace tess {
namespace {

constexpr float kFirstPopoutDelay = 0.4F;
constexpr int kAdvancedGiftWaterLevel = 100;

void queueGift(GiftType type, std::string_view popout) {
    // Whether the gift has been bought is checked now, not when its popout opens. The callback
    // runs after this function has returned, so it captures by value; `popout` is only a view, and
    // its text must live until then.
    const Shared<UserGiftInfo> gift = AllDataMgr::getInst().curUserGiftInfoDic.at(type);
    if (!gift->isBuy)
        GameMgr::getInst().cachePopoutCallBackQueue.emplace([=] { UIViewMgr::getInst().OpenPopout(popout, gift); });
}

void greetPlayer() {
    const AllDataMgr& data = AllDataMgr::getInst();
    // The offer needs a current income, a login other than number 1 and a long enough absence.
    if (data.CurUserSecondEarning() > 0 && data.loginNum != 1 && ArchiveMgr::isLongAgo(data.lastOfflineTime))
        GameMgr::getInst().cachePopoutCallBackQueue.emplace(ArchiveMgr::offerOfflineEarnings);

    const bool boxIsUnderWay = data.curUserTreasureBoxInfo->state != TreasureBoxState::None;
    // Before the last main guide step is complete, neither of these appears. After it, a box in
    // any state but None brings the novice gift, unless that is bought, and None leaves the popout
    // to the tank's box controller.
    if (tutorial().IsCompleteGuide(kLastMainGuideStep)) {
        if (boxIsUnderWay)
            queueGift(GiftType::Novice, ViewName::MS_GiftNovicePopout);
        else
            FishTankMgr::getInst().TreasureBoxController().openTreasureBoxPopout();
    }
    // This does not depend on the guide. Level 100 itself counts, and the gift goes behind
    // whatever is queued already.
    if (data.curUserWaterInfo->waterLv >= kAdvancedGiftWaterLevel)
        queueGift(GiftType::Advance, ViewName::MS_GiftAdvancePopout);
    GameMgr::getInst().ShowPopoutQueueEvent(kFirstPopoutDelay);
}

} // namespace

void MainSceneInit() {
    FishTankMgr::getInst().Init();
    UIViewMgr::getInst().OpenPanel(ViewName::MainScenePanel, MainSceneOpenInfo{.isPlayAnim = false});
    AudioMgr::getInst().BGMPlay(Sound::kMusic);
    greetPlayer();
}

} // namespace tess
