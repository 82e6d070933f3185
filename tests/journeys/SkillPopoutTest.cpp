/*
 * Works the skill popout as a player would: unlocking by water level, using the skills, making
 * them ready by an ad, and upgrading. Widgets are reached by row, the results are read from the
 * player's data, and takeReports tells which analytics events came since it was last called.
 * Because of that, a test that expects an exact list of reports depends on the earlier ones having
 * been taken.
 */
#include "engine/ui/Image.h"
#include "framework/ui/UIViewMgr.h"
#include "journeys/PopoutJourney.h"
#include "screens/main/skills/FT_SkillUpgradePopout.h"

namespace tess {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SkillPopout : public testing::Test, public PopoutJourney {
protected:
    // Rows count from zero, so row 1 is the second skill, the one reported as skill_2.
    static UserSkillInfo& skill(int row) { return *player().curUSerSkillInfoLst.at(row); }

    static std::string inRow(int row, std::string_view path) {
        return fmt::format("MS_SkillPopout/bg/Skill/Parent/Go_SkillItem[{}]/IconBg/{}", row, path);
    }

    // Tells whether the tap was accepted: a refusal comes back as text, and an accepted tap as an
    // empty string. A refused tap does not fail the test by itself, so a caller that ignores the
    // result has to check the effect.
    bool tapInRow(int row, std::string_view path) { return refusal("tap " + inRow(row, path)).empty(); }
    std::string textInRow(int row, std::string_view path) { return play("text " + inRow(row, path)).at("value"); }

    // Writes the level straight into the save data and then has the click earning worked out
    // again. The reports made by opening the popout are thrown away, so that tests see only their
    // own.
    void openAtWaterLevel(int level) {
        player().curUserWaterInfo->waterLv = level;
        player().onClickEarningUpdate();
        play("tap MainScenePanel/bg/Skill/SkillItem_etc \n wait 0.6 \n tidy");
        takeReports();
    }

    void openWithAllUnlocked() {
        // The third skill's level has to be enough for all three, as each unlock in the loop is
        // asserted.
        openAtWaterLevel(skill(2).curSkillInfo->unlock_Water);
        for (int row = 0; row < 3; ++row)
            ASSERT_TRUE(tapInRow(row, "Btn_UnLock"));
        EXPECT_THAT(takeReports(), ElementsAre("Skill_1_Unlock", "Skill_2_Unlock", "Skill_3_Unlock"));
    }
};

TEST_F(SkillPopout, ASkillWaitsForItsWaterLevelAndNoAdPlaysUntilOneIsUnlocked) {
    const int needed = skill(1).curSkillInfo->unlock_Water;
    // One level short, so the label reads needed - 1 out of needed, and the tap on the button must
    // leave the skill locked.
    openAtWaterLevel(needed - 1);
    EXPECT_EQ(textInRow(1, "Btn_UnLock/Lock/Txt_Prgress"), fmt::format("{}/{}", needed - 1, needed));
    tapInRow(1, "Btn_UnLock");
    EXPECT_FALSE(skill(1).isUnlock);

    // With nothing unlocked, the press is reported as a click but no impression follows, and the
    // ad does not start its countdown.
    play("tap MS_SkillPopout/bg/Skill/Up/AdSkillItem \n wait 1.1 \n hidden MS_SkillPopout/bg/Skill/Up/Tips/Txt_CD");
    EXPECT_THAT(takeReports(), ElementsAre("Ads_Click", "SkillRecharge_Ads_Cilck"));
}

TEST_F(SkillPopout, EachSkillPaysAndTheAdMakesThemAllReadyOnceInAQuarterOfAnHour) {
    acceptBoxAlone(); // The first skill's taps come from the box.
    openWithAllUnlocked();
    const BigInt perTap = player().CurUserClickEarning();

    // The second skill goes first and alone, so that the coins after 6 seconds are exactly its
    // payment: the earning of one tap times its effect value.
    tapInRow(1, "LevelUpGroup/Btn_Use");
    play("wait 6");
    const BigInt tide = coins();
    EXPECT_EQ(tide, perTap * static_cast<int>(skill(1).EffectValue()));

    tapInRow(0, "LevelUpGroup/Btn_Use");
    play("wait 3");
    EXPECT_GT(coins(), tide);

    tapInRow(2, "LevelUpGroup/Btn_Use");
    // perTap was read before any skill was used, so this compares the boosted earning with the
    // plain one.
    EXPECT_EQ(player().CurUserClickEarning(), perTap * static_cast<int>(skill(2).EffectValue()));
    EXPECT_THAT(takeReports(), testing::IsSupersetOf({"Use_skill_1_Cilck", "Use_skill_2_Cilck", "Use_skill_3_Cilck"}));
    play("wait 1.5 \n tidy \n shown " + inRow(1, "SkillItem/ad/Txt_CD"));

    // The ad takes away the cooldown of the second skill and also ends the boost of the third.
    play("tap MS_SkillPopout/bg/Skill/Up/AdSkillItem \n wait 0.1 \n hidden " + inRow(1, "SkillItem/ad"));
    EXPECT_EQ(player().CurUserClickEarning(), perTap);
    EXPECT_THAT(takeReports(), Contains("SkillRecharge_Ads_Impression"));

    tapInRow(1, "LevelUpGroup/Btn_Use");
    // 449 seconds and the short waits make about 450 of the ad's 900, so its ring should be half
    // full. The slack of 0.003 is worth 2.7 seconds.
    play("clock 449 \n wait 1.1");
    const Node& popout = *UIViewMgr::getInst().getViewGo(ViewName::MS_SkillPopout);
    EXPECT_NEAR(popout.child<Image>("bg/Skill/Up/AdSkillItem/ad/Img_Forward").fillAmount(), 0.5, 0.003);
    // Half way through its wait the ad does nothing, which shows in the second skill not being
    // ready again.
    refusal("tap MS_SkillPopout/bg/Skill/Up/AdSkillItem");
    EXPECT_NE(skill(1).state, SkillState::None);
    // 449 + 451 is 900, and the waits carry it just past the end, so now the ad works.
    play("clock 451 \n wait 1.1 \n tap MS_SkillPopout/bg/Skill/Up/AdSkillItem \n wait 0.1");
    EXPECT_EQ(skill(1).state, SkillState::None);
}

TEST_F(SkillPopout, AnUpgradeCostsDiamondsButForTheOneThatIsFreeAndEndsAtTheTopLevel) {
    openWithAllUnlocked();
    // Ends in a line break, so that callers can add their own commands straight after it.
    const std::string upgrade = "wait 0.6 \n tidy \n tap FT_SkillUpgradePopout/bg/Btn_Upgrade \n";
    // One diamond short: the upgrade popout stays open and the level stays at 1.
    player().curUserDiamond = skill(0).Diamond_cost() - 1;
    tapInRow(0, "LevelUpGroup/Btn_LevelUp");
    play(upgrade + "shown FT_SkillUpgradePopout");
    EXPECT_EQ(skill(0).lv, 1);

    // Now the price is met exactly, and paying it leaves 0.
    player().AddDiamond(1);
    play(upgrade + "hidden FT_SkillUpgradePopout \n expect diamonds == 0 \n wait 1.2");
    EXPECT_EQ(textInRow(0, "Count/Text"), "2");
    EXPECT_THAT(takeReports(), ElementsAre("Upgrade_skill_1_Cilck"));

    tapInRow(0, "LevelUpGroup/Btn_LevelUp");
    // There are no diamonds left, so this upgrade to level 3 can only go through because it is
    // free.
    UIViewMgr::getInst().getView<FT_SkillUpgradePopout>(ViewName::FT_SkillUpgradePopout)->setFreeEvent();
    play(upgrade);
    // The free upgrade holds for one time: the same tap without diamonds leaves the level at 3.
    tapInRow(0, "LevelUpGroup/Btn_LevelUp");
    play(upgrade + "tap FT_SkillUpgradePopout/bg/Btn_Close");
    EXPECT_EQ(skill(0).lv, 3);

    // The level is set behind the popout's back, and the open row has to show it within about a
    // second.
    skill(0).lv = UserSkillInfo::kMaxLv;
    play("wait 1.1 \n hidden " + inRow(0, "LevelUpGroup/Btn_LevelUp/Txt_Diamond"));
    EXPECT_EQ(textInRow(0, "LevelUpGroup/Btn_LevelUp/Text"), "Max");
}

} // namespace
} // namespace tess
