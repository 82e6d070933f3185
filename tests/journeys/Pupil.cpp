/*
 * Plays the guide as an obedient beginner who does what the screen points at. The obeyUntil
 * methods repeat obey until a step is open or done, and obey notes the open step before it acts,
 * which fills the record of steps seen and of the longest one. The other methods bring the game to
 * where later steps can go on, with coins, water levels, closed views or a finished island.
 * learnEverything strings them together for the whole course.
 */
#include "journeys/Pupil.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "engine/scene/Time.h"
#include "framework/ui/UIViewMgr.h"
#include "guide/GuideIndex.h"
#include "guide/GuideProgress.h"
#include "guide/GuideScreens.h"
#include "guide/NoviceGuideMgr.h"
#include "guide/steps/GuideScript.h"
#include "guide/steps/GuideTargets.h"
#include "play/Commands.h"
#include "play/WidgetPath.h"

namespace tess {
namespace {

// Each action waits 0.3 seconds, so the limit leaves at least 240 seconds of play before a pupil
// counts as stuck.
constexpr int kMostActions = 800;
constexpr std::string_view kBg = "MainScenePanel/bg/";

} // namespace

Pupil::Pupil(const std::string& options) : Journey(options) {
    play("until-gone LoadingPanel");
}

int Pupil::step() {
    return NoviceGuideMgr::getInst().openStepId();
}

bool Pupil::isDone(int id) {
    return GuideProgress::isComplete(id);
}

bool Pupil::isShown(std::string_view view) {
    return refusal(fmt::format("expect views has {}", view)).empty();
}

void Pupil::noteStep() {
    // Step 0 means that none is open. Only a change is recorded: seeing 5, 5, 0, 7 gives 5, 7, and
    // a step that closes and comes back at once keeps its first opening time.
    if (step() != 0 && (stepsSeen.empty() || stepsSeen.back() != step())) {
        stepsSeen.push_back(step());
        if (onNewStep)
            onNewStep(step());
        stepOpenedAt = Time::now();
    }
    // Measured when obey is called, so the result is as coarse as the time between two actions.
    if (step() != 0)
        longestStep = std::max(longestStep, Time::now() - stepOpenedAt);
}

// The order of the cases matters: a gesture to imitate goes first, then a finger to tap, then the
// way out of the list. A tap on a free spot is the fallback that moves things along.
void Pupil::obey() {
    noteStep();
    if (isShown(ViewName::MS_FingerPopout))
        makeGesture();
    else if (const Json finger = state("finger"); !finger.is_null())
        play(fmt::format("tap {} {}", finger[0].get<int>(), finger[1].get<int>()));
    else if (GuideProgress::nextMainStep() == GuideIndex::Guide_1650 && isShown(ViewName::FunctionPanel))
        closeList();
    else
        play("tap 300 300");
    play("wait 0.3");
}

// The camera's lesson waits for the main screen, and nothing points the way back to it.
void Pupil::closeList() {
    constexpr std::string_view kClose = "FunctionPanel/bg/Btn_Close";
    // A button that is missing or not yet usable is left alone, and obey's wait gives it time
    // until the next round.
    if (const Node* close = findActiveNode(kClose); close && GuideScreens::isUsable(*close))
        play(fmt::format("tap {}", kClose));
}

void Pupil::makeGesture() {
    const bool byHand = platform().isPhone();
    // The result is dereferenced, so a finger popout must come with an open step that has a
    // script.
    switch (findGuideScript(step())->gesture) {
    case Gesture::Swipe:
        play(byHand ? "drag 600 300 660 300" : "down 600 300 right \n move 630 300 right \n up 660 300 right");
        break;
    case Gesture::TwoFingerDrag:
        play(byHand ? "drag-two 500 300 530 300 700 300 730 300" : "drag 600 300 630 300");
        break;
    // The fingers start 260 pixels apart and end 140 apart. PinchOut runs the same way backwards,
    // and a desktop turns the wheel instead.
    case Gesture::PinchIn: play(byHand ? "drag-two 500 300 560 300 760 300 700 300" : "wheel -1"); break;
    case Gesture::PinchOut: play(byHand ? "drag-two 560 300 500 300 700 300 760 300" : "wheel 1"); break;
    case Gesture::None: refuse("step {} shows a gesture", step());
    }
}

void Pupil::obeyUntil(const std::function<bool()>& condition) {
    // The condition is checked before the first action, so nothing is touched if it already holds.
    for (int actions = 0; !condition(); ++actions) {
        if (actions == kMostActions)
            refuse("stuck at {}", play("state").dump());
        obey();
    }
}

void Pupil::obeyUntilOpen(int id) {
    obeyUntil([id] { return step() == id; });
}

void Pupil::obeyUntilDone(int id) {
    obeyUntil([id] { return isDone(id); });
}

void Pupil::skipMainChain() {
    // Ends when nextMainStep gives 0, which needs each completed step to move the chain on.
    while (const int id = GuideProgress::nextMainStep())
        GuideProgress::complete(id);
    play("restart \n until-gone LoadingPanel");
    returnToMainScreen();
}

void Pupil::raiseWaterTo(int level) {
    // The level is read again after each tap, so a tap that did not count is simply repeated, with
    // fresh coins.
    while (state("waterLv") < level)
        play(fmt::format("coins 1000000 \n tap {}Bottom/Btns/Btn_LevelUpX1 \n wait 0.1", kBg));
}

void Pupil::dismissPopouts() {
    // The box comes first because it leads to the gift, which the second check then closes. A gift
    // that is already open is handled by that check alone.
    if (isShown(ViewName::MS_TreasureBoxPopout))
        play("wait 1 \n tap MS_TreasureBoxPopout/bg/Btn_Click \n until MS_GiftNovicePopout");
    if (isShown(ViewName::MS_GiftNovicePopout))
        play("wait 1 \n tap MS_GiftNovicePopout/bg/Btn_Close");
}

void Pupil::returnToMainScreen() {
    play("wait 1");
    dismissPopouts();
    for (const std::string_view view : {ViewName::MS_SkillPopout, ViewName::FunctionPanel, ViewName::EditorPanel})
        if (isShown(view))
            play(fmt::format("tap {}/bg/Btn_Close", view));
    play("wait 1.5");
}

void Pupil::finishFirstIsland() {
    play(fmt::format("coins 1000000000000 \n tap {}Right/RightGroup/Btn_OrnamentGroup \n wait 1", kBg));
    GuideTargets::dropFirstIslandDown();
    while (!D_OrnamentGroupCtrl::getInst().isOrnamentGroupAllUnLock(1001)) {
        play("wait 1");
        // The button is looked up in each pass, because a purchase goes through the editor and
        // back. It must exist while the island is incomplete, since it is dereferenced.
        play(fmt::format("tap {} \n wait 1 \n tap EditorPanel/bg/Btn_True \n until-gone EditorPanel",
                         pathOf(*GuideTargets::firstSlotBuyButton())));
    }
    play("wait 1 \n tap FunctionPanel/bg/Btn_Close");
}

// The preparations belong before the stretch that follows them: water level 10 before step 11100,
// level 20 before 11250, the build button before 11330 and the finished island before 11440.
// Moving one behind its stretch can leave obeyUntil tapping up to its limit.
void Pupil::learnEverything() {
    obeyUntilDone(1700);
    returnToMainScreen();
    raiseWaterTo(10);
    obeyUntilDone(11100);
    raiseWaterTo(20);
    obeyUntilDone(11250);
    returnToMainScreen();
    play(fmt::format("tap {}Left/Btn_Build", kBg));
    obeyUntilDone(11330);
    returnToMainScreen();
    finishFirstIsland();
    obeyUntilDone(11440);
    returnToMainScreen();
}

void Pupil::expectPressable(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        const Node* node = findActiveNode(fmt::format("{}{}", kBg, button));
        // The null check turns a missing button into a failed expectation with its name, and the
        // loop goes on to the others.
        EXPECT_TRUE(node && GuideScreens::isUsable(*node)) << button;
    }
}

} // namespace tess
