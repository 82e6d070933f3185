/*
 * Sets a skill's present level beside the next one and carries out the upgrade. OpenView takes the
 * shared record, and Refresh draws from that and from the player's diamonds. The setFree flag
 * changes both the look of the price and the path that a press takes. The free and the paid path
 * meet in celebrate, which closes the popout and announces the skill's id for the effect.
 */
#include "screens/main/skills/FT_SkillUpgradePopout.h"

#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/seams/Tutorial.h"
#include "framework/sound/AudioMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/main/skills/SkillReports.h"
#include "screens/main/skills/SkillTexts.h"

namespace tess {
namespace {

constexpr int kExplainUpgradeStep = 11230;
constexpr int kLevelText = 93004;

} // namespace

TESS_COMPONENT(FT_SkillUpgradePopout);

void FT_SkillUpgradePopout::describe(Attributes& attributes) {
    attributes.add("sp_DimaondShow", &FT_SkillUpgradePopout::sp_DimaondShow);
    attributes.add("sp_DimaondHide", &FT_SkillUpgradePopout::sp_DimaondHide);
    attributes.add("sp_BtnShow", &FT_SkillUpgradePopout::sp_BtnShow);
    attributes.add("sp_BtnHide", &FT_SkillUpgradePopout::sp_BtnHide);
}

void FT_SkillUpgradePopout::InitView(const ViewData& /*data*/) {
    bindSilentButton("bg/Btn_Close", [] { UIViewMgr::getInst().CloseView(ViewName::FT_SkillUpgradePopout); });
    btn_Upgrade = bindSilentButton("bg/Btn_Upgrade", &FT_SkillUpgradePopout::onUpgradeClick);
    CheckInit();
}

void FT_SkillUpgradePopout::OpenView(const ViewData& data) {
    PopoutBase::OpenView(data);
    // Has to come before Refresh, which follows this pointer unchecked.
    userSkillInfo = data.get<Shared<UserSkillInfo>>();
    Refresh();
    // This mark depends on the tutorial step alone. Whether the upgrade is in fact free depends on
    // setFree.
    btn_Upgrade->node().child("Free").setActive(!tutorial().IsCompleteGuide(kExplainUpgradeStep));
    playAtion(child("bg"));
}

void FT_SkillUpgradePopout::setFreeEvent() {
    // The flag stays up until an upgrade uses it. The redraw makes the button look payable even
    // with too few diamonds.
    setFree = true;
    Refresh();
}

Image& FT_SkillUpgradePopout::Img_NexDes() const {
    return child<Image>("bg/Next");
}

void FT_SkillUpgradePopout::Refresh() {
    const UserSkillInfo& skill = *userSkillInfo;
    child<Text>("bg/Text").setText(localised(skill.curSkillInfo->languageNameId));
    child<Text>("bg/Cur/Text").setText(SkillTexts::currentEffect(skill));
    child<Text>("bg/Next/Text").setText(SkillTexts::nextEffect(skill));
    child<Text>("bg/Cur/Level/Text").setText(localised(kLevelText, skill.lv));
    // Counts on a skill below its top level, which the row in MS_SkillPopoutItem checks before it
    // opens this popout.
    child<Text>("bg/Next/Level/Text").setText(localised(kLevelText, skill.lv + 1));
    // Without an icon path, both pictures keep what they had.
    if (const std::string icon = SkillTexts::iconPath(skill); !icon.empty()) {
        child<Image>("bg/Cur/Img_Icon").setSprite(icon);
        child<Image>("bg/Next/Img_Icon").setSprite(icon);
    }

    // Chooses the sprites only: with a cost of 50, 50 diamonds look payable and 49 do not. The
    // button stays pressable either way, and onUpgradeClick decides again.
    const bool canPay = setFree || AllDataMgr::getInst().curUserDiamond >= skill.Diamond_cost();
    btn_Upgrade->image().setSprite(canPay ? sp_BtnShow : sp_BtnHide);
    btn_Upgrade->node().child<Text>("Txt_Price").setText(std::to_string(skill.Diamond_cost()));
    btn_Upgrade->node().child<Image>("Txt_Price/Image").setSprite(canPay ? sp_DimaondShow : sp_DimaondHide);
    child<Text>("bg/Diamonds/Text").setText(std::to_string(AllDataMgr::getInst().curUserDiamond));
}

void FT_SkillUpgradePopout::onUpgradeClick() {
    UserSkillInfo& skill = *userSkillInfo;
    if (!skill.isUnlock || skill.lv >= UserSkillInfo::kMaxLv)
        return;

    // Reads and clears the flag at once, so the present covers a single upgrade. A locked or fully
    // upgraded skill has returned above and does not use it up.
    if (std::exchange(setFree, false)) {
        // Goes straight to the skill controller, with no cost passed along. The other branch hands
        // the cost to AllDataMgr and goes on only if that succeeds.
        D_SkillDataCtrl::getInst().UpgradeSkillLv(skill, 1);
        announce(EventConst::onSkillUpgradeEvemt);
        celebrate();
    } else if (AllDataMgr::getInst().UpgradeSkillLv(skill.Diamond_cost(), skill, 1)) {
        celebrate();
        announce(EventConst::onSelfDiamondUpdateEvent);
        SkillReports::send(SkillReports::kUpgrade, skill.skillType());
    } else {
        playClickSound();
    }
}

void FT_SkillUpgradePopout::celebrate() {
    AudioMgr::getInst().PlayEffect(Sound::kUpgradeSkill);
    onCloseView();
    // MS_SkillPopoutItem listens for this, and the row with the same id launches its trail and
    // renews its level.
    announce(EventConst::onFT_SkillUpdateFxEvent, userSkillInfo->curSkillInfo->id);
}

} // namespace tess
