/*
 * Drives whole game sessions and checks which hint finger is current, when it shows and which
 * widget it rests on. Hints either arise from scripted play or are queued with CacheFingerType;
 * checkFinger brings one up, CurFingerType names it, and closeFinger ends it if given its kind.
 * Scripted taps matter twice over, since they move the game on and also count as player activity,
 * which holds back the idle hint.
 */
#include "framework/seams/HintFingers.h"

#include "economy/AllDataMgr.h"
#include "engine/ui/RectTransform.h"
#include "journeys/Pupil.h"
#include "play/WidgetPath.h"

namespace tess {
namespace {

using enum Click_FingerType;

constexpr std::string_view kMainFinger = "MainScenePanel/bg/Finger/Finger";

// The ASSERT leaves only this helper, so a test goes on after a missing finger. The widget must be
// an active node, as its rectangle is read directly.
void expectFingerOn(std::string_view finger, std::string_view widget) {
    const Node* hand = findActiveNode(finger);
    ASSERT_TRUE(hand) << widget;
    EXPECT_TRUE(findActiveNode(widget)->require<RectTransform>().worldRect().contains(hand->position())) << widget;
}

TEST(HintFingers, WaitForTheTutorialAndComeMostUrgentFirst) {
    Pupil pupil;
    IHintFingers& hints = hintFingers();
    pupil.obeyUntilDone(1210);
    hints.CacheFingerType(Activity);
    hints.checkFinger();
    EXPECT_EQ(hints.CurFingerType(), None);

    pupil.skipMainChain();
    pupil.play("tap 640 360 \n coins 1000000");
    IHintFingers& fresh = hintFingers();
    // Closes whatever the play above may have brought up, so the order checked below starts from
    // no current hint.
    fresh.closeFinger(fresh.CurFingerType());
    EXPECT_FALSE(fresh.CheckProsperity(4, true));
    EXPECT_TRUE(fresh.CheckProsperity(2, true));
    EXPECT_FALSE(fresh.CheckProsperity(2, true));
    // Queued as LevelUp, Screen, Activity but expected as Activity, LevelUp, Prosperity, so
    // urgency decides and not arrival.
    for (const Click_FingerType kind : {LevelUp, Screen, Activity})
        fresh.CacheFingerType(kind);
    // Following any hint shows that the player is not idle.
    for (const Click_FingerType kind : {Activity, LevelUp, Prosperity}) {
        fresh.checkFinger();
        // A kind that is not current is turned down and leaves the current hint in place, which
        // the next call then closes.
        EXPECT_FALSE(fresh.closeFinger(Screen));
        EXPECT_TRUE(fresh.closeFinger(kind));
    }
}

TEST(HintFingers, TheScreenHintComesToAnIdlePlayerEverMoreRarely) {
    Pupil pupil;
    pupil.skipMainChain();
    AllDataMgr::getInst().curClickScreenFingerCount = 1;
    // The tap restarts the wait: the finger is still hidden 4.5 seconds later and shown after 6.5.
    pupil.play("wait 7 \n tap 640 200 \n wait 4.5 \n hidden MainScenePanel/bg/Finger/Finger \n wait 2");
    pupil.play("shown MainScenePanel/bg/Finger/Finger");

    pupil.play("tap MainScenePanel/bg/Right/RightGroup/Btn_OrnamentGroup \n wait 2");
    expectFingerOn("FunctionPanel/Finger/Finger", "FunctionPanel/bg/LeftClick");
    // Now it is hidden after 9.5 seconds and shown after 11.5, so the wait has grown since the
    // previous showing.
    pupil.play("tap 200 400 \n wait 9.5 \n hidden FunctionPanel/Finger/Finger \n wait 2");
    pupil.play("shown FunctionPanel/Finger/Finger");
}

TEST(HintFingers, TheOthersStayOnTheirButtonsUntilThoseArePressed) {
    Pupil pupil;
    pupil.obeyUntilDone(1700);
    pupil.returnToMainScreen();
    // Gives other hints 2.2 seconds to come up, with taps close enough together to keep the idle
    // hint away.
    const auto keepBusy = [&pupil] { pupil.play("tap 640 150 \n wait 1.1 \n tap 640 150 \n wait 1.1"); };
    keepBusy();
    expectFingerOn(kMainFinger, "MainScenePanel/bg/Up/Prosperity");
    hintFingers().closeFinger(Prosperity);

    pupil.play("coins 1000000");
    keepBusy();
    expectFingerOn(kMainFinger, "MainScenePanel/bg/Bottom/Btns/Btn_LevelUpX1");
    pupil.play("tap MainScenePanel/bg/Bottom/Btns/Btn_LevelUpX1");
    keepBusy();
    EXPECT_EQ(hintFingers().CurFingerType(), None);

    pupil.play("tap MainScenePanel/bg/Left/LeftGroup/Btn_LeftToggle \n wait 1");
    hintFingers().CacheFingerType(Activity);
    keepBusy();
    expectFingerOn(kMainFinger, "MainScenePanel/bg/Left/LeftGroup/Btn_Activity");
    hintFingers().closeFinger(Activity);

    // No coins are added here, so LevelUp returns by the clock alone after its button was pressed.
    pupil.play("clock 60");
    keepBusy();
    EXPECT_EQ(hintFingers().CurFingerType(), LevelUp);
}

TEST(HintFingers, WaitHiddenWhileAPopoutCoversTheirTarget) {
    Pupil pupil;
    // The end of the main chain offers the treasure box, and the next hint comes up behind it.
    pupil.obeyUntilDone(1700);
    pupil.play("until MS_TreasureBoxPopout \n wait 2");
    // The hint is already current while its finger is hidden, so the kind alone does not tell
    // whether a finger can be seen.
    EXPECT_EQ(hintFingers().CurFingerType(), Prosperity);
    pupil.play(fmt::format("hidden {} \n tap MS_TreasureBoxPopout/bg/Btn_Click \n wait 1", kMainFinger));
    expectFingerOn(kMainFinger, "MainScenePanel/bg/Up/Prosperity");
    pupil.play(fmt::format("until MS_GiftNovicePopout \n wait 0.6 \n hidden {}", kMainFinger));
    pupil.play("tap MS_GiftNovicePopout/bg/Btn_Close \n wait 1");
    expectFingerOn(kMainFinger, "MainScenePanel/bg/Up/Prosperity");
}

} // namespace
} // namespace tess
