/*
 * Writes the coin total into the HUD and nods the icon when the total has grown since the last
 * write. One event switches the following on or off, the other reports a changed balance and is
 * ignored while the following is off.
 */
#include "screens/main/hud/CoinCounter.h"

#include "economy/AllDataMgr.h"
#include "economy/money/BigUnit.h"
#include "engine/ui/Text.h"
#include "framework/events/EventConst.h"
#include "screens/main/hud/Bump.h"

namespace tess {

TESS_COMPONENT(CoinCounter);

void CoinCounter::Init(const Event<bool>& followEvent) {
    follow = &followEvent;
    CheckInit();
}

void CoinCounter::onRegisterEvent() {
    listen(*follow, &CoinCounter::activeUpdataUserEarning);
    listen(EventConst::onUserEarningChangeEvent, &CoinCounter::updateUserEarning);
    activeUpdataUserEarning(true);
}

void CoinCounter::activeUpdataUserEarning(bool listening) {
    isEarningListening = listening;
    // Taking the current total first makes the comparison in updateUserEarning() come out equal,
    // so coins that arrived while it was muted appear without a nod.
    shown = AllDataMgr::getInst().curUserEarning;
    updateUserEarning();
}

void CoinCounter::updateUserEarning() {
    constexpr float kNodSize = 1.1F;
    constexpr float kNodSeconds = 0.08F;
    if (!isEarningListening)
        return;
    const BigInt& coins = AllDataMgr::getInst().curUserEarning;
    if (coins > shown)
        bump(child("Image"), kNodSize, kNodSeconds);
    shown = coins;
    child<Text>("Text").setText(BigUnit::getUnitMorePointString(coins));
}

} // namespace tess
