/*
 * Draws one skill from its live record and acts on the presses of its row. Init comes first, since
 * it stores the record and the handles that the redraws use. CheckSkillState runs on the second
 * event and after a successful unlock or use, and splits into a locked and an unlocked look. Level
 * and wording take a separate path through updateLv, which an upgrade reaches by way of its trail.
 */
#include "screens/main/skills/MS_SkillPopoutItem.h"

#include "economy/Announce.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "economy/save/records/UserSkillInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/DianCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "framework/utils/GameDataUtils.h"
#include "screens/LevelUpTrail.h"
#include "screens/main/skills/SkillControls.h"
#include "screens/main/skills/SkillReports.h"
#include "screens/main/skills/SkillTexts.h"

namespace tess {
namespace {

constexpr int kUpgradeText = 4113;
constexpr int kMaxText = 91020;

} // namespace

TESS_COMPONENT(MS_SkillPopoutItem);

void MS_SkillPopoutItem::Init(Shared<UserSkillInfo> info) {
    curUserSkillInfo = std::move(info);
    tr_CD = child("IconBg/SkillItem/ad");
    img_CDForward = tr_CD->child<Image>("Img_Forward");
    txt_CD = tr_CD->child<Text>("Txt_CD");
    txt_Lv = child<Text>("IconBg/Count/Text");
    // An empty path leaves the template's picture in place.
    if (const std::string icon = SkillTexts::iconPath(*curUserSkillInfo); !icon.empty())
        child<Image>("IconBg/SkillItem/Img_Icon").setSprite(icon);

    // This button and the next are bound silently because their handlers play a sound of their
    // own, which differs between success and refusal.
    btn_UnLock = bindSilentButton("IconBg/Btn_UnLock", &MS_SkillPopoutItem::onUnLockClick);
    btn_Use = bindSilentButton("IconBg/LevelUpGroup/Btn_Use", &MS_SkillPopoutItem::onReleaseSkillClick);
    btn_LevelUp = bindButton("IconBg/LevelUpGroup/Btn_LevelUp", &MS_SkillPopoutItem::onUpgradeSkillClick);
    CheckInit();
}

void MS_SkillPopoutItem::onRegisterEvent() {
    listen(EventConst::onGameFixedSecondUpdateEvent, &MS_SkillPopoutItem::CheckSkillState);
    listen(EventConst::onFT_SkillUpdateFxEvent, &MS_SkillPopoutItem::ShowUpdateFx);
}

void MS_SkillPopoutItem::updateLanguage() {
    child<Text>("IconBg/Name/Txt_Name").setText(localised(curUserSkillInfo->curSkillInfo->languageNameId));
    child<Text>("IconBg/Des/Txt_Des").setText(SkillTexts::summary(*curUserSkillInfo));
    // The wording depends on the level too, which is why updateLv ends by calling this method.
    btn_LevelUp->node().child<Text>("Text").setText(localised(isTopLevel() ? kMaxText : kUpgradeText));
}

void MS_SkillPopoutItem::updateLv() {
    const int needed = curUserSkillInfo->curSkillInfo->unlock_Water;
    // Capped so that the progress never passes its goal: with 10 needed, level 7 shows "7/10" and
    // level 14 shows "10/10".
    const int reached = std::min(D_WaterDataCtrl::getInst().CurWaterLv(), needed);
    txt_Lv->setText(std::to_string(curUserSkillInfo->lv));
    btn_UnLock->node().child<Text>("Lock/Txt_Prgress").setText(fmt::format("{}/{}", reached, needed));
    updateLanguage();
}

void MS_SkillPopoutItem::CheckSkillState() {
    // Each part is set in both states, so a row that has just been unlocked sheds its locked look
    // on the next call.
    const bool isUnlock = curUserSkillInfo->isUnlock;
    child("IconBg/Count/Img_Lock").setActive(!isUnlock);
    btn_UnLock->node().setActive(!isUnlock);
    txt_Lv->node().setActive(isUnlock);
    txt_CD->node().setActive(isUnlock);
    child("IconBg/LevelUpGroup").setActive(isUnlock);
    if (isUnlock)
        showUnlocked();
    else
        showLocked();
}

void MS_SkillPopoutItem::showLocked() {
    tr_CD->setActive(true);
    // Full shade stands for the lock here. The countdown text inside the same node has already
    // been hidden by CheckSkillState.
    img_CDForward->setFillAmount(1);

    // Reaching the water level only enables the button; the skill stays locked until the player
    // presses it.
    const bool canUnlock = D_WaterDataCtrl::getInst().CurWaterLv() >= curUserSkillInfo->curSkillInfo->unlock_Water;
    btn_UnLock->setInteractable(canUnlock);
    btn_UnLock->node().child<Toggle>("Lock/icon").setIsOn(canUnlock);
    btn_UnLock->node().child<DianCtrl>("dian").acitveGameObject(canUnlock);
}

void MS_SkillPopoutItem::showUnlocked() {
    auto& price = btn_LevelUp->node().child<Text>("Txt_Diamond");
    price.setText(std::to_string(curUserSkillInfo->Diamond_cost()));
    // Nothing in this class turns the button or the price on again, so this relies on a level
    // never falling.
    if (isTopLevel()) {
        btn_LevelUp->setInteractable(false);
        price.node().setActive(false);
        auto& label = btn_LevelUp->node().child<Text>("Text");
        label.setText(localised(kMaxText));
        label.rectTransform().stretch();
    }

    // Both an acting and a cooling skill count as not ready; showCountdown tells them apart
    // through countdownOf.
    const bool isReady = curUserSkillInfo->state == SkillState::None;
    btn_Use->setInteractable(isReady);
    tr_CD->setActive(!isReady);
    if (!isReady)
        showCountdown();
}

void MS_SkillPopoutItem::showCountdown() {
    const SkillControls::Countdown wait = SkillControls::countdownOf(*curUserSkillInfo);
    txt_CD->setText(GameDataUtils::getDownTimeStr(wait.secondsLeft));
    img_CDForward->setFillAmount(wait.shade);
}

void MS_SkillPopoutItem::ShowUpdateFx(int skillId) {
    // The event reaches the rows of all skills, so each one compares the id and a single row
    // reacts.
    if (skillId != curUserSkillInfo->curSkillInfo->id)
        return;
    const auto& trail = child<LevelUpTrail>("IconBg/LevelUpGroup/CollectEnergyEffSkill_Red");
    // The level text changes in the callback, so the row shows the old level until the trail calls
    // back.
    trail.launch(btn_LevelUp->node(), txt_Lv->node(), [this] { updateLv(); });
}

bool MS_SkillPopoutItem::isTopLevel() const {
    return curUserSkillInfo->lv >= UserSkillInfo::kMaxLv;
}

void MS_SkillPopoutItem::onUnLockClick() {
    // Sets the flag and gives its old value: false on the unlocking press, which goes on, and true
    // on a later one, which only clicks. The record is shared, so this is the unlock itself. The
    // water level is not looked at here, as showLocked enables the button by it.
    if (std::exchange(curUserSkillInfo->isUnlock, true)) {
        playClickSound();
        return;
    }
    AudioMgr::getInst().PlayEffect(Sound::kUpgradeSkill);
    CheckSkillState();
    SkillReports::send(SkillReports::kUnlock, curUserSkillInfo->skillType());
    announce(EventConst::onFunctionLeftItemDianRefresh);
}

void MS_SkillPopoutItem::onReleaseSkillClick() {
    // Redraws at once instead of on the next second. A refusal has already made its click inside
    // release.
    if (SkillControls::release(*curUserSkillInfo))
        CheckSkillState();
}

void MS_SkillPopoutItem::onUpgradeSkillClick() {
    // Hands over the shared record and not a copy, so this row sees the new level after an
    // upgrade.
    if (curUserSkillInfo->isUnlock && !isTopLevel())
        UIViewMgr::getInst().OpenPopout(ViewName::FT_SkillUpgradePopout, curUserSkillInfo);
}

} // namespace tess
