/*
 * Keeps the list of running buffs and the multiplier derived from it. Adding and removing both end
 * in UpdateBuffMutiply, which sums the list afresh, so the multiplier cannot drift from the buffs.
 * A tick each second removes what has run out.
 */
#include "economy/controllers/D_BuffCtrl.h"

#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/Lists.h"
#include "framework/utils/GameDataUtils.h"

namespace tess {
namespace {

SharedList<UserBuffInfo>& buffs() {
    return AllDataMgr::getInst().curUserBuffInfoLst;
}

Shared<UserBuffInfo> runningBuff(int buffId) {
    return firstOf(buffs(), [buffId](const UserBuffInfo& buff) { return buff.buffId == buffId; });
}

} // namespace

void D_BuffCtrl::Init() {
    listenAfresh(this).StartListening(EventConst::onGameFixedSecondUpdateEvent, this, &D_BuffCtrl::onBuffUpdateEvent);
}

void D_BuffCtrl::stopListening() {
    EventManager::getInst().StopListening(this);
}

const SharedList<UserBuffInfo>& D_BuffCtrl::curUserBuffInfoLst() const {
    return buffs();
}

void D_BuffCtrl::AddBuff(const Shared<UserBuffInfo>& info) {
    if (const auto running = runningBuff(info->buffId)) {
        // Only the end moves: the multiplier of the running buff stays, and no add event is
        // raised.
        running->endTime += info->durationTime();
    } else {
        buffs().push_back(info);
        announce(EventConst::onBuffAddEvent, info);
    }
    UpdateBuffMutiply();
}

bool D_BuffCtrl::RemoveBuff(int buffID) {
    if (!removeFirst(buffs(), runningBuff(buffID)))
        return false;
    // Recomputed before the event, so that listeners already read the multiplier without this
    // buff.
    UpdateBuffMutiply();
    announce(EventConst::onBuffRemoveEvent, buffID);
    return true;
}

void D_BuffCtrl::UpdateBuffMutiply() {
    curBuffMutiply = 0;
    for (const auto& buff : buffs())
        curBuffMutiply += buff->mutiply;
    // An empty list sums to 0, which would wipe out all earnings.
    if (curBuffMutiply < 1)
        curBuffMutiply = 1;
    announceBothEarnings();
}

void D_BuffCtrl::onBuffUpdateEvent() {
    const std::int64_t now = GameDataUtils::getCurDayTotalSeconds();
    // The comparison is strict, so a buff still counts during the second that equals its end time.
    if (const auto expired = firstOf(buffs(), [now](const UserBuffInfo& buff) { return buff.endTime < now; }))
        RemoveBuff(expired->buffId);
}

} // namespace tess
