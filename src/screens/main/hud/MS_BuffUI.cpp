/*
 * Shows the running buffs as a list of rows, rebuilt from the buff controller's list whenever a
 * buff is added and once a second for the countdowns. The rows keep no state: each is handed its
 * buff anew and hides itself when no time is left.
 */
#include "screens/main/hud/MS_BuffUI.h"

#include "economy/controllers/D_BuffCtrl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventConst.h"
#include "framework/utils/GameDataUtils.h"

namespace tess {

TESS_COMPONENT(MS_BuffUIItem);
TESS_COMPONENT(MS_BuffUI);

void MS_BuffUIItem::Refresh(const UserBuffInfo& info) const {
    const std::int64_t left = info.endTime - GameDataUtils::getCurDayTotalSeconds();
    node().setActive(left > 0);
    if (left <= 0)
        return;
    child<Image>("Icon").setSprite(fmt::format("Icon/Buff/icon_{}x", info.buffId));
    child<Text>("Text").setText(GameDataUtils::getDownTimeStr(left));
    // With 30 of 120 seconds left the shade is filled to 1 - 0.25 = 0.75. Without the casts the
    // whole-number division would give 0 until the last second.
    child<Image>("Img_Forward").setFillAmount(1 - static_cast<float>(left) / static_cast<float>(info.durationTime()));
}

void MS_BuffUI::Init() {
    itemLst.bind(child("Parent/go_BuffItem"));
    CheckInit();
}

void MS_BuffUI::onRegisterEvent() {
    listen(EventConst::onBuffAddEvent, &MS_BuffUI::onUpdateBuffEvent);
    listen(EventConst::onGameFixedSecondUpdateEvent, &MS_BuffUI::onUpdateBuffEvent);
    onUpdateBuffEvent();
}

void MS_BuffUI::onUpdateBuffEvent() {
    itemLst.show(D_BuffCtrl::getInst().curUserBuffInfoLst(),
                 [](const MS_BuffUIItem& row, const Shared<UserBuffInfo>& buff) { row.Refresh(*buff); });
}

} // namespace tess
