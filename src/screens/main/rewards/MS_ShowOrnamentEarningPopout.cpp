/*
 * Shows the current earnings and their growth on a card that closes itself. OpenView starts the
 * routine that plays the clip, waits for its length, runs the action and closes; the texts are
 * filled in alongside. Growth is measured against a figure cached in GameMgr, which each card
 * replaces with its own.
 */
#include "screens/main/rewards/MS_ShowOrnamentEarningPopout.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameMgr.h"

namespace tess {

TESS_COMPONENT(MS_ShowOrnamentEarningPopout);

void MS_ShowOrnamentEarningPopout::OpenView(const ViewData& data) {
    PopoutBase::OpenView(data);
    const auto& info = data.get<MS_ShowOrnamentEarningPopoutInfo>();
    // First, since the placement waits for the action whatever becomes of the card.
    startRoutine(present(info.callBack));
    showEarnings(*info.info);
}

// The group and the slot come from GameMgr, so both must be set there before this is called.
BigInt MS_ShowOrnamentEarningPopout::getPackOrnamentEarning() {
    const GameMgr& game = GameMgr::getInst();
    return D_OrnamentGroupCtrl::getInst().getCurOrnamentGroupOrnamentEarning(game.curPackageGroupId,
                                                                             game.curPakageGroupOrderIndex);
}

void MS_ShowOrnamentEarningPopout::showEarnings(const UserOrnamentInfo& ornament) const {
    const BigInt& earning = AllDataMgr::getInst().CurUserSecondEarning();
    // Stores the new figure and takes the old one in a single step, even when no growth will be
    // shown. With 100 cached and 130 now, a bought ornament shows 30, and the next card counts
    // from 130.
    const BigInt before = std::exchange(GameMgr::getInst().cachePreSecondEarning, earning);
    const bool wasBought = ornament.curOrnamentUserType == OrnamentUserType::Sale ||
                           ornament.curOrnamentUserType == OrnamentUserType::PackageSale;
    // A buff that ran out in between must not make the ornament look like a loss.
    const BigInt growth = wasBought && earning > before ? BigInt(earning - before) : BigInt(0);

    child<Text>("bg/Tips/group/Item1/Text").setText(BigUnit::getUnitMorePointString(earning));
    child<Text>("bg/Tips/group/Item2/Text").setText(BigUnit::getUnitMorePointString(growth));
    child<Image>("bg/Tips/icon").setSprite("Icon/Ornament/" + ornament.row().modePath);
}

// The action is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the wait.
Routine MS_ShowOrnamentEarningPopout::present(std::function<void()> callBack) {
    constexpr std::string_view kClip = "Present";
    auto& animation = node().require<Animation>();
    animation.play(kClip);
    co_await seconds(animation.length(kClip));
    // Calling an empty std::function throws, so an opener without an action is passed over.
    if (callBack)
        callBack();
    onCloseView();
}

} // namespace tess
