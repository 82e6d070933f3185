/*
 * Keeps a chest's automatic taps in step with the first skill: its release starts a routine that
 * pays the click earning at a steady pace, and its end cancels that routine. The player's own taps
 * take another way, through the treasure box controller. The running routine's id is kept in
 * autoClickCor, which ties the starts and the cancelling together.
 */
#include "world/treasure/TreasureBoxItem.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "framework/events/EventManager.h"
#include "framework/resources/ObjectPoolMgr.h"
#include "world/FishTankMgr.h"
#include "world/treasure/FT_TreasureBoxController.h"

namespace tess {
namespace {

Shared<UserSkillInfo> firstSkill() {
    return D_SkillDataCtrl::getInst().getUserSkillInfo(SkillType::Skill1);
}

} // namespace

TESS_COMPONENT(TreasureBoxItem);

void TreasureBoxItem::awake() {
    tr_skill1 = node().child("Skill_1");

    EventManager& events = EventManager::getInst();
    events.StartListening(EventConst::onSkillReleaseEvent, this, [this](SkillType skill) {
        if (skill == SkillType::Skill1)
            startAutoClick();
    });
    events.StartListening(EventConst::onSKillEndEvent, this, [this](SkillType skill) {
        if (skill == SkillType::Skill1)
            cancel(autoClickCor);
    });
    events.StartListening(EventConst::onSkillEntityActiveEvent, this,
                          [this](bool isShown) { tr_skill1->setActive(isShown); });

    // The listeners hear only later events, so a skill that is already released is picked up from
    // its state.
    if (const Shared<UserSkillInfo> skill = firstSkill(); skill && skill->state == SkillState::Release)
        startAutoClick();
}

void TreasureBoxItem::onClick() {
    FishTankMgr::getInst().TreasureBoxController().onClickBox();
}

void TreasureBoxItem::startAutoClick() {
    // Without this a second release would leave two loops paying at once.
    cancel(autoClickCor);
    autoClickCor = startRoutine(autoClick());
}

Routine TreasureBoxItem::autoClick() {
    // The effect value is a number of taps per second: 4 gives a tap each 0.25 seconds. It is read
    // once, so a changed value takes hold at the next start.
    const float interval = 1 / firstSkill()->EffectValue();
    for (;;) {
        AllDataMgr& data = AllDataMgr::getInst();
        // Under a hidden node the text would never fade, and never go back to its pool.
        if (tr_skill1->activeInHierarchy())
            ObjectPoolMgr::getInst().OpenClickEffect_3D(tr_skill1.get(), tr_skill1->position(),
                                                        BigUnit::getUnitMorePointString(data.CurUserClickEarning()));
        // Paid whether or not the text was shown.
        data.AddEarning(data.CurUserClickEarning());
        co_await seconds(interval);
    }
}

} // namespace tess
