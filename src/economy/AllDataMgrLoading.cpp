/*
 * Carries the player's state from the archive into the live object and back. loadSave picks a new
 * game or the stored one, binds the controllers, and then applies what time has changed: a new day
 * and an expired month card. save does the reverse and is called through the hook that loadSave
 * installs.
 */
#include "economy/AllDataHelper.h"
#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/controllers/D_BuffCtrl.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/controllers/D_RedPointDataCtrl.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "economy/money/Numbers.h"
#include "economy/rewards/AllRewardMgr.h"
#include "economy/save/ArchiveMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace tess {
namespace {

constexpr int kFeedingsPerDay = 5;
constexpr int kDaysPerWeek = 7;

void reopen(const SharedList<UserTaskRewardInfo>& chests) {
    for (const auto& chest : chests)
        chest->curIsTake = false;
}

} // namespace

void AllDataMgr::Init() {
    log::info(">>>>>>>>>>>>>>>DataMgr Init:");
}

// The count is tested as stored in the archive and raised only at the end, since both branches
// overwrite this object's own loginNum.
void AllDataMgr::loadSave() {
    ArchiveMgr& archives = ArchiveMgr::getInst();
    if (archives.curArchive->loginNum == 1) {
        clearSave();
        LanguageMgr::getInst().clearSave();
    } else {
        takeOver(*archives.curArchive);
    }
    // The time is stamped before the copy, so each save records its own moment as the last one
    // online.
    archives.fillArchive = [this](Archive& archive) {
        lastOfflineTime = GameDataUtils::getCurDayTotalSeconds();
        save(archive);
    };

    InitDataCtrl();
    if (GameDataUtils::isNewDay())
        onNewDay();
    if (curUserMonthCardInfo->IsBuyMonthCard() &&
        curUserMonthCardInfo->endTime <= GameDataUtils::getCurDayTotalSeconds())
        stopReleaseMontCard();
    loginNum = saturatedSum(loginNum, 1);
}

// The assignment replaces only the Archive part, which also overwrites the password, so that is
// fetched from its store afterwards. Packs the archive already has keep their state; only missing
// ones are added.
void AllDataMgr::takeOver(const Archive& archive) {
    static_cast<Archive&>(*this) = archive;
    Password = ArchiveMgr::getInst().storedPassword();
    for (const auto& [type, gift] : AllDataHelper::getUserGiftInfoDic())
        if (!curUserGiftInfoDic.contains(type))
            curUserGiftInfoDic[type] = gift;
    LanguageMgr::getInst().loadSave(archive.languageId);
}

// The listeners and the save hook stay in place, so the next save writes the new game.
void AllDataMgr::clearSave() {
    static_cast<Archive&>(*this) = AllDataHelper::newGame();
    ArchiveMgr::getInst().storePassword({});
    platform().preferences().clear();
}

void AllDataMgr::InitDataCtrl() {
    D_FishDataCtrl::getInst().Init();
    D_TaskDataCtrl::getInst().Init();
    D_OrnamentDataCtrl::getInst().Init();
    D_SkillDataCtrl::getInst().Init();
    D_BuffCtrl::getInst().Init();
    D_OrnamentGroupCtrl::getInst().Init();
    D_RedPointDataCtrl::getInst().Init();

    // This drops all of this object's listeners, so each one must be bound again below.
    EventManager& bus = listenAfresh(this);
    bus.StartListening(EventConst::onScendEarningUpdateEvent, this, &AllDataMgr::onSecondEarningUpdate);
    bus.StartListening(EventConst::onClickEarningUpdateEvent, this, &AllDataMgr::onClickEarningUpdate);
    bus.StartListening(EventConst::onProsperityUpdateEvent, this, &AllDataMgr::onProsperityUpdate);
    bus.StartListening(EventConst::onSkillReleaseEvent, this, &AllDataMgr::onSkillReleaseUpdate);
    bus.StartListening(EventConst::onBuffChangeEvent, this, &AllDataMgr::onBuffUpdate);

    // Called directly, because binding alone computes nothing and the totals would keep their old
    // values until the next event.
    onSecondEarningUpdate();
    onClickEarningUpdate();
    onProsperityUpdate();
    onSkillReleaseUpdate();
    onBuffUpdate();
}

void AllDataMgr::onNewDay() {
    curFeedFishLimitedCount = kFeedingsPerDay;
    D_TaskDataCtrl::getInst().ClearDailyTaskInfo();
    curDailyLivness = 0;
    reopen(curDailyTaskRewardInfoLst);

    // The counter runs from 0 to 6: on 6 it becomes 7, returns to 0 and reopens the weekly chests.
    curStayDay = saturatedSum(curStayDay, 1);
    if (curStayDay >= kDaysPerWeek) {
        curStayDay = 0;
        curWeekLivness = 0;
        reopen(curWeekTaskRewardInfoLst);
    }
    log::info(">>>>>>>>>>>>>>>>>>>> Day：{}", curStayDay);
}

// Owed grants are settled first so that the copy includes them. The password is cleared and the
// language set after the assignment, which would overwrite both.
void AllDataMgr::save(Archive& archive) {
    AllRewardMgr::getInst().settleOwedGrants();
    ArchiveMgr::getInst().storePassword(Password);
    archive = *this;
    archive.Password.clear();
    archive.languageId = LanguageMgr::getInst().languageId;
}

} // namespace tess
