/*
 * Shows one stack of the knapsack as a row and handles its two touches. A press on the icon has
 * the panel describe the item and clears its red point. The use button spends one item, passes it
 * to the reward manager, then has the row and the panel read the player's data again. The row
 * copies nothing from its shared record, so whatever changes the count has to be followed by
 * Refresh.
 */
#include "screens/main/knapsack/KnapsackItem.h"

#include "economy/controllers/D_KnapsackDataCtrl.h"
#include "economy/controllers/D_RedPointDataCtrl.h"
#include "economy/rewards/AllRewardMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/DianCtrl.h"
#include "screens/main/knapsack/KnapsackPanel.h"
#include "screens/panels/shop/BundleItem.h"

namespace tess {

TESS_COMPONENT(KnapsackItem);

void KnapsackItem::Init(Shared<UserKnapsackInfo> info, KnapsackPanel& panel) {
    curUserInfo = std::move(info);
    knapsackPanel = panel;
    bindSilentButton("bg/Btn_Use", &KnapsackItem::onUseBtnClick);
    OnClickDown(child("bg/Img_Icon"), [this](const PointerEvent&) { onIconDown(); });
    child<Image>("bg/Img_Icon").setSprite(BundleItem{curUserInfo->curKnapsackInfo}.icon());
    CheckInit();
    Refresh();
}

void KnapsackItem::Refresh() {
    child<Text>("bg/Count/Text").setText(std::to_string(curUserInfo->count));
    child<DianCtrl>("bg/dian").acitveGameObject(D_RedPointDataCtrl::getInst().haveKnapsackRedPoint(curUserInfo->id()));
    if (curUserInfo->count <= 0)
        node().destroy();
}

void KnapsackItem::updateLanguage() {
    child<Text>("bg/Txt_Name").setText(localised(curUserInfo->curKnapsackInfo->languageNameId));
}

void KnapsackItem::onIconDown() {
    knapsackPanel->ShowItemDes(*this, *curUserInfo);
    // This goes before Refresh, which asks the same controller whether the dot should still show.
    D_RedPointDataCtrl::getInst().removeKnapsackRedPoint(curUserInfo->id());
    Refresh();
}

void KnapsackItem::onUseBtnClick() {
    const int id = curUserInfo->id();
    // The button was bound without a sound because the sound depends on the outcome: a plain click
    // when the item can't be used, the effect further down when it can.
    if (!D_KnapsackDataCtrl::getInst().UseKnapsack(id, 1)) {
        playClickSound();
        return;
    }
    const bool isCoins = curUserInfo->KnapsackType() == KnapsackType::Immediately;
    AllRewardMgr::getInst().onUseKnapsackEvent(id, 1,
                                               isCoins ? ShowUseKanpsackType::CheckTips : ShowUseKanpsackType::Tips);
    Refresh();
    // The panel's empty notice and hint follow the list of stacks, which this use may have
    // shortened.
    knapsackPanel->RefreshView();
    AudioMgr::getInst().PlayEffect(Sound::kUseKnapsack);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Use_itemid, id);
}

} // namespace tess
