/*
 * Plays the tutorial with a Pupil that does what the screen asks, and checks that the lessons can
 * be finished, left or disturbed without costing the player a feature. Some tests go through the
 * chains step by step; others write progress or rows of the save by hand and then restart or go on
 * from there. Waits matter throughout, because steps open, time out and complete by the game's
 * clock.
 */
#include "economy/AllDataMgr.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "framework/GameMgr.h"
#include "framework/ui/ViewBase.h"
#include "guide/GuideIndex.h"
#include "guide/GuideProgress.h"
#include "guide/NoviceGuideMgr.h"
#include "guide/overlay/NoviceGuidePanel.h"
#include "guide/steps/GuideScript.h"
#include "guide/steps/GuideStepBase.h"
#include "journeys/Pupil.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "play/WidgetPath.h"
#include "screens/main/MainScene.h"
#include "world/FishTankMgr.h"
#include "world/placement/FT_LandController.h"
#include "world/placement/LandEntity.h"

#include <fmt/format.h>

#include <set>

namespace tess {
namespace {

using testing::AnyOf;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

// How far the front rim lies from the island's middle, along z.
constexpr float kIslandFrontRim = 3;

// Picks by id and keeps the order of guideScripts(), so the result can also serve as the expected
// order of play.
std::vector<int> stepsUpTo(int last) {
    std::vector<int> ids;
    for (const GuideScript& step : guideScripts())
        if (step.id <= last)
            ids.push_back(step.id);
    return ids;
}

void expectEveryFeature(Pupil& pupil) {
    pupil.expectPressable({"Right/RightGroup/Btn_OrnamentGroup", "Right/RightGroup/Btn_Fish",
                           "Right/RightGroup/Btn_Ornament", "Skill/SkillItem_etc", "Bottom/Btns/Btn_LevelUpX1",
                           "Left/Btn_Shop", "Left/Btn_Build", "Left/Btn_Camera", "Left/LeftGroup/Btn_LeftToggle"});
    EXPECT_TRUE(FishTankMgr::getInst().canCtrl);
}

GuideInfo& savedRow(int id) {
    // A reference to the live row: what a test writes here changes the running game, so it has to
    // happen before the step in question opens.
    return *AllDataMgr::getInst().curUserGuideInfo->getGuideInfo(id);
}

Rect screenRectOf(std::string_view path) {
    // value() throws if the widget is not visible, so a wrong path or a hidden widget ends the
    // test here.
    return uiSystem().viewOf(*findActiveNode(path)).value().visible;
}

/// No other view lies in front of it, but for the tutorial's own overlay.
bool isInSight(const Node& widget) {
    const std::optional<WidgetView> shown = uiSystem().viewOf(widget);
    if (!shown)
        return false;
    // Judges by the centre of the widget alone. The first hit that belongs to a view other than
    // the overlay decides; hits outside any view are passed over, and no hit at all means not in
    // sight.
    for (const Node* hit : uiSystem().raycastAll(shown->visible.center()))
        if (const auto* view = hit->getInParents<ViewBase>(); view && !hit->getInParents<NoviceGuidePanel>())
            return view == widget.getInParents<ViewBase>();
    return false;
}

void expectDialogueClearOfTarget(Pupil& pupil, int id) {
    // Gives the dialogue time to settle before its box is measured.
    pupil.play("until NoviceGuidePanel/Front/Dialog/DialogText \n wait 1.5 \n tidy");
    const Rect box = screenRectOf("NoviceGuidePanel/Front/Dialog/DialogText");
    const GuideScript& step = *findGuideScript(id);
    std::vector<Node*> marked = step.highlights ? step.highlights() : std::vector<Node*>();
    // A step without a finger has no target, so only its highlights count. With one, the drawn
    // hand must stay uncovered as well.
    if (Node* target = NoviceGuideMgr::getInst().fingerTarget())
        marked.insert(marked.end(), {target, findActiveNode("NoviceGuidePanel/Front/Finger/Hand")});
    // Words that lead up to a press leave in sight what is pressed next, where it already waits.
    if (const GuideScript* next = step.successor ? findGuideScript(step.successor) : nullptr; next && next->target)
        if (Node* pressedNext = next->target(); pressedNext && isInSight(*pressedNext))
            marked.push_back(pressedNext);
    for (const Node* node : marked)
        EXPECT_TRUE(box.intersection(node->require<RectTransform>().screenRect()).empty()) << id << ' ' << node->name();
    // The camera lesson is about the first island: its middle and its front rim stay in sight.
    if (id >= GuideIndex::Guide_1650 && id <= GuideIndex::Guide_1700) {
        // Only the middle and a point 3 further along z are tested, not the island's whole
        // outline.
        const Vec3 island = FishTankMgr::getInst().LandController().CurLandEntityLst().front()->node().position();
        for (const Vec3& point : {island, island + Vec3(0, 0, kIslandFrontRim)})
            EXPECT_FALSE(box.contains(Vec2(GameMgr::getInst().Camera3D().worldToScreenPoint(point)))) << id;
    }
}

// The parameter is the set of options that the Pupil is started with.
class TutorialOn : public testing::TestWithParam<std::string> {};

TEST_P(TutorialOn, DoingWhatTheScreenAsksLeadsThroughAllFiveChains) {
    Pupil pupil(GetParam());
    // Has to be set before the first step opens, so that the dialogue is measured in each new
    // step.
    pupil.onNewStep = [&pupil](int id) { expectDialogueClearOfTarget(pupil, id); };
    pupil.obeyUntilDone(1700);
    // The main chain has to fit into five minutes of game time.
    EXPECT_LT(Time::now(), 300);
    pupil.play("expect lands > 0 \n expect ornaments == 1 \n expect fish == 1 \n expect waterLv == 2");

    pupil.learnEverything();
    // Compares order and number too: each step up to 11440 must have been seen exactly once.
    EXPECT_THAT(pupil.stepsSeen, ElementsAreArray(stepsUpTo(11440)));
    EXPECT_LT(pupil.longestStep, 4) << "a step has timed out";
    EXPECT_EQ(AllDataMgr::getInst().curUSerSkillInfoLst.front()->lv, 2);
    expectEveryFeature(pupil);
}

INSTANTIATE_TEST_SUITE_P(Devices, TutorialOn,
                         testing::Values("--profile desktop --size 1280x960", "--profile phone --size 1680x720"));

TEST(Tutorial, QuittingInAnyStepLosesNoFeature) {
    Pupil pupil;
    std::set<int> quitIn;
    // insert() tells whether the id is new. A step that opens again after its restart is therefore
    // played on instead of being quit once more, which lets the run come to an end.
    pupil.onNewStep = [&](int id) {
        // The editor's chain is not brought back, so one quit there is all there can be.
        if (!quitIn.insert(id).second || id == 11300)
            return;
        pupil.play("restart \n until-gone LoadingPanel \n wait 3");
        // The game's own popouts come first, and two steps wait for a tap on the water.
        pupil.dismissPopouts();
        pupil.play("wait 4");
        // Quitting in 11310 must complete the rest of the editor's chain, up to 11330. Elsewhere
        // the same step has to be open again, unless it waits for taps.
        if (id == 11310) {
            EXPECT_TRUE(Pupil::isDone(11330));
        } else if (!findGuideScript(id)->waitsForTaps) {
            EXPECT_EQ(Pupil::step(), id);
        }
    };
    pupil.learnEverything();
    // Steps 11320 and 11330 are the two that never open here, because the quit in 11310 has
    // already completed them.
    EXPECT_EQ(quitIn.size(), guideScripts().size() - 2);
    EXPECT_LT(pupil.longestStep, 4) << "a step has timed out";
    expectEveryFeature(pupil);
}

TEST(Tutorial, QuittingInTheEditorsLessonEndsIt) {
    // Each quit gets a Pupil of its own, since the first one would already end the lesson.
    for (const int id : {11300, 11320, 11330}) {
        Pupil pupil;
        pupil.skipMainChain();
        pupil.play("tap MainScenePanel/bg/Left/Btn_Build");
        pupil.obeyUntilOpen(id);
        pupil.play("restart \n enter \n wait 3 \n expect guideDone has 11330 \n expect editorMode == false");
        pupil.expectPressable({"Right/RightGroup/Btn_OrnamentGroup", "Left/Btn_Shop", "Left/Btn_Build"});
    }
}

TEST(Tutorial, QuittingBetweenTwoStepsCompletesWhatWasChainedToThem) {
    Pupil pupil;
    pupil.obeyUntilOpen(1510);
    // Marks the step as done without letting it lead on to the next one, which is the state of a
    // save between two steps.
    GuideProgress::complete(1510);
    pupil.play("restart \n until-gone LoadingPanel");
    EXPECT_TRUE(Pupil::isDone(1610)) << "the steps that need the land cannot go on";
    pupil.obeyUntilDone(1700);
    pupil.returnToMainScreen();
    pupil.expectPressable({"Right/RightGroup/Btn_Fish", "Left/Btn_Shop"});
}

TEST(Tutorial, RandomTapsCannotDerailTheMainChain) {
    for (const int seed : {1, 2, 3}) {
        // The seeds are fixed, so a failure can be repeated. The second one plays on a phone.
        Pupil pupil(seed == 2 ? "--profile phone" : "");
        Random dice(seed);
        for (int actions = 0; !Pupil::isDone(1700); ++actions) {
            // Keeps a derailed chain from running forever, and prints the state in which it got
            // stuck.
            ASSERT_LT(actions, 1000) << pupil.play("state");
            pupil.obey();
            for (int stray = dice.range(0, 6); stray > 0 && !Pupil::isDone(1700); --stray) {
                pupil.play(fmt::format("tap {} {}", dice.range(0, 1280), dice.range(0, 720)));
                // A stray tap can itself move the tutorial on, so steps are noted after each tap
                // and not only after an obeyed one.
                pupil.noteStep();
            }
        }
        // Unlike the straight run, this allows steps to be seen again or in another order; none
        // may be left out.
        EXPECT_THAT(pupil.stepsSeen, testing::IsSupersetOf(stepsUpTo(1700))) << seed;
        pupil.play("expect lands > 0 \n expect ornaments > 0 \n expect fish > 0");
    }
}

TEST(Tutorial, TheMainScreenIsWholeAgainIfItWasClosedWhenTheLastLessonEnded) {
    Pupil pupil;
    pupil.obeyUntilOpen(1700);
    // The end of step 1700 finds no main screen to bring its buttons back to. They must be there
    // when the screen is opened again.
    MainScene::close(false);
    pupil.obeyUntilDone(1700);
    MainScene::open(false);
    pupil.returnToMainScreen();
    pupil.expectPressable({"Right/RightGroup/Btn_Fish", "Left/Btn_Shop"});
}

TEST(Tutorial, ATargetThatCannotBePressedGivesTheGameBackAfterTenSeconds) {
    Pupil pupil;
    pupil.obeyUntilOpen(1500);
    // Spends all that the player has, so that the button step 1510 points at cannot be pressed.
    // The amount is a copy, apart from the balance that the call reduces.
    AllDataMgr::getInst().ConsumeEarning(BigInt(AllDataMgr::getInst().curUserEarning));
    pupil.obeyUntilOpen(1510);
    // Still open after 9 s and given up by 10.5 s. The step then counts as done, so the chain can
    // go on.
    pupil.play("wait 9 \n expect guideStep == 1510 \n wait 1.5 \n expect guideStep == 0 \n expect guideDone has 1510");
    EXPECT_TRUE(FishTankMgr::getInst().canCtrl);
    pupil.obeyUntilDone(1700);
    pupil.returnToMainScreen();
    pupil.expectPressable({"Right/RightGroup/Btn_Fish", "Left/Btn_Shop"});
}

TEST(Tutorial, AStepWithoutWordsOrInAnUnknownModeCompletesByItself) {
    Pupil pupil;
    // One step has no words and the next a mode that the game does not know. Neither may leave the
    // player waiting: both must complete, and the tap on the water must earn again.
    savedRow(1200).languageDialogMsgId = 0;
    savedRow(1210).guideType = 7;
    pupil.obeyUntilDone(1100);
    pupil.play("wait 3 \n expect guideDone has 1210 \n expect guideStep == 0 \n tap 640 360 \n expect coins != 0");
}

TEST(Tutorial, OnlyOneStepOpensAtATimeAndOneWithoutItsScreenGivesUp) {
    Pupil pupil;
    pupil.skipMainChain();
    // Step 1100 belongs to the finished main chain and is refused quietly. Step 99 does not exist,
    // which accounts for the single problem in the log.
    for (const int id : {1100, 99}) {
        tutorial().OpenGuide(id, 0);
        pupil.play("wait 0.1 \n expect views lacks NoviceGuidePanel");
    }
    EXPECT_THAT(log::problems(), testing::SizeIs(1)) << "there is no step 99";
    log::clearProblems();
    // The first step is still waiting out its half second when the second is asked for, and that
    // is enough to keep the second one closed.
    tutorial().OpenGuide(11230, 0.5F);
    tutorial().OpenGuide(11100, 0);
    // Step 11230 is still open after 5 s and has given up by 6.5 s. It must not leave the main
    // screen locked.
    pupil.play(
        "wait 5 \n expect guideStep == 11230 \n wait 1.5 \n expect guideStep == 0 \n expect guideDone lacks 11100");
    pupil.expectPressable({"Left/Btn_Shop"});
}

TEST(Tutorial, AShownTargetTakesNoPressAndAPressedOneKeepsItsAction) {
    Pupil pupil;
    savedRow(1400).guideType = 1;
    pupil.obeyUntilOpen(1410);
    pupil.play("wait 2 \n expect views has FunctionPanel");
    // Kept because fingerTarget() moves on with the tutorial, while the same button has to be
    // asked again in a later step.
    const Node& dropDownButton = *NoviceGuideMgr::getInst().fingerTarget();
    EXPECT_FALSE(uiSystem().viewOf(dropDownButton).value().pressable);
    pupil.obeyUntilOpen(1500);
    pupil.play("wait 2");
    EXPECT_TRUE(uiSystem().viewOf(dropDownButton).value().pressable);
}

TEST(Tutorial, AGestureStepWaitsForItsOwnGestureButOnlyForTenSeconds) {
    for (const bool isPhone : {false, true}) {
        Pupil pupil(isPhone ? "--profile phone" : "");
        // Writes the progress directly and names 1654 as the current step, so that the restart
        // takes up the tutorial there.
        for (const int id : stepsUpTo(1653))
            GuideProgress::complete(id);
        AllDataMgr::getInst().curUserGuideInfo->curMainGuideId = 1654;
        pupil.play("restart \n until NoviceGuidePanel/Front/Dialog/DialogText/Btn_Next \n tap 640 360");
        // Neither gesture is the one this step asks for. On the phone the two fingers move apart,
        // from a distance of 140 to 260.
        pupil.play(isPhone ? "drag-two 560 300 500 300 700 300 760 300" : "wheel 1");
        // The other gesture must not complete the step. It goes on by itself between 9 s and 10.2
        // s, to 1700.
        pupil.play("wait 9 \n expect guideStep == 1654 \n wait 1.2 \n expect guideStep == 1700");
    }
}

TEST(Tutorial, TheSwipeLessonTakesEitherWayOfTurningWithAMouse) {
    // The right button alone and the left one with Alt both turn the camera. A plain left drag
    // does not, so the lesson has to stay where it is.
    const std::pair<std::string_view, bool> cases[] = {
        {"down 600 300 right \n move 630 300 right \n up 660 300 right", true},
        {"keydown Left Alt \n drag 600 300 660 300 \n keyup Left Alt", true},
        {"drag 600 300 660 300", false},
    };
    for (const auto& [gesture, turns] : cases) {
        Pupil pupil;
        for (const int id : stepsUpTo(1650))
            GuideProgress::complete(id);
        // The step before it counts as done, so the restart opens the swipe lesson directly.
        AllDataMgr::getInst().curUserGuideInfo->curMainGuideId = 1651;
        pupil.play("restart \n until NoviceGuidePanel/Front/Dialog/DialogText/Btn_Next \n tap 640 360 \n until "
                   "MS_FingerPopout");
        pupil.play(gesture);
        pupil.play("wait 0.5");
        EXPECT_EQ(Pupil::step(), turns ? 1652 : 1651) << gesture;
    }
}

// On a phone the mouse stands in for the fingers: its left button is one, and the wheel and the right button move two.
TEST(Tutorial, TheCameraLessonsOfAPhoneCanBeFollowedWithAMouse) {
    const std::string rightDrag = "down 600 300 right \n move 630 300 right \n up 660 300 right";
    const struct {
        int id;
        // Tried first, in the same opening of the step, to show that it is ignored and does not
        // block the right gesture after it.
        std::string wrong;
        std::string gesture;
    } lessons[] = {
        {1651, rightDrag, "drag 600 300 660 300"},
        {1652, "wheel -1", "wheel 1"},
        {1653, "wheel 1", "wheel -1"},
        {1654, "wheel 1", rightDrag},
    };
    Pupil pupil("--profile phone");
    // Only the steps up to 1610 are marked; the restart itself has to find that 1650 comes next.
    for (const int id : stepsUpTo(1610))
        GuideProgress::complete(id);
    pupil.play("restart \n until NoviceGuidePanel/Front/Dialog/DialogText/Btn_Next \n expect guideStep == 1650");
    pupil.play("tap 640 360");
    for (const auto& lesson : lessons) {
        pupil.play("until NoviceGuidePanel/Front/Dialog/DialogText/Btn_Next \n tap 640 360 \n until MS_FingerPopout");
        EXPECT_EQ(Pupil::step(), lesson.id);
        pupil.play(lesson.wrong + "\n wait 0.5");
        EXPECT_EQ(Pupil::step(), lesson.id) << lesson.wrong;
        pupil.play(lesson.gesture + "\n wait 0.5");
        // The ids run on by one until 1654, after which comes 1700: 1653 + 1 = 1654, but 1654 + 1
        // = 1655 is replaced.
        EXPECT_EQ(Pupil::step(), lesson.id + 1 == 1655 ? 1700 : lesson.id + 1) << lesson.gesture;
    }
    pupil.play("until NoviceGuidePanel/Front/Dialog/DialogText/Btn_Next \n tap 640 360 \n wait 1");
    EXPECT_TRUE(Pupil::isDone(1700));
}

// A phone has no mouse to speak of, and a desktop learns of the right button, which no desktop keeps for itself.
TEST(Tutorial, TheCameraLessonSpeaksOfWhatThePlayerHolds) {
    for (const bool isPhone : {false, true}) {
        Journey journey(isPhone ? "--profile phone" : "");
        for (const int language : {0, 1}) {
            journey.play(fmt::format("language {}", language));
            for (const GuideScript& step : guideScripts()) {
                // Only steps that wait for a gesture speak of what the player holds.
                if (step.gesture == Gesture::None)
                    continue;
                const std::string said = fmt::format("{}", fmt::join(DialogMsgList(savedRow(step.id), step), " "));
                // Checked first, because an empty text would pass the test for words it must not
                // have.
                EXPECT_FALSE(said.empty()) << step.id;
                if (isPhone) {
                    EXPECT_THAT(said, Not(AnyOf(HasSubstr("mouse"), HasSubstr("Alt"), HasSubstr("鼠标")))) << said;
                } else if (step.gesture == Gesture::Swipe) {
                    EXPECT_THAT(said, AnyOf(HasSubstr("right mouse button"), HasSubstr("鼠标右键"))) << said;
                }
            }
        }
    }
}

TEST(Tutorial, ARaiseOpensTheRewardIconsStepAndOnlyTheNextRaiseTheSkills) {
    Pupil pupil;
    // Set before the main chain ends, so the player comes out of it at a high level without having
    // raised it. That alone must open nothing.
    AllDataMgr::getInst().curUserWaterInfo->waterLv = 25;
    pupil.skipMainChain();
    pupil.play("wait 3 \n expect guideStep == 0");
    pupil.raiseWaterTo(26);
    pupil.play("expect guideStep == 11100");
    pupil.obeyUntilDone(11100);
    // The level would already do for the next step, but each raise opens one step only, so 11200
    // has to wait for level 27.
    pupil.play("wait 3 \n expect guideStep == 0 \n expect guideDone lacks 11200");
    pupil.raiseWaterTo(27);
    pupil.play("expect guideStep == 11200");
}

TEST(Tutorial, AtTheTopWaterLevelTheStepsThatARaiseWouldOpenComeByThemselves) {
    Pupil pupil;
    // No raise is left at this level, so a step that waited for one would never come.
    AllDataMgr::getInst().curUserWaterInfo->waterLv = 2000;
    AllDataMgr::getInst().curUserGiftInfoDic.at(GiftType::Advance)->isBuy = true;
    pupil.skipMainChain();
    pupil.play("wait 3 \n expect guideStep == 11100");
    pupil.obeyUntilDone(11100);
    pupil.play("wait 3 \n expect guideStep == 11200");
    pupil.obeyUntilDone(11250);
    pupil.returnToMainScreen();
    pupil.expectPressable({"Skill/SkillItem_etc"});
}

TEST(Tutorial, GoesOnAfterTheSceneIsLoadedAgain) {
    Pupil pupil;
    pupil.obeyUntilOpen(1542);
    // Loads the scene without a restart, so the step that was open has to be opened again in the
    // new scene.
    GameMgr::getInst().loadGameScene();
    pupil.play("until-gone LoadingPanel \n wait 3 \n expect guideStep == 1542");
    pupil.obeyUntilDone(1700);
}

} // namespace
} // namespace tess
