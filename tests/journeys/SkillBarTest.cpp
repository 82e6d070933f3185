/*
 * Presses the skill buttons on the main screen and follows each skill through release, cooldown
 * and readiness, by its stored state, its countdown label and the coins it earns. Tests unlock a
 * skill by its record, press its item, and then either let time run in a script or jump ahead with
 * skip.
 */
#include "economy/controllers/D_SkillDataCtrl.h"
#include "journeys/MainScreenFixture.h"
#include "world/FishTankMgr.h"
#include "world/treasure/FT_TreasureBoxController.h"

namespace tess {
namespace {

class SkillBar : public MainScreenFixture {
protected:
    // Sets the flag on the live record and so passes over the water level that unlocking asks for.
    // The reference returned is to that same record, so later changes of state show through it.
    UserSkillInfo& unlock(SkillType type) {
        UserSkillInfo& skill = *D_SkillDataCtrl::getInst().getUserSkillInfo(type);
        skill.isUnlock = true;
        skip(0);
        return skill;
    }

    void press(const std::string& item) { tap("Skill/SkillItem_" + item + "/Img_SkillIcon"); }
    bool countsDown(const std::string& item) { return isShown("Skill/SkillItem_" + item + "/Txt_CountDown"); }
};

TEST_F(SkillBar, TheFirstSkillTapsByItselfThenCoolsDownAndIsReadyAgain) {
    EXPECT_FALSE(isShown("Skill/SkillItem_1") || isShown("Skill/SkillItem_Ad"));
    // The treasure box does the tapping.
    data().curUserTreasureBoxInfo->IdleTreasureBoxLand();
    FishTankMgr::getInst().TreasureBoxController().createTreasureBoxLand(false);
    journey.play("wait 3.1");
    const UserSkillInfo& skill = unlock(SkillType::Skill1);
    const BigInt before = coins();
    press("1");
    journey.play("wait 2");
    // Asks for two taps' worth or more, not an exact sum, as the number of taps in two seconds is
    // not fixed here.
    EXPECT_GE(coins(), before + 2 * data().CurUserClickEarning());

    // Once the effect has run out, another press must neither restart the skill nor be reported:
    // it stays in cooldown and the use is counted once.
    skip(skill.EffectTime());
    press("1");
    EXPECT_EQ(skill.state, SkillState::CD);
    EXPECT_TRUE(countsDown("1"));
    EXPECT_EQ(std::ranges::count(analytics, "Use_skill_1_Cilck"), 1);
    skip(skill.CDTime());
    EXPECT_FALSE(countsDown("1"));
}

TEST_F(SkillBar, TheSecondSkillPaysOnceForARelease) {
    const auto taps = static_cast<long>(unlock(SkillType::Skill2).EffectValue());
    BigInt expected = coins();
    // The release is followed by plain waiting, by a pause, or by a restart. Each turn adds one
    // payment to the expected sum, so a payment that is lost or repeated shows up in that turn.
    for (const char* afterwards : {"wait 1.1", "pause \n resume \n wait 1.1", "restart"}) {
        expected += data().CurUserClickEarning() * taps;
        // Ends the cooldown of the turn before, or the next press would do nothing.
        D_SkillDataCtrl::getInst().ResetAllSkill();
        press("2");
        // Long enough to be acting still when the main screen is built again.
        D_SkillDataCtrl::getInst().getUserSkillInfo(SkillType::Skill2)->endSkillTime += 600;
        journey.play(afterwards);
        arrive();
        journey.play("wait 1.5");
        EXPECT_EQ(coins(), expected) << afterwards;
    }
}

TEST_F(SkillBar, TheAdEndsTheThirdSkillsBoostAndThenWaitsItself) {
    const UserSkillInfo& skill = unlock(SkillType::Skill3);
    // Read before the boost, as the value itself changes while the third skill is active.
    const BigInt perTap = data().CurUserClickEarning();
    press("3");
    EXPECT_EQ(text("Bottom/ClickEarning/Click/Txt_ClickEarning"),
              money(perTap * static_cast<long>(skill.EffectValue())));

    press("Ad");
    EXPECT_EQ(data().CurUserClickEarning(), perTap);
    EXPECT_FALSE(countsDown("3"));
    EXPECT_TRUE(countsDown("Ad"));
    EXPECT_THAT(analytics, testing::IsSupersetOf({"SkillRecharge_Ads_Cilck", "SkillRecharge_Ads_Impression"}));

    // The ad is now waiting itself, so this second press on it leaves the new boost running.
    press("3");
    press("Ad");
    EXPECT_EQ(skill.state, SkillState::Release);
    // 900 seconds cover the ad's whole wait.
    skip(900);
    EXPECT_FALSE(countsDown("Ad"));
}

} // namespace
} // namespace tess
