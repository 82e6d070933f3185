/*
 * Passes hint requests from a waiting list into a single slot. CacheFingerType fills the list,
 * checkFinger moves one request into the free slot, and closeFinger empties the slot again. Until
 * then no other hint can take its place.
 */
#include "guide/D_FingerDataCtrl.h"

#include "economy/AllDataMgr.h"
#include "economy/Lists.h"
#include "economy/controllers/D_ProsperityDataCtrl.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "framework/utils/GameDataUtils.h"
#include "guide/NoviceGuideMgr.h"

#include <algorithm>

namespace tess {
namespace {

constexpr int kLastHintedProsperityStage = 3;
constexpr std::int64_t kLevelUpCooldownSeconds = 60;

} // namespace

Click_FingerType D_FingerDataCtrl::CurFingerType() const {
    // The stored hint is hidden, not dropped, so it is back once the tutorial step ends.
    return NoviceGuideMgr::getInst().IsGuideState() ? Click_FingerType::None : curFingerType;
}

void D_FingerDataCtrl::CacheFingerType(Click_FingerType kind) {
    if (kind != curFingerType)
        addOnce(fingerShowLst, kind);
}

void D_FingerDataCtrl::ClearFingerType(Click_FingerType kind) {
    std::erase(fingerShowLst, kind);
}

void D_FingerDataCtrl::checkFinger() {
    if (curFingerType != Click_FingerType::None || fingerShowLst.empty() ||
        !NoviceGuideMgr::getInst().IsCompleteGuide(kLastMainGuideStep))
        return;
    // The kind with the highest enumerator goes first. It leaves the list before it is tested, so
    // an outdated request is dropped, and the next one has to wait for another call.
    const Click_FingerType kind = std::ranges::max(fingerShowLst);
    ClearFingerType(kind);
    if (isStillUseful(kind))
        curFingerType = kind;
}

bool D_FingerDataCtrl::isStillUseful(Click_FingerType kind) const {
    // Earnings, price and cooldown may have changed since the request was made, so they are tested
    // again here.
    if (kind == Click_FingerType::LevelUp)
        return CheckLevelUp(AllDataMgr::getInst().curUserEarning >=
                            D_WaterDataCtrl::getInst().CurUpgradeLevelPriceX10());
    if (kind == Click_FingerType::Prosperity) {
        const Shared<UserProsperityInfo>& stage = D_ProsperityDataCtrl::getInst().CurStageProsperityInfo();
        return stage && stage->curProsperityInfo->id <= kLastHintedProsperityStage;
    }
    return true;
}

bool D_FingerDataCtrl::closeFinger(Click_FingerType kind) {
    if (kind != curFingerType)
        return false;
    if (kind == Click_FingerType::Screen)
        ++AllDataMgr::getInst().curClickScreenFingerCount;
    // A hint closed at second 1000 keeps level-up hints away until second 1060.
    if (kind == Click_FingerType::LevelUp)
        levelUpFingerTime = GameDataUtils::getCurDayTotalSeconds() + kLevelUpCooldownSeconds;
    curFingerType = Click_FingerType::None;
    // A waiting screen hint is dropped whichever kind was closed.
    ClearFingerType(Click_FingerType::Screen);
    return true;
}

bool D_FingerDataCtrl::CheckProsperity(int id, bool interactable) {
    // Remembering the last id keeps repeated calls for one stage from asking again. Stages 1 to 3
    // can pass, stage 4 cannot.
    if (!interactable || id > kLastHintedProsperityStage || id == cachCurFingerProsperityInfoId)
        return false;
    cachCurFingerProsperityInfoId = id;
    CacheFingerType(Click_FingerType::Prosperity);
    return true;
}

bool D_FingerDataCtrl::CheckLevelUp(bool interactable) const {
    return interactable && GameDataUtils::getCurDayTotalSeconds() >= levelUpFingerTime;
}

} // namespace tess
