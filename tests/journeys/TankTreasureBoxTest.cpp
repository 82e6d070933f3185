/*
 * Follows the treasure box from its landing through ripening, opening and a restart, and checks
 * the taps it makes while a skill acts. Both tests begin with acceptBox, since boxLand() needs a
 * land that has been created. Ripening is driven by clock commands, each followed by a short wait
 * before the models are read.
 */
#include "Journey.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "framework/GameMgr.h"
#include "framework/events/EventManager.h"
#include "play/FullTank.h"
#include "world/FishTankMgr.h"
#include "world/placement/LandEntity.h"
#include "world/treasure/FT_TreasureBoxController.h"
#include "world/treasure/TreasureBoxItem.h"

#include <fmt/core.h>

namespace tess {
namespace {

FT_TreasureBoxController& box() {
    return FishTankMgr::getInst().TreasureBoxController();
}

Node& boxLand() {
    return box().LandEntity()->node();
}

/// The names of the chest's models that are shown.
std::string shownModels() {
    // Joins the names of all visible models, so a result of "2" also proves that 1 and 3 are
    // hidden; two at once would give "12".
    std::string shown;
    for (const char* name : {"1", "2", "3"})
        if (boxLand().child("Mode").child(name).activeSelf())
            shown += name;
    return shown;
}

void acceptBox(Journey& journey) {
    furnishIslands(journey, 0, 0, 1);
    // The record is set to idle before the land is created from it.
    AllDataMgr::getInst().curUserTreasureBoxInfo->IdleTreasureBoxLand();
    box().createTreasureBoxLand(false);
}

void tapChest(Journey& journey) {
    const Vec3 chest = boxLand().getInChildren<TreasureBoxItem>()->node().position();
    const Vec3 point = GameMgr::getInst().Camera3D().worldToScreenPoint(chest);
    journey.play(fmt::format("tap {} {}\n wait 0.2", std::lround(point.x), 720 - std::lround(point.y)));
}

TEST(TankTreasureBox, FliesInRipensByTheClockAndStartsOverWithTheGame) {
    Journey journey;
    acceptBox(journey);
    journey.play("wait 2.9");
    EXPECT_FALSE(FishTankMgr::getInst().canCtrl);
    journey.play("wait 0.5");
    EXPECT_TRUE(FishTankMgr::getInst().canCtrl);
    EXPECT_TRUE(nearlyEqual(boxLand().position(), {-11.42F, -6.36F, 17.19F}));

    // The model changes between these two readings: clock commands add up to 290 at the first and
    // 296 at the second, with the waits on top. The tap in between must not open the reward.
    journey.play("clock 290\n wait 1.1");
    EXPECT_EQ(shownModels(), "1");
    tapChest(journey);
    journey.play("expect views lacks MS_TreasureBoxRewardPopout\n clock 6\n wait 1.1");
    EXPECT_EQ(shownModels(), "2");

    box().openBoxAnim();
    EXPECT_TRUE(boxLand().child<Animation>("Mode/2").isPlaying("Open"));
    // Resets while "Open" is still playing. When model 2 is shown again it has to play "Idle", not
    // the rest of the opening.
    box().ResetTreasureState();
    EXPECT_EQ(shownModels(), "1");
    journey.play("clock 300\n wait 1.1");
    EXPECT_TRUE(boxLand().child<Animation>("Mode/2").isPlaying("Idle"));
    journey.play("clock 8640000\n wait 1.1");
    EXPECT_EQ(shownModels(), "3");
    tapChest(journey);
    journey.play("expect views has MS_TreasureBoxRewardPopout");

    journey.play("restart\n wait 8");
    EXPECT_EQ(shownModels(), "1");
    EXPECT_TRUE(nearlyEqual(boxLand().position(), {-12.57F, -6.36F, 17.19F}));
}

TEST(TankTreasureBox, TapsForThePlayerWhileTheFirstSkillActs) {
    Journey journey;
    acceptBox(journey);
    const AllDataMgr& data = AllDataMgr::getInst();
    // Turns income into a number of taps by dividing it by what one tap earns. That works only
    // while the tap is the sole income and its worth stays the same.
    const auto tapsIn = [&](double seconds) {
        const BigInt before = data.curUserEarning;
        journey.runSeconds(seconds);
        return BigInt((data.curUserEarning - before) / data.CurUserClickEarning()).get_d();
    };
    const EventManager& events = EventManager::getInst();
    const double rate = D_SkillDataCtrl::getInst().getUserSkillInfo(SkillType::Skill1)->EffectValue();

    // A second release must not double the rate, and the end of another skill must not stop it.
    // About 5 * rate taps are therefore due in five seconds, give or take one second's worth.
    events.TriggerEvent(EventConst::onSkillReleaseEvent, SkillType::Skill1);
    events.TriggerEvent(EventConst::onSkillReleaseEvent, SkillType::Skill1);
    events.TriggerEvent(EventConst::onSKillEndEvent, SkillType::Skill3);
    EXPECT_NEAR(tapsIn(5), 5 * rate, rate);
    events.TriggerEvent(EventConst::onSKillEndEvent, SkillType::Skill1);
    EXPECT_EQ(tapsIn(2), 0);
}

} // namespace
} // namespace tess
